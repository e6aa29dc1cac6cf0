// The shop: four category tabs of articles in a grid, a basket filled by clicks within the
// storage, 999-unit and 12-item limits, and a checkout that delivers every unit. Opened
// only by the top bar's shop button over the farm; in the tutorial its own steps lead the
// player through the first two purchases.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

#include "economy/artykuly.h"

namespace plat {
class Image;
}

class TKucyk;
class TMenu;
class TPanel;
class TSuwak;
class TStrzalka;

class TSklep {
 public:
  enum { kCancel = 1, kOk = 2, kFoodTab = 3, kToysTab = 4, kGiftsTab = 5, kCareTab = 6, kExit = 7 };
  using Koszyk = std::list<std::shared_ptr<TObjectSprzedazy>>;

  virtual ~TSklep() = default;

  // Never loaded or drawn.
  std::shared_ptr<plat::Image> back;
  // The building window's field pictures; [0] is one article field.
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TPanel> panelix;
  // The building window's title strip, handle at its centre.
  std::shared_ptr<plat::Image> listwa;
  // The catalogue's unit word; no screen shows it.
  std::string jedn;
  // "FARMA" or "PARK": the scene behind the shop. Empty until it first opens.
  std::string miejsce;
  // Gifts and personal items are bought for it; may be null.
  std::shared_ptr<TKucyk> kucyk;
  int maxRzeczy = 0;
  std::shared_ptr<TSuwak> suwak;
  // The article of the detail row: the last field hovered.
  std::shared_ptr<TObjectSprzedazy> wybranyArt;
  // One entry per unit: the catalogue's own article objects.
  Koszyk listaWybranych;
  // Tutorial: the time of the next step, and the step.
  int czas = 0;
  int krok = 0;
  // The category whose list the grid shows (the lists differ in type, so it is named by
  // its category).
  int lista = 0;
  // Articles scrolled past.
  int nr = 0;
  // 0 food, 1 toys, 2 personal items, 3 other (never filled), 4 gifts.
  int aktKat = 0;
  std::shared_ptr<TStrzalka> StrzalkaBananow, strzalkaDyni, strzalkaOk, strzalkaJablka;
  // 1 while the storage-full message is up: another refused click opens none.
  int komunikat = 0;

  virtual int setup();
  // 1 when the basket holds at least n bananas (food 3) / pumpkins (food 13).
  virtual int saBanany(int n);
  virtual int saDynie(int n);
  virtual int sprawdzTutorial();
  virtual int updateTutorial();
  virtual int update();
  // The ball shadow's handle, then "dane/lang/<lang>/artykuly.tsc" into the four lists.
  virtual int wczytajArtykuly();
  virtual int drawArt();
  // The scene behind, the window and the grid; also takes the clicks on the fields.
  virtual int draw();
  // The basket's total as decimal text.
  virtual std::string sumaKosztow();
  // The pony's items plus the gifts waiting in the basket.
  virtual int liczbaWybranychUpominkow();
  virtual int iloscWybranych(int id, const std::string& typ);
  virtual int dodajDoZakupow(const std::shared_ptr<TObjectSprzedazy>& article);
  virtual int liczbaZywnosci();
  virtual int wywalZZakupow(const std::shared_ptr<TObjectSprzedazy>& article);
  virtual int wylaczGorneGui();
  virtual int wlaczGorneGui();
  virtual int _tutorialKupionoCoTrzeba();
  // The shop's loop for the pony, over the place ("" means the farm).
  virtual int start(const std::shared_ptr<TKucyk>& pony, const std::string& place);
  // Delivers every basket unit in order, 100 ms apart.
  virtual int kupujmy();
  // 1 when the cash covers the basket.
  virtual int kupmy();
  // The storage-full message over the shop, until its OK.
  virtual void pokazKomunikat(const std::string& text);

  // The basket's total.
  long long sumaCen() const;
  // The article with that id in the shown list, or null.
  std::shared_ptr<TObjectSprzedazy> naLiscie(int id) const;
  // Number of articles in category `kat`'s list.
  static int ileArtykulow(int kat);
  // The scroll bar for the category now current: none up to 21 articles.
  void nowySuwak();
};

// Appends the articles of the catalogue at `path` to the four lists, in file order, and
// gives the unit word. An article whose picture does not load gets a visible stand-in
// picture and one line naming the file.
int readArticles(const std::string& path, std::string& jedn);

// A magenta and white chequer in a dark frame: what is drawn for an article or treat
// whose picture is missing.
std::shared_ptr<plat::Image> brakObrazka();

// The shop's message window: one text and OK over the shop, until OK is clicked.
class TInfoSklepu {
 public:
  TInfoSklepu();
  virtual ~TInfoSklepu() = default;

  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TPanel> panelix;
  std::string tresc;
  std::shared_ptr<TMenu> but;
  std::string miejsce;

  virtual int setup();
  virtual int start(const std::string& text);
  virtual int update();
  virtual int draw();
};

// 1 while the shop's loop runs.
extern int wSklepie;
extern std::shared_ptr<TSklep> Sklep;

// The farm's storage window: the stored food in a grid of 16 cells, a sale list filled by
// clicks (one unit) or a held button (the whole stock), and the sale at catalogue prices.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TPanel;
class TArt;

class TMagazyn {
 public:
  enum { kCancel = 1, kSell = 2 };
  // Milliseconds a button is held on a cell before it moves the whole stock.
  static constexpr int kHold = 400;

  virtual ~TMagazyn() = default;

  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<plat::Image> listwa;
  // The cell frame; its size is the grid's pitch.
  std::shared_ptr<plat::Image> ramka;
  float fade = 0;
  float dFade = 0;
  std::shared_ptr<plat::Image> opis;
  // First grid row shown.
  int nr = 0;
  // The selected storage record, or null.
  std::shared_ptr<TArt> wybrany;
  std::list<std::shared_ptr<TArt>> listaTowarow;
  std::string tytul;
  std::string stan;
  // Labels: "na", "posiadasz", "cena".
  std::array<std::string, 3> t;
  // Tutorial hint: shown once, not before `czas`.
  int krok = 0;
  int czas = 0;
  // The sale list: records of this window, one per article id.
  std::shared_ptr<std::list<std::shared_ptr<TArt>>> lista;

  virtual int setup();
  virtual int przygotujListe();
  // Runs the window over the farm until it closes.
  virtual int start();
  // Sells the sale list: the storage loses it, the wallet gains its price.
  virtual int sprzedaj();
  // The farm, the window and the selected article; takes the clicks on the cells.
  virtual int draw();
  virtual int wyswietlArt();
  virtual int sumaZarobku();
  virtual int dodajWszystko(const std::shared_ptr<TArt>& art);
  virtual int wyrzucWszystko(const std::shared_ptr<TArt>& art);
  virtual int dodajDolisty(const std::shared_ptr<TArt>& art);
  virtual int wyrzucZListy(const std::shared_ptr<TArt>& art);
  virtual int iloscNaLiscie(const std::shared_ptr<TArt>& art);
  virtual int iloscNaFarmie(const std::shared_ptr<TArt>& art);
  virtual int updateTutorial();
  virtual int update();

 private:
  std::shared_ptr<TArt> naLiscie(int id) const;
};

extern std::shared_ptr<TMagazyn> magazyn;

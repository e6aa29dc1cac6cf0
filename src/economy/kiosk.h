// The park's treat kiosk: the treats of the language's treat file, and the window in
// which the player buys one for the pony standing at the kiosk.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;

class TSmakolyk {
 public:
  virtual ~TSmakolyk() = default;
  int id = 0;
  // Handle at its centre; null when the file gave none.
  std::shared_ptr<plat::Image> img;
  int cena = 0;
  std::string tytul;
  std::string opis;
  // Top-left of the treat's slot in the kiosk window.
  int x = 0;
  int y = 0;
  // Added to happiness (trait 4) and to hunger and thirst (trait 0).
  int addSzczescie = 0;
  int addGlod = 0;

  // "dane/lang/<lang>/smakolyki.tsc" into a new listaSmakolykow, groups c1..c<ilosc>.
  static void loadAll();
  // Reads the treat file at `path` into a new listaSmakolykow.
  static void loadFrom(const std::string& path);
  // The first treat with that id, or null.
  static std::shared_ptr<TSmakolyk> getByID(int id);
};

class TKiosk {
 public:
  enum { kOk = 1, kCancel = 2 };

  virtual ~TKiosk() = default;

  // The items window's picture and the building window's field, shared.
  std::shared_ptr<plat::Image> okno;
  std::shared_ptr<plat::Image> pole;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TSmakolyk> wybrany;
  std::string tytul;
  std::string cenaTxt;
  std::string tytulTxt;
  std::string opisTxt;
  // Drawn, and flown, for a treat without a picture.
  std::shared_ptr<plat::Image> brak;

  virtual int setup();
  // Slots, titles and prices over the park; a press or a held button on an affordable
  // slot selects its treat.
  virtual int draw();
  // The selected treat's card; needs a selected treat.
  virtual int drawWybrany();
  // OK shown only while a treat is selected.
  virtual int update();
  // The window for the pony at the kiosk, until OK with a treat, cancel or Escape.
  virtual int start(const std::shared_ptr<TKucyk>& dora);
  // Pays, lifts the pony's hunger and happiness, takes its sweets wish and flies the treat
  // from the top middle of the view to the pony.
  virtual int kupSmakolyk();

  // The picture drawn and flown for a treat.
  std::shared_ptr<plat::Image> obrazek(const TSmakolyk& treat) const;
};

extern std::list<std::shared_ptr<TSmakolyk>> listaSmakolykow;
extern std::shared_ptr<TKiosk> kupnoKiosk;

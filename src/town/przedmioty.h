// The windows over a pony's personal items: the item chooser (a gift, a ring, a brush or a
// soap to use) and the items window, which sells items back. Both show the items of one
// kind in a grid of 3 rows of 4 cells.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPrzedmiotKuca;

class TOknoPrzedmiotow {
 public:
  virtual ~TOknoPrzedmiotow() = default;

  // Grid cell and window background, borrowed from the building and food windows; the
  // treat kiosk shares the background.
  std::shared_ptr<plat::Image> pole;
  std::shared_ptr<plat::Image> okno;
  std::shared_ptr<TKucyk> kucyk;
  std::list<std::shared_ptr<TPrzedmiotKuca>> listaPrzedmiotow;
  std::shared_ptr<TMenu> butt;
  std::string tytul;
  // Selected cell 0 to 11; -1 none.
  int wybrany = 0;

  // The pony's items of the kind, in its own order, and the kind's title.
  virtual int stworzListePrzedmiotow(const std::string& kind);
  // The item in the selected cell; null when none.
  virtual std::shared_ptr<TPrzedmiotKuca> znajdzPoNumerze() const;
  virtual int rysujWybrany();

  // Whether an article kind belongs to a kind of the list ("UPOMINKI" takes both gifts;
  // an unknown kind, the empty one included, takes every item).
  static bool pasuje(const std::string& kind, const std::string& typP);
  // The cell holding screen point (x, y) strictly inside; -1 when none.
  int komorka(int x, int y) const;

 protected:
  // The background, the title at `titleY` and the grid with its pictures; a click strictly
  // inside a filled cell comes back as its index, else -1.
  int drawGrid(int titleY);
};

class TOfiarowanie : public TOknoPrzedmiotow {
 public:
  int wyjdz = 0;
  int wybor = 0;

  virtual int setup();
  // The item of the kind the player picks; null at once when the pony holds none.
  virtual std::shared_ptr<TPrzedmiotKuca> start(const std::shared_ptr<TKucyk>& pony,
                                                const std::string& kind);
  virtual int wybrano();
  virtual int update();
  virtual int draw();
};

class TPrzedmioty : public TOknoPrzedmiotow {
 public:
  virtual int setup();
  // The pony's items window; `kind` filters the first list ("" all). Not in the tutorial.
  virtual int start(const std::shared_ptr<TKucyk>& pony, const std::string& kind);
  // Sells the selected item for its article's full price.
  virtual int sprzedaj();
  virtual int update();
  virtual int draw();
};

extern std::shared_ptr<TPrzedmioty> przedmioty;
extern std::shared_ptr<TOfiarowanie> ofiarowanie;

// The park's bottom bar: the selected pony's icons, need bars, 3D portrait, name and
// wishes; and at the top left the row of the player's ponies elsewhere, a click on which
// leaves the park for that pony.
#pragma once
#include <list>
#include <memory>

namespace plat {
class Image;
}
class TEntity;
class TKucyk;
class TMenu;

class TGuiPark {
 public:
  enum { kStatystyki = 1, kPowrot = 3, kKontakty = 4, kPrzedmioty = 5, kCentrum = 6 };

  TGuiPark();
  virtual ~TGuiPark() = default;

  // The bar picture, borrowed from the farm's bottom panel, at (x, y).
  std::shared_ptr<plat::Image> obrd;
  int x = 0;
  int y = 0;
  int maxy = 600;
  std::shared_ptr<TMenu> belkaDolna;
  // The icon clicked in the last update, 0 for none.
  int wybranaIkona = 0;
  // The portrait: body, mane, tail and glasses (none without glasses).
  std::shared_ptr<TEntity> mesh;
  std::shared_ptr<TEntity> wlosy;
  std::shared_ptr<TEntity> ogon;
  std::shared_ptr<TEntity> okulary;
  // 1 once a pony of the row was picked; the park then leaves it where it is.
  int przelaczNaFarme = 0;

  virtual int Setup();
  virtual int stworzgui();
  // The park's heads-up display: the bar for the selected pony (flag 1: its wish icons
  // react; windows over the park pass 1), then the row.
  virtual int Rysuj(int flag);
  // 1 when the pony is on the list.
  virtual int jestNaLiscie(const std::list<std::shared_ptr<TKucyk>>& lista,
                           const std::shared_ptr<TKucyk>& pony);
  virtual int wyswietlKucykiNaFarmie();
  virtual int update();
  virtual int updateGUI();
  // Rebuilds the portrait of the park's selected pony.
  virtual int updateAvatar();
};

extern std::shared_ptr<TGuiPark> parkGui;

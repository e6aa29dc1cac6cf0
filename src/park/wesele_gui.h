// The wedding party's bottom bar: six icons (rockets, confetti, leave, contacts, items,
// centre), the selected pony's need bars, 3D portrait, name and wishes.
#pragma once
#include <memory>

namespace plat {
class Image;
}
class TEntity;
class TMenu;

class TWeseleGui {
 public:
  enum { kRakieta = 1, kKonfetti = 2, kWyjscie = 3, kKontakty = 4, kPrzedmioty = 5, kCentrum = 6 };

  TWeseleGui();
  virtual ~TWeseleGui() = default;

  // The bar picture, borrowed from the farm's bottom panel, at (x, y).
  std::shared_ptr<plat::Image> obrd;
  int x = 0;
  int y = 0;
  int maxy = 600;
  std::shared_ptr<TMenu> belkaDolna;
  // The icon clicked in this frame's update, 0 for none.
  int wybranaIkona = 0;
  // The portrait: body, mane and tail.
  std::shared_ptr<TEntity> mesh;
  std::shared_ptr<TEntity> wlosy;
  std::shared_ptr<TEntity> ogon;

  virtual int Setup();
  virtual int stworzgui();
  // The bar for the party's selected pony; flag 1 lets its wish icons react.
  virtual int Rysuj(int flag);
  virtual int rysujAtrakcje();
  virtual int update();
  virtual int updateGUI();
  // Rebuilds the portrait of the party's selected pony.
  virtual int updateAvatar();
};

extern std::shared_ptr<TWeseleGui> weseleGui;

// The building window. So far: its fields, among them the title strip that the name
// entry borrows, an empty set-up and the catalogue reload of its loop.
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
class TSuwak;
class TStrzalka;
class TObrazek;

class TBudowanie {
 public:
  virtual ~TBudowanie() = default;
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  // No article chosen: -1.
  int wybranyArt = -1;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<TMenu> butt;
  // "gfx/gui/panel01.png", handle at its centre.
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<plat::Image> ramka;
  std::shared_ptr<TSuwak> suwak;
  std::shared_ptr<std::list<std::shared_ptr<TObrazek>>> listaMozliwychDekorow;
  std::shared_ptr<std::list<std::shared_ptr<TObrazek>>> listaMozliwychRoslin;
  std::array<std::shared_ptr<TStrzalka>, 3> strzalki;
  int aktCat = 0;
  int element = 0;
  int wyjdz = 0;
  int wybor = 0;
  int nr = 0;
  int czas = 0;
  int krok = 0;
  std::string tekst;

  virtual int setup();
  // The window's loop.
  virtual int start();
};

extern std::shared_ptr<TBudowanie> budowanie;

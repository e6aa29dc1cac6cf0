// The invitation window: the farm's selected pony picks an acquaintance at level 5 or more
// to take to the theatre, or nobody.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TKucyk;
class TMenu;
class TPanel;

class TZaproszenie {
 public:
  virtual ~TZaproszenie() = default;
  int xp = 100;
  int yp = 100;
  // Index, among the eligible acquaintances, of the one in the top row.
  int nr = 0;
  std::shared_ptr<TKucyk> wybrany;
  std::shared_ptr<TKucyk> kucyk;
  std::shared_ptr<TKucyk> kucyk2;
  std::shared_ptr<TMenu> but;
  std::shared_ptr<plat::Image> przycisk;
  std::string miejsce;
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<plat::Image> pole;

  virtual int setupObj();
  virtual int setup();
  virtual int update();
  virtual int draw();
  virtual int pokazKuca();
  virtual int moznaZaprosic();
  // The chosen friend; null at once when there is nobody to invite, or on cancel.
  virtual std::shared_ptr<TKucyk> start();
  virtual int wyswietlListeKucykow();
  virtual int PanelikKucyka(int x, int y, const std::shared_ptr<TKucyk>& friendPony);
  virtual int zaprosKucyka(const std::shared_ptr<TKucyk>& friendPony);
};

extern std::shared_ptr<TZaproszenie> zaproszenie;

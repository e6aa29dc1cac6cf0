// The pony chooser: picks a pony for a contest or finds one from the top bar. Its
// constructor builds the whole window; its set-up does nothing.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TEntity;
class TKucyk;
class TMenu;
class TPanel;

class TListaKucykow {
 public:
  TListaKucykow();
  virtual ~TListaKucykow() = default;

  int xp = 100;
  int yp = 100;
  // 1 while the chooser's loop runs.
  int visible = 0;
  int nr = 0;
  std::shared_ptr<TKucyk> wybrany;
  std::shared_ptr<TEntity> mesh;
  std::shared_ptr<TEntity> wlosy;
  std::shared_ptr<TEntity> okulary;
  int wybor = 0;
  std::string miejsce;
  std::string dokad;
  // Cancel (1), locate (2) and OK (3); locate and OK share a place.
  std::shared_ptr<TMenu> but;
  std::shared_ptr<TPanel> panelix;
  // Title strip, handle at its centre.
  std::shared_ptr<plat::Image> listwa;

  virtual int setup();
  // The chooser's loop: the chosen pony, or null when left without a choice.
  virtual std::shared_ptr<TKucyk> start(const std::string& place);
};

extern std::shared_ptr<TListaKucykow> panelKucykow;

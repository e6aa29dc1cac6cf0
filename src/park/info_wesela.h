// The party's small window: leave the party (mode 0, OK and cancel) or the guests' gift
// money (mode 1, paid as it opens, OK only).
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TPanel;

class TInfoWesela {
 public:
  TInfoWesela();
  virtual ~TInfoWesela() = default;

  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<plat::Image> listwa;
  // OK (1) and cancel (2).
  std::shared_ptr<TMenu> but;
  std::string tytul;
  std::string tekst;

  // Texts of the mode; mode 1 pays the gift money.
  virtual int ustawTeksty(int mode);
  virtual int draw();
  virtual int update();
  // Runs the window until a button closes it.
  virtual int start(int mode);
};

// The month calendar window. So far: its fields and an empty set-up.
#pragma once
#include <array>
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TPanel;

class TKalendarz {
 public:
  virtual ~TKalendarz() = default;
  std::shared_ptr<TMenu> butt;
  std::shared_ptr<TPanel> panelix;
  std::shared_ptr<plat::Image> ramka;
  std::shared_ptr<plat::Image> listwa;
  std::array<std::shared_ptr<plat::Image>, 4> ikonka;
  std::array<std::shared_ptr<plat::Image>, 2> pole;
  int wybrany = 0;
  int aktWybranyDzien = 0;
  std::string miejsce;
  virtual int setup();
};

extern std::shared_ptr<TKalendarz> kalendarz;

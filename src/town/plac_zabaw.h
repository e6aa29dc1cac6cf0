// The playground venue (no place of the town map leads to it yet). So far: the window its
// constructor builds.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}
class TMenu;
class TPanel;

class TPlacZabaw {
 public:
  TPlacZabaw();
  virtual ~TPlacZabaw() = default;

  // Title strip; taken from the building window when a visit starts.
  std::shared_ptr<plat::Image> listwa;
  std::shared_ptr<plat::Image> obr;
  std::shared_ptr<TPanel> Panelix;
  std::string tekst;
  float alpha = 0;
  float dAlpha = 0;
  std::shared_ptr<TMenu> butt;
  std::string title;
};

extern std::shared_ptr<TPlacZabaw> placZabaw;

// The pony statistics window. So far: an empty set-up.
#pragma once
#include <array>
#include <memory>

namespace plat {
class Image;
}

class TStatystyki {
 public:
  virtual ~TStatystyki() = default;
  // Sex icons: [0] "gfx/gui/man.png", [1] "gfx/gui/woman.png".
  std::array<std::shared_ptr<plat::Image>, 2> plec;
  virtual int setup();
};

extern std::shared_ptr<TStatystyki> statystyki;

// The building window. So far: its title strip, which the name entry borrows.
#pragma once
#include <memory>

namespace plat {
class Image;
}

class TBudowanie {
 public:
  virtual ~TBudowanie() = default;
  // "gfx/gui/panel01.png", handle at its centre.
  std::shared_ptr<plat::Image> listwa;
};

extern std::shared_ptr<TBudowanie> budowanie;

// The wedding notice. So far: the wedding-band and engagement-ring pictures it shares
// with the pony panel.
#pragma once
#include <memory>

namespace plat {
class Image;
}

class TInfoSlubu {
 public:
  virtual ~TInfoSlubu() = default;
  int przyjete = 0;
  static std::shared_ptr<plat::Image> obraczka;
  static std::shared_ptr<plat::Image> pierscionek;
};

// The wedding notice. So far: the wedding-band and engagement-ring pictures it shares
// with the pony panel.
#pragma once
#include <memory>

namespace plat {
class Image;
}

class TKucyk;

class TInfoSlubu {
 public:
  virtual ~TInfoSlubu() = default;
  int przyjete = 0;
  // The wedding notice for the couple over the pony's place: arranged 0 says the wedding
  // cannot be arranged yet.
  virtual int start(const std::shared_ptr<TKucyk>& pony, const std::shared_ptr<TKucyk>& partner,
                    int arranged);
  static std::shared_ptr<plat::Image> obraczka;
  static std::shared_ptr<plat::Image> pierscionek;
};

// The pony factory over the global pony list, and the shadow and ring drawn under ponies.
// So far: the two shared pictures and the step that centres them.
#pragma once
#include <memory>

namespace plat {
class Image;
}

class TKucykManager {
 public:
  virtual ~TKucykManager() = default;

  // Shadow under every pony and ring under the selected one.
  static std::shared_ptr<plat::Image> cien;
  static std::shared_ptr<plat::Image> kolko;

  // Puts the handles of cien and kolko at their centres.
  virtual int ustawObrazki();
};

extern std::shared_ptr<TKucykManager> kucykManager;

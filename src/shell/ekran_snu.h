// The sleep screen. So far: its full-screen picture, drawn behind windows opened in it.
#pragma once
#include <memory>

namespace plat {
class Image;
}

class TEkranSnu {
 public:
  virtual ~TEkranSnu() = default;
  std::shared_ptr<plat::Image> img;
  // 1 while the night is fast-forwarded.
  int aktywny = 0;

  virtual int setup();
  // The night passes while the player's ponies sleep.
  virtual int start();
};

extern std::shared_ptr<TEkranSnu> ekranSnu;

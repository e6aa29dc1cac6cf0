// The ball toy. So far: its position, its shadow scale and the shadow every ball shares.
#pragma once
#include <memory>

namespace plat {
class Image;
}

class TPilka {
 public:
  virtual ~TPilka() = default;
  float x = 0;
  float y = 0;
  float skcx = 1;
  float skcy = 1;

  static std::shared_ptr<plat::Image> cien;
};

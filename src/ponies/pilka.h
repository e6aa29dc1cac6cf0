// The ball toy. So far: its toy article, wear, position, shadow scale and the shadow every
// ball shares.
#pragma once
#include <memory>

namespace plat {
class Image;
}

class TPilka {
 public:
  virtual ~TPilka() = default;
  // Id of its toy article in listaZabawek.
  int id = 0;
  // Wear: 100 when new; the ball leaves the farm at 0 or below.
  float stan = 100;
  float x = 0;
  float y = 0;
  float skcx = 1;
  float skcy = 1;

  static std::shared_ptr<plat::Image> cien;
};

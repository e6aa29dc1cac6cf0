// The ball toy. So far: its data (toy article, wear, position, height, motion, frame,
// drawing scales, walk-grid cell) and the shadow every ball shares.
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
  // Ground point in map pixels, and the height above it.
  float x = 0;
  float y = 0;
  float h = 0;
  // Ground and vertical velocity.
  float ax = 0, ay = 0, ah = 0;
  // Animation frame and its speed.
  float f = 0, fa = 0;
  // Drawing scale of the ball and of its shadow.
  float skalaPx = 1, skalaPy = 1;
  float skcx = 1;
  float skcy = 1;
  float czas = 0;
  float docelowyCzas = 0;
  int ileRazy = 0;
  // Walk-grid cell of the ground point.
  int tabX = 0, tabY = 0;

  static std::shared_ptr<plat::Image> cien;
};

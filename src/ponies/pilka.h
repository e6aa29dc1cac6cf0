// The ball toy: it rolls, hops and bounces on the farm, is kicked by ponies that run into
// it, knocks other balls and wears out while a pony plays with it.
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

  // The walk-grid cell of the ground point.
  virtual int makeTabCoords();
  // Bounces off the blocked cell ahead.
  virtual int odbij();
  // Throws the ball out of where it is.
  virtual int zapobieganie();
  // One frame on the farm: wear, edges, cells, kicks, knocks, motion and animation.
  virtual int update();
  virtual int wObszarze(int cx, int cy) const;
  // A hard kick: hop and frame speed a, ground velocity (b, c).
  virtual int udezenie(int a, int b, int c);
  // A light kick by a pony standing at map point (px, py).
  virtual int udezenieLekkie(int a, int px, int py);
};

// Flies around a pony whose comfort is low: each starts on a circle around the pony,
// flies toward it for a moment and is replaced by a new one.
#pragma once
#include <list>
#include <memory>

namespace plat {
class Image;
}
class TKucyk;

class TMucha {
 public:
  virtual ~TMucha() = default;
  // Start offset from the pony's picture point, and the point drawn this frame.
  float x = 0, y = 0;
  float xr = 0, yr = 0;
  // Direction in degrees, turning sense (-1, 0, 1) and speed in pixels a frame.
  float k = 0;
  float adk = 0;
  float sp = 0;
  float b = 0;
  // A back reference: the pony holds its flies.
  std::weak_ptr<TKucyk> kuc;
  // Distance flown.
  float odx = 0, ody = 0;
  // Millisecond clock after which the fly is replaced.
  float life = 0;

  virtual int update();
  virtual int draw();
  // Leaves its pony's list.
  virtual int destroy();

  static std::shared_ptr<plat::Image> img;
  static int setup();
  static int dodaj(const std::shared_ptr<TKucyk>& kucyk);
  // A fly may replace itself while the list is walked.
  static int updateAll(std::list<std::shared_ptr<TMucha>>& flies);
  static int drawAll(const std::list<std::shared_ptr<TMucha>>& flies);
};

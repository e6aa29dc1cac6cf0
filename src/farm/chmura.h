// Clouds drifting over the farm and the park. So far: their shared pictures, their
// state numbers and the class set-up that loads the pictures.
#pragma once
#include <array>
#include <list>
#include <memory>

namespace plat {
class Image;
}

class TChmura {
 public:
  static constexpr int st_czeka = 0;
  static constexpr int st_pojawiaSie = 1;
  static constexpr int st_leci = 2;
  static constexpr int st_zanika = 3;
  static constexpr int st_usun = 4;

  virtual ~TChmura() = default;
  int nrImg = 0;
  int stan = st_czeka;
  // Map point, heading in degrees, speed, alpha; game-minute stamps of its start and end.
  float x = 0, y = 0;
  int r = 0;
  float speed = 0;
  float a = 0;
  int opoznienie = 0;
  int lifeTime = 0;
  // A waiting cloud at map point (x, y), coming after `delay` minutes for `life` minutes.
  static int dodaj(std::list<std::shared_ptr<TChmura>>& list, int x, int y, int heading,
                   int delay, int life);

  static std::array<std::shared_ptr<plat::Image>, 5> img;
  // Loads "gfx/chmury/chmura1.png" to "chmura5.png" into img.
  static int setup();
  static int updateAll(std::list<std::shared_ptr<TChmura>>& list);
  // Every cloud of the list against that view origin.
  static int drawAll(const std::list<std::shared_ptr<TChmura>>& list, int ox, int oy, int osx,
                     int osy);
};

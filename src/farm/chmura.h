// Clouds drifting over the farm and the park on cloudy days: each waits for its start
// minute, fades in, drifts with the game clock, re-enters at the opposite edge when it
// leaves the map, and fades out once the clock is past its end minute. The lists belong to
// the screens, and a screen that is not shown does not update its list: the farm drops the
// clouds whose time went by as the next front comes while it is away, the park then too and
// also as it is entered (dropEnded).
#pragma once
#include <array>
#include <list>
#include <memory>

namespace plat {
class Image;
}

class TChmura {
 public:
  using Lista = std::list<std::shared_ptr<TChmura>>;

  static constexpr int st_czeka = 0;
  static constexpr int st_pojawiaSie = 1;
  static constexpr int st_leci = 2;
  static constexpr int st_zanika = 3;
  static constexpr int st_usun = 4;

  virtual ~TChmura() = default;
  // Fields in the order a saved game stores them.
  float speed = 0;
  // Heading in degrees, 90 down the map.
  int r = 0;
  // Map pixels of the picture's top-left.
  float x = 0, y = 0;
  int nrImg = 0;
  int stan = st_czeka;
  // Game minute after which it fades out.
  int lifeTime = 0;
  float a = 0;
  // Game minute after which it fades in.
  int opoznienie = 0;

  static std::array<std::shared_ptr<plat::Image>, 5> img;
  // Loads "gfx/chmury/chmura1.png" to "chmura5.png" into img.
  static int setup();
  // One update of every cloud; the farm's and the park's lists also wrap at their map's
  // edges. Nothing moves while the clock stands.
  static int updateAll(Lista& list);
  // Every cloud of the list against that view origin.
  static int drawAll(const Lista& list, int ox, int oy, int osx, int osy);
  // A cloud at map point (x, y) with heading r, waiting `delay` game minutes and then
  // flying `life` more.
  static int dodaj(Lista& list, int x, int y, int r, int delay, int life);
  // Removes the clouds whose end minute the clock is past: a screen that is not shown does
  // not update its list, and would otherwise keep every front until the player came back.
  // Returns how many went.
  static int dropEnded(Lista& list);
  virtual int draw(int ox, int oy, int osx, int osy);
  virtual int move();
  virtual int update();
};

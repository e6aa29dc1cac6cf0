// Smoke puffs left by flying rockets, and the one puff picture the light sparks, water
// drops and fertiliser grains draw too.
#pragma once
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}

class TDym {
 public:
  virtual ~TDym() = default;
  // Map pixels of its place.
  float x = 0, y = 0;
  float a = 0.5f;
  float s = 0.3f;
  // Pixels a frame along the heading.
  float speed = 0;
  // Degrees, 0 to 180: never upward.
  int kierunek = 0;
  // Clock value until which the puff waits unseen.
  float opoznienie = 0;
  int widoczny = 0;
  // Clock value after which it ends.
  float lifeTime = 0;
  // "FARMA" or "WESELE"; any other place is never drawn.
  std::string gdzie;
  bool usuniety = false;

  virtual int update();
  virtual int destroy();
  virtual int draw();
  // 100 puffs at the map point of the place.
  static int dodaj(float x, float y, const std::string& gdzie);
  static int setup();
  static int drawAll();
  static int updateAll();
  // Ends every particle of the kind at once; they are kept for reuse.
  static int destroyAll();

  static std::shared_ptr<plat::Image> img;

 private:
  // One step at clock value `now`: a walk reads the clock once for all its puffs.
  int krok(float now);
};

extern std::list<std::shared_ptr<TDym>> listaDymkow;

namespace efekty {
// The view origin of a place in map pixels; false for a place drawn in screen pixels.
bool originOf(const std::string& place, int& x, int& y);
}  // namespace efekty

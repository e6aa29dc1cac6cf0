// Sparks: short-lived glowing 2D particles that fly straight, fade and vanish.
#pragma once
#include <array>
#include <list>
#include <memory>
#include <string>

namespace plat {
class Image;
}

class TSpark {
 public:
  float x = 0, y = 0;
  int r = 0, g = 0, b = 0;
  float scale = 0;
  // Frames left; starts at `lifetime` and drops by one per update.
  float life = 0;
  float lifetime = 0;
  int mapa = 0;
  float vx = 0, vy = 0;
  std::shared_ptr<plat::Image> img;
  // 1 additive, 2 alpha blending, anything else keeps the current blend.
  int blending = 0;
  int gdzie = 0;
  // Out of the list; the spark waits to be reused.
  bool usuniety = false;

  virtual ~TSpark() = default;

  static std::shared_ptr<TSpark> Create(const std::shared_ptr<plat::Image>& image, int x, int y,
                                        float scale, int life, int r, int g, int b, int blending,
                                        int mapa);
  int setVelocity(float vx, float vy);
  int Destroy();
  static int allDestroyed();
  static int destroyAll();
  // Moves, draws and ages every spark, newest first.
  static int UpdateAll();
};

constexpr int kSparkImageSlots = 5;
extern std::array<std::shared_ptr<plat::Image>, kSparkImageSlots> sparkImages;
// Live sparks, newest at the front. Sparks that leave it are reused by `Create`.
extern std::list<std::shared_ptr<TSpark>> SparkList;

// Filtered and mipmapped, black kept opaque. Slots outside the table are ignored.
int loadSparkImage(int slot, const std::string& path);

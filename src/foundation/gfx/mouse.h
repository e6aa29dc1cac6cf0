// Per-frame mouse snapshot: every reader within a frame sees the same position and buttons.
#pragma once
#include <memory>
#include <string>

namespace plat {
class Image;
}

class TMouse {
 public:
  int x = 0, y = 0;
  int xa = 0, ya = 0;
  // Previous minus current: positive when the pointer moved left or up.
  int vx = 0, vy = 0;
  int leftPressed = 0, rightPressed = 0;
  int leftHolded = 0, rightHolded = 0;
  std::shared_ptr<plat::Image> cursor;

  TMouse() = default;
  virtual ~TMouse() = default;
  TMouse(const TMouse&) = delete;
  TMouse& operator=(const TMouse&) = delete;

  virtual int loadCursor(const std::string& path, int hx, int hy);
  virtual int Draw();
  virtual int fetchState();
  virtual int Clear();
};

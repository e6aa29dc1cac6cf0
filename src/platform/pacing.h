// Frame pacing: keeps a frame loop at the game's frame rate where presenting a frame
// returns at once (no vertical retrace to wait for: Xvfb, software OpenGL, a driver with
// sync off). Where the swap already waits, frames are never early and nothing sleeps.
#pragma once
#include <functional>

namespace plat {

class FramePacer {
 public:
  // `now` reads a millisecond clock; `sleep` waits about that many milliseconds.
  FramePacer(std::function<int()> now, std::function<void(int)> sleep);

  // Frames a second (0 or less: 60); restarts the rhythm.
  void setRate(int framesPerSecond);
  int rate() const { return rate_; }
  // The next frame is due at once.
  void restart() { next_ = -1; }
  // Called once per frame before it is presented: sleeps until the frame is due. A frame
  // that comes a frame or more late restarts the rhythm instead of rushing to catch up.
  void wait();

 private:
  std::function<int()> now_;
  std::function<void(int)> sleep_;
  int rate_ = 60;
  double next_ = -1;  // when the next frame is due (ms), -1 before the first
};

}  // namespace plat

#include "platform/pacing.h"

#include <cmath>

namespace plat {

FramePacer::FramePacer(std::function<int()> now, std::function<void(int)> sleep)
    : now_(std::move(now)), sleep_(std::move(sleep)) {}

void FramePacer::setRate(int framesPerSecond) {
  rate_ = framesPerSecond > 0 ? framesPerSecond : 60;
  restart();
}

void FramePacer::wait() {
  const double period = 1000.0 / rate_;
  const double now = now_();
  // The clock wraps (and tests replace it): a due time far ahead restarts as well.
  if (next_ < 0 || now > next_ + period || next_ > now + 2 * period) {
    next_ = now;
  } else if (now < next_) {
    sleep_(static_cast<int>(std::ceil(next_ - now)));
  }
  next_ += period;
}

}  // namespace plat

/*
 * Counts seconds down by polling and draws the time left as four cells of a strip. Set and Start
 * put the deadline one second ahead, State takes a second off once it has passed, and Draw shows
 * what State left. The count therefore moves only while State is being called.
 */
#include "foundation/widgets/countdown_clock.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"

int TAnimClock::Set(int n) {
  seconds = float(n);
  secondsEnd = float(plat::millis() + 1000);
  return 0;
}

int TAnimClock::Start() {
  secondsEnd = float(plat::millis() + 1000);
  return 0;
}

int TAnimClock::Stop() {
  // Zero is also the finished state, so Start alone does not resume the clock; Set has to give it
  // a new time.
  seconds = 0;
  return 0;
}

int TAnimClock::Stopped() { return seconds == 0 ? 1 : 0; }

int TAnimClock::State() {
  if (seconds < 0) seconds = 0;
  if (seconds == 0) return 0;
  const int now = plat::millis();
  if (float(now) > secondsEnd) {
    seconds -= 1;
    // The next second runs from this poll, not from the old deadline: a deadline of 5000 polled at
    // 5300 moves to 6300.
    secondsEnd = float(now + 1000);
  }
  return 0;
}

std::array<int, 4> TAnimClock::Digits() const {
  const double s = seconds;
  // 125 seconds give 5, 0, 10, 2, which reads 2:05 on screen.
  return {int(std::fmod(std::fmod(s, 60.0), 10.0)), int(std::fmod(s, 60.0) / 10), 10, int(s / 60)};
}

int TAnimClock::Draw() {
  if (!dim || !image) return 0;
  const float L = dim->Left(), T = dim->Top();
  const std::array<int, 4> d = Digits();
  // Frames the strip lacks (times past 9:59, or not yet clamped below 0) are skipped by
  // the drawing layer.
  plat::drawImage(image, L + 53, T, d[0]);
  plat::drawImage(image, L + 35, T, d[1]);
  plat::drawImage(image, L + 18, T - 2, d[2]);
  plat::drawImage(image, L, T, d[3]);
  return 0;
}

std::shared_ptr<TAnimClock> TAnimClock::Create(const GuiObject& source, std::shared_ptr<TDim> dim,
                                               int frames) {
  auto c = std::make_shared<TAnimClock>();
  auto pm = loadPixmapOf(source);
  c->dim = std::move(dim);
  // The frame count is tested first because it is the divisor.
  if (pm && frames > 0 && pm->width() / frames > 0 && pm->height() > 0)
    c->image = plat::loadAnimImage(*pm, pm->width() / frames, pm->height(), 0, frames);
  return c;
}

/*
 * Collects draws in now_ between begin() and end(); a redrawn frame is swapped into last_, and the
 * serial read after its flip shows whether the picture has changed since.
 */
#include "platform/still_frame.h"

#include "platform/graphics.h"
#include "platform/internal.h"

namespace plat {

StillFrame::~StillFrame() {
  if (holding_) holdDraws(nullptr);
}

void StillFrame::begin() {
  now_.clear();
  holdDraws(&now_);
  holding_ = true;
}

bool StillFrame::end(int sync) {
  holdDraws(nullptr);
  holding_ = false;
  if (serial_ != 0 && serial_ == pictureSerial() && samePixels(now_, last_) && flipAgain(sync))
    return false;
  internal::drawFrameOffscreen();
  cls();
  drawHeld(now_);
  flip(sync);
  serial_ = pictureSerial();
  now_.swap(last_);
  return true;
}

}  // namespace plat

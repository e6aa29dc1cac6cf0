#include "platform/still_frame.h"

#include "platform/graphics.h"

namespace plat {

void StillFrame::begin() {
  now_.clear();
  holdDraws(&now_);
}

bool StillFrame::end(int sync) {
  holdDraws(nullptr);
  if (serial_ != 0 && serial_ == pictureSerial() && samePixels(now_, last_) && flipAgain(sync))
    return false;
  cls();
  drawHeld(now_);
  flip(sync);
  serial_ = pictureSerial();
  now_.swap(last_);
  return true;
}

}  // namespace plat

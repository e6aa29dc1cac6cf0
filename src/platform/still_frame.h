// Frame loops whose picture is made of 2D draws alone can skip drawing a frame that is the
// same as the last one they presented: the frame's draws are held back and compared with
// the last frame's; when nothing changed and nothing else drew or flipped since, the last
// picture is presented again (paced as ever), otherwise the frame is cleared, drawn and
// flipped.
#pragma once
#include <vector>

#include "platform/draw2d.h"

namespace plat {

class StillFrame {
 public:
  // Before the frame's first draw.
  void begin();
  // After its last draw: presents the frame. True when it was drawn, false when the last
  // picture was presented again.
  bool end(int sync = -1);
  // The next frame is drawn whatever it holds.
  void forget() { serial_ = 0; }

 private:
  std::vector<HeldDraw> now_, last_;
  // The picture serial right after this loop's last flip; 0 before the first.
  unsigned long long serial_ = 0;
};

}  // namespace plat

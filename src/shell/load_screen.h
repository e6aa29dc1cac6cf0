// The load screen: a background in the game's language and a 25-segment progress bar,
// one segment lit per loading step of the start-up.
#pragma once
#include <memory>

namespace plat {
class Image;
}

class TLoadScreen {
 public:
  static constexpr int kSegments = 25;

  // Loading steps made since start; segment i (from 1) is lit while i <= nr.
  int nr = 0;
  std::shared_ptr<plat::Image> on;
  std::shared_ptr<plat::Image> off;
  std::shared_ptr<plat::Image> img;

  virtual ~TLoadScreen() = default;

  // Loads the images, resets the count and shows the first frame (no segment lit).
  virtual int start();
  // One whole frame: clear, background, bar, flip (which also pumps the events).
  virtual int draw();
  virtual int rysujPasek();
  // One loading step: one more segment, a new frame, then a tick of the frame timer.
  virtual int dodaj();

  // Segments that the bar shows lit.
  int litSegments() const;
  // Where segment i (1 to 25) is drawn.
  static int segmentX(int i) { return 100 + 23 * i; }
  static constexpr int kSegmentY = 540;
};

extern std::shared_ptr<TLoadScreen> loadScreen;

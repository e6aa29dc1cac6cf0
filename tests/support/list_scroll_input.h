// For the list windows' scroll tests: the game's own fonts and scroll bar pictures, and
// input steps keyed by the frame that takes them.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/slider/suwak.h"

namespace plat {
class ImageFont;
}

namespace testutil {

// Loads the game's fonts and scroll bar pictures from the build's data folder while it
// lives, and puts back the ones it found when it goes.
class GameListPictures {
 public:
  GameListPictures();
  ~GameListPictures();
  GameListPictures(const GameListPictures&) = delete;
  GameListPictures& operator=(const GameListPictures&) = delete;
  // True when the fonts and the bar's pictures were all found.
  bool loaded() const { return loaded_; }

 private:
  std::vector<std::shared_ptr<plat::ImageFont>> fonts_;
  std::array<TSuwak::ImagePtr, 2> up_, down_, thumb_;
  std::array<TSuwak::ImagePtr, 3> track_;
  bool loaded_ = false;
};

// What each frame does, by frame number.
using FrameSteps = std::map<int, std::function<void()>>;

// Adds `f` to what frame `frame` does.
void alsoAt(FrameSteps& steps, int frame, std::function<void()> f);
// The left button pressed at (x, y) in frame `frame` and let go in the next.
void pressAt(FrameSteps& steps, int frame, int x, int y);
// One wheel notch a frame from frame `frame`, `dz` > 0 up.
void wheelAt(FrameSteps& steps, int frame, int notches, int dz);

// Input on a list window's scroll bar made at (x, y) with a track of `track` pixels,
// measured on the pictures loaded when the input is taken.
struct BarInput {
  int x = 0, y = 0, track = 0;

  // The thumb's travel: the track less the arrows and 6 pixels.
  int travel() const;
  // The thumb, `from` pixels down its travel, grabbed 10 pixels into it and let go where
  // its offset is `to` (a dragged thumb's top stays 12 pixels above the pointer).
  void drag(FrameSteps& steps, int frame, int from, int to) const;
  // Each click holds the arrow for one frame, every other frame.
  void arrowUp(FrameSteps& steps, int frame, int clicks) const;
  void arrowDown(FrameSteps& steps, int frame, int clicks) const;
};

// The texts a window's N rows draw, and what chosen frames showed.
template <std::size_t N>
struct RowsSeen {
  using Rows = std::array<std::string, N>;
  Rows drawn;
  std::map<std::string, Rows> views;

  // What frame `frame` draws in its rows goes under `what`.
  void look(FrameSteps& steps, int frame, const std::string& what) {
    alsoAt(steps, frame, [this] { drawn = {}; });
    alsoAt(steps, frame + 1, [this, what] { views[what] = drawn; });
  }
};

}  // namespace testutil

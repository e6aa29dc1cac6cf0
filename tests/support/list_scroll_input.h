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
// The left button pressed at (x, y) in frame `frame`, down for `held` frames and let go in
// the frame after them.
void holdAt(FrameSteps& steps, int frame, int x, int y, int held);
// One wheel notch a frame from frame `frame`, `dz` > 0 up.
void wheelAt(FrameSteps& steps, int frame, int notches, int dz);

// Input on a list window's scroll bar made at (x, y) with a track of `track` pixels,
// measured on the pictures loaded when the input is taken.
struct BarInput {
  int x = 0, y = 0, track = 0;

  // The thumb's travel: the track less the arrows and 6 pixels.
  int travel() const;
  // The thumb's height.
  int thumb() const;
  // Where the pointer can press the track: from the up arrow's bottom to the down arrow.
  int trackLength() const;
  // The pixels a frame of a held arrow moves the thumb by, at frame factor `delta`.
  int arrowStep(float delta) const;
  // The thumb, `from` pixels down its travel, grabbed 10 pixels into it and let go where
  // its offset is `to` (a dragged thumb's top stays 12 pixels above the pointer).
  void drag(FrameSteps& steps, int frame, int from, int to) const;
  // Each click holds the arrow for one frame, every other frame.
  void arrowUp(FrameSteps& steps, int frame, int clicks) const;
  void arrowDown(FrameSteps& steps, int frame, int clicks) const;
  // An arrow held for `held` frames.
  void holdArrowUp(FrameSteps& steps, int frame, int held) const;
  void holdArrowDown(FrameSteps& steps, int frame, int held) const;
  // The track pressed `offset` pixels below the up arrow and held for `held` frames.
  void holdTrack(FrameSteps& steps, int frame, int offset, int held) const;
};

// Whether a list whose first entries run from 0 to `last` may show `first` at the top with
// its thumb `offset` pixels down a travel of `travel`: the ends of the travel show the ends
// of the list; between them each entry holds an even share of the travel around its place,
// first * travel / last pixels down, and where two shares meet either entry may show.
bool showsAt(long long first, long long offset, long long travel, long long last);

// What a list window showed in each frame while its bar was worked: the first entry its
// top row drew and where the thumb stood once the frame was done.
struct BarWatch {
  // The first entry the frame just done drew (and forgets it for the next), and the thumb.
  std::function<long long()> firstShown;
  std::function<int()> thumb;
  std::map<int, long long> firsts;
  std::map<int, int> thumbs;

  // Records frames `from` to `to`.
  void watch(FrameSteps& steps, int from, int to);
};

// A table of presses held on a bar's track, one every `every` pixels down it, each starting
// where the last left the thumb: the offsets near the ends come first, the ends taken in
// turn, so that the early presses send the thumb across most of the track. Each press
// holds for kHeld frames and is followed by kAfter frames with the button up.
class TrackHolds {
 public:
  static constexpr int kHeld = 80, kAfter = 4, kStill = 20;

  TrackHolds(const BarInput& bar, int every);
  // Schedules the presses from frame `frame` and watches them; returns the frame after.
  int schedule(FrameSteps& steps, int frame, BarWatch& watch);
  // For each press: the first entry moved only toward the pointer, stood still for at
  // least the last kStill held frames with the thumb under the pointer and the list where
  // the thumb stands (of `last` + 1 first entries, by showsAt), and stayed there after the
  // release.
  void check(const BarWatch& watch, long long last) const;
  int presses() const { return static_cast<int>(offsets_.size()); }

 private:
  BarInput bar_;
  std::vector<int> offsets_;
  std::vector<int> starts_;
};

// The arrows held for the same time at two frame rates: from the thumb at the top, down
// kFrames frames at frame factor 1 and kFrames / 2 at factor 2, then up the same way.
// `pace` sets the factor of the frames from the one it is called in.
class ArrowHolds {
 public:
  static constexpr int kFrames = 10;

  explicit ArrowHolds(const BarInput& bar) : bar_(bar) {}
  int schedule(FrameSteps& steps, int frame, BarWatch& watch, std::function<void(int)> pace);
  // Each held frame moved the thumb by the slider's step for its factor, both holds of a
  // direction moved it as far, and the list followed the thumb (by showsAt).
  void check(const BarWatch& watch, long long last) const;

 private:
  struct Hold {
    int start, frames, factor, dir;
  };
  BarInput bar_;
  std::vector<Hold> holds_;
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

// A watch on a window whose top row names its entry by a letter and a number, the entry's
// place in the list plus `base`; `bar` gives the window's bar, or null.
template <std::size_t N>
BarWatch watchRows(RowsSeen<N>& seen, char letter, int base, std::function<const TSuwak*()> bar) {
  BarWatch w;
  w.firstShown = [&seen, letter, base] {
    const std::string top = seen.drawn[0];
    seen.drawn = {};
    return top.size() > 1 && top[0] == letter ? std::stoll(top.substr(1)) - base : -1LL;
  };
  w.thumb = [bar] {
    const TSuwak* b = bar();
    return b ? b->aktY : -1;
  };
  return w;
}

}  // namespace testutil

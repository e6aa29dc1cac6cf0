/*
 * Scripts mouse input on a list's scroll bar frame by frame, records what the list showed, and
 * checks that thumb and list agree. Each helper adds its action to the steps of a frame through
 * alsoAt, so input and recording can share a frame. The schedule methods queue presses and then a
 * BarWatch over the same frames; check reads that record and must come after the steps have run.
 * Positions derive from the heights of the loaded bar pictures, so a GameListPictures has to be
 * alive from the scheduling through the checks.
 */
#include "support/list_scroll_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/text/fonts.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/fonts.h"

namespace testutil {

namespace {

// A picture that did not load counts as 0 pixels high, so the bar's measurements can be taken
// without it.
int heightOf(const TSuwak::ImagePtr& img) { return img ? img->height() : 0; }

}  // namespace

// The initialiser list copies the global fonts and bar pictures before the body replaces them; the
// destructor puts these copies back.
GameListPictures::GameListPictures()
    : fonts_{font, fontTytul, fontTytulSredni, fontTytulDuzy, smallFont},
      up_(TSuwak::gornyWskaznikSuwaka),
      down_(TSuwak::dolnyWskaznikSuwaka),
      thumb_(TSuwak::suwak),
      track_(TSuwak::poleSuwaka) {
  const std::string back = plat::currentDir();
  // The folder changes only for the loading and goes back straight after. If it cannot be entered,
  // nothing is loaded and loaded_ stays false.
  const bool there = plat::changeDir(GAME_BUILD_DIR);
  if (there) {
    loadFonts();
    TSuwak::setup();
    plat::changeDir(back);
  }
  loaded_ = there && font && fontTytul && fontTytulSredni && fontTytulDuzy && smallFont &&
            TSuwak::gornyWskaznikSuwaka[0] && TSuwak::dolnyWskaznikSuwaka[0] &&
            TSuwak::suwak[0] && TSuwak::poleSuwaka[1];
}

// The indices follow the order in which the constructor filled fonts_; a font added there needs
// its line here.
GameListPictures::~GameListPictures() {
  font = fonts_[0];
  fontTytul = fonts_[1];
  fontTytulSredni = fonts_[2];
  fontTytulDuzy = fonts_[3];
  smallFont = fonts_[4];
  TSuwak::gornyWskaznikSuwaka = up_;
  TSuwak::dolnyWskaznikSuwaka = down_;
  TSuwak::suwak = thumb_;
  TSuwak::poleSuwaka = track_;
}

// Chains `f` behind whatever the frame already does, so steps of one frame run in the order they
// were added. The old step is moved into the new one, and an empty one is skipped.
void alsoAt(FrameSteps& steps, int frame, std::function<void()> f) {
  auto old = steps[frame];
  steps[frame] = [old = std::move(old), f = std::move(f)] {
    if (old) old();
    f();
  };
}

void pressAt(FrameSteps& steps, int frame, int x, int y) {
  alsoAt(steps, frame, [x, y] {
    plat::test::mouseMove(x, y);
    plat::test::mouseButton(1, true);
  });
  alsoAt(steps, frame + 1, [] { plat::test::mouseButton(1, false); });
}

// The button is down for `held` frames: at frame 10 with held 3 it goes down at 10 and up at 13.
// `held` must be at least 1, or press and release fall in the same frame.
void holdAt(FrameSteps& steps, int frame, int x, int y, int held) {
  alsoAt(steps, frame, [x, y] {
    plat::test::mouseMove(x, y);
    plat::test::mouseButton(1, true);
  });
  alsoAt(steps, frame + held, [] { plat::test::mouseButton(1, false); });
}

void wheelAt(FrameSteps& steps, int frame, int notches, int dz) {
  for (int i = 0; i < notches; ++i) alsoAt(steps, frame + i, [dz] { plat::test::mouseWheel(dz); });
}

// How far the thumb's offset can run. `track` counts from the top of the up arrow to the top of
// the down arrow: with track 200 and arrows 20 high, 200 - 20 - 20 - 6 = 154.
int BarInput::travel() const {
  return track - heightOf(TSuwak::gornyWskaznikSuwaka[0]) -
         heightOf(TSuwak::dolnyWskaznikSuwaka[0]) - 6;
}

int BarInput::thumb() const { return heightOf(TSuwak::suwak[0]); }

int BarInput::trackLength() const { return track - heightOf(TSuwak::gornyWskaznikSuwaka[0]); }

// Whole pixels the thumb moves in one held frame, the fraction dropped: a thumb 22 high gives 4
// (from 4.4) at factor 1 and 8 (from 8.8) at factor 2.
int BarInput::arrowStep(float delta) const {
  return static_cast<int>(std::trunc(static_cast<float>(thumb()) * 0.2f * delta));
}

// Takes three frames: press, move, release. `from` and `to` are thumb offsets below the up arrow;
// from 0 to 50 takes the pointer from top + 10 to top + 62.
void BarInput::drag(FrameSteps& steps, int frame, int from, int to) const {
  const int top = y + heightOf(TSuwak::gornyWskaznikSuwaka[0]);
  const int px = x + 10;
  alsoAt(steps, frame, [px, top, from] {
    plat::test::mouseMove(px, top + from + 10);
    plat::test::mouseButton(1, true);
  });
  alsoAt(steps, frame + 1, [px, top, to] { plat::test::mouseMove(px, top + 12 + to); });
  alsoAt(steps, frame + 2, [] { plat::test::mouseButton(1, false); });
}

// Clicks start two frames apart, since the release takes the second frame; closer together, the
// button would not come up between them.
void BarInput::arrowUp(FrameSteps& steps, int frame, int clicks) const {
  for (int i = 0; i < clicks; ++i) holdArrowUp(steps, frame + 2 * i, 1);
}

void BarInput::arrowDown(FrameSteps& steps, int frame, int clicks) const {
  for (int i = 0; i < clicks; ++i) holdArrowDown(steps, frame + 2 * i, 1);
}

void BarInput::holdArrowUp(FrameSteps& steps, int frame, int held) const {
  holdAt(steps, frame, x + 10, y + heightOf(TSuwak::gornyWskaznikSuwaka[0]) / 2, held);
}

void BarInput::holdArrowDown(FrameSteps& steps, int frame, int held) const {
  holdAt(steps, frame, x + 10, y + track + heightOf(TSuwak::dolnyWskaznikSuwaka[0]) / 2, held);
}

void BarInput::holdTrack(FrameSteps& steps, int frame, int offset, int held) const {
  holdAt(steps, frame, x + 10, y + heightOf(TSuwak::gornyWskaznikSuwaka[0]) + offset, held);
}

// Whether `first` is the entry nearest to the thumb's place, with both ends exact. For travel 150,
// last 10 and offset 40 the place is 2.67: entry 3 gives |2 * (400 - 450)| = 100, within 150,
// while entry 2 gives 200 and fails.
bool showsAt(long long first, long long offset, long long travel, long long last) {
  if (offset <= 0) return first == 0;
  if (offset >= travel) return first == last;
  if (first < 0 || first > last) return false;
  // Twice the thumb's distance from the entry's place, against an entry's share of the
  // travel, both in 1/last pixels.
  const long long off = 2 * (offset * last - first * travel);
  return (off < 0 ? -off : off) <= travel;
}

// Records frames `from` to `to`, each at the start of the next, so the steps must run through to +
// 1. The steps keep a pointer to this watch, which has to outlive them.
void BarWatch::watch(FrameSteps& steps, int from, int to) {
  // A frame's drawing is whole when the next frame starts.
  alsoAt(steps, from, [this] { firstShown(); });
  for (int g = from + 1; g <= to + 1; ++g)
    alsoAt(steps, g, [this, g] {
      firsts[g - 1] = firstShown();
      thumbs[g - 1] = thumb();
    });
}

TrackHolds::TrackHolds(const BarInput& bar, int every) : bar_(bar) {
  std::vector<int> along;
  for (int o = every / 2; o < bar.trackLength(); o += every) along.push_back(o);
  // Takes offsets from the far end and the near end in turn, so the thumb has to travel both ways:
  // 10, 30, 50, 70, 90 become 90, 10, 70, 30, 50.
  for (std::size_t lo = 0, hi = along.size(); lo < hi;) {
    offsets_.push_back(along[--hi]);
    if (lo < hi) offsets_.push_back(along[lo++]);
  }
}

int TrackHolds::schedule(FrameSteps& steps, int frame, BarWatch& watch) {
  starts_.clear();
  int at = frame;
  for (const int o : offsets_) {
    starts_.push_back(at);
    bar_.holdTrack(steps, at, o, kHeld);
    at += kHeld + kAfter;
  }
  // Starts one frame early, because check needs the state before the first press. The returned
  // frame still has to run: it records the last one.
  watch.watch(steps, frame - 1, at - 1);
  return at;
}

void TrackHolds::check(const BarWatch& watch, long long last) const {
  ASSERT_EQ(starts_.size(), offsets_.size());
  // A frame without a record reads as -1, which the asserts on `before` and `after` turn into a
  // failure.
  const auto at = [](const auto& byFrame, int g) {
    const auto it = byFrame.find(g);
    return it == byFrame.end() ? -1LL : static_cast<long long>(it->second);
  };
  for (std::size_t i = 0; i < offsets_.size(); ++i) {
    const int o = offsets_[i], s = starts_[i];
    SCOPED_TRACE("the track pressed " + std::to_string(o) + " pixels down, press " +
                 std::to_string(i + 1));
    const long long before = at(watch.firsts, s - 1), thumbBefore = at(watch.thumbs, s - 1);
    // The last frame of this press's share, which is also the frame before the next press.
    const int end = s + kHeld + kAfter - 1;
    const long long after = at(watch.firsts, end), thumbAfter = at(watch.thumbs, end);
    ASSERT_GE(before, 0);
    ASSERT_GE(after, 0);
    // One way only, and toward the pointer.
    std::string seq;
    bool up = false, down = false;
    for (int g = s - 1; g <= end; ++g) {
      seq += std::to_string(at(watch.firsts, g)) + " ";
      // Frame s - 1 is only printed, not compared: before the first press nothing earlier is
      // recorded, and the -1 would pass for a movement.
      if (g >= s) {
        down = down || at(watch.firsts, g) > at(watch.firsts, g - 1);
        up = up || at(watch.firsts, g) < at(watch.firsts, g - 1);
      }
    }
    EXPECT_FALSE(up && down) << "first entries: " << seq;
    if (after > before) {
      EXPECT_GT(o, thumbBefore) << seq;
    }
    if (after < before) {
      EXPECT_LT(o, thumbBefore + bar_.thumb() + 3) << seq;
    }
    // Still for the last held frames and after the release.
    for (int g = s + kHeld - kStill; g <= end; ++g) {
      EXPECT_EQ(at(watch.firsts, g), after) << "frame " << g - s << " of the press: " << seq;
      EXPECT_EQ(at(watch.thumbs, g), thumbAfter) << "frame " << g - s << " of the press";
    }
    // Settled under the pointer, the list where the thumb stands.
    EXPECT_LE(thumbAfter, o);
    EXPECT_GE(thumbAfter + bar_.thumb() + 2, o);
    EXPECT_TRUE(showsAt(after, thumbAfter, bar_.travel(), last))
        << "first entry " << after << " of " << last << " for the thumb at " << thumbAfter << " of "
        << bar_.travel();
  }
}

// Holds the arrows down, down, up, up, the middle two at factor 2 for half the frames. From frame
// 10 with kFrames 20, the first press is at 12, its release at 32, the next rate at 34 and the
// next press at 36.
int ArrowHolds::schedule(FrameSteps& steps, int frame, BarWatch& watch,
                         std::function<void(int)> pace) {
  holds_ = {
      {0, kFrames, 1, 1}, {0, kFrames / 2, 2, 1}, {0, kFrames / 2, 2, -1}, {0, kFrames, 1, -1}};
  int at = frame + 2;
  for (auto& h : holds_) {
    // The new rate from two frames before the press: its frame factor is the clock's.
    alsoAt(steps, at - 2, [pace, f = h.factor] { pace(f); });
    h.start = at;
    if (h.dir > 0)
      bar_.holdArrowDown(steps, at, h.frames);
    else
      bar_.holdArrowUp(steps, at, h.frames);
    at += h.frames + 4;
  }
  // Sets the rate back to 1 for whatever follows the holds.
  alsoAt(steps, at, [pace] { pace(1); });
  watch.watch(steps, frame, at);
  return at + 1;
}

void ArrowHolds::check(const BarWatch& watch, long long last) const {
  // Both downward holds must fit on the bar; if the thumb met the end, the step-by-step count
  // would no longer hold.
  ASSERT_GE(bar_.travel(), 2 * kFrames * bar_.arrowStep(1));
  const auto thumb = [&](int g) {
    const auto it = watch.thumbs.find(g);
    return it == watch.thumbs.end() ? -1 : it->second;
  };
  int expected = thumb(holds_.front().start - 1);
  EXPECT_EQ(expected, 0) << "the thumb starts at the top";
  for (const auto& h : holds_) {
    SCOPED_TRACE("held " + std::to_string(h.frames) + " frames at factor " +
                 std::to_string(h.factor) + (h.dir > 0 ? " down" : " up"));
    const int step = bar_.arrowStep(static_cast<float>(h.factor));
    for (int g = h.start; g < h.start + h.frames; ++g) {
      expected += h.dir * step;
      EXPECT_EQ(thumb(g), expected) << "held frame " << g - h.start;
    }
    // The list stands where the thumb does, in each frame of the hold and after it.
    for (int g = h.start; g < h.start + h.frames + 4; ++g) {
      // The first entry of a frame is held against the thumb of the frame before: the list follows
      // the thumb one frame later.
      const auto it = watch.firsts.find(g);
      ASSERT_NE(it, watch.firsts.end());
      EXPECT_TRUE(showsAt(it->second, thumb(g - 1), bar_.travel(), last))
          << "frame " << g - h.start << ": first entry " << it->second << " of " << last
          << " for the thumb at " << thumb(g - 1) << " of " << bar_.travel();
    }
  }
  // The same time held moved the thumb as far at either rate: back at the top.
  EXPECT_EQ(expected, 0);
  // This needs an arrow step at factor 2 of exactly twice that at factor 1, so the dropped
  // fraction at factor 1 must be under a half: a thumb 24 high would give 4 and 9.
  EXPECT_EQ(thumb(holds_[1].start + holds_[1].frames) - thumb(holds_[1].start - 1),
            kFrames * bar_.arrowStep(1));
}

}  // namespace testutil

#include "platform/pacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A loop of frames on an injected clock: each frame costs its work, then the pacer waits
// (sleeping moves the clock on).
struct Loop {
  int clock = 1000;
  int slept = 0;
  std::vector<int> presented;  // clock readings at each present
  plat::FramePacer pacer{[this] { return clock; },
                         [this](int ms) {
                           clock += ms;
                           slept += ms;
                         }};

  void frame(int workMs) {
    clock += workMs;
    pacer.wait();
    presented.push_back(clock);
  }
  // Frames presented within [from, from + ms).
  int countIn(int from, int ms) const {
    int n = 0;
    for (int t : presented) n += t >= from && t < from + ms;
    return n;
  }
};

TEST(FramePacerTest, FramesPerThreeSecondsFollowTheRate) {
  struct Case {
    int rate, workMs, frames;
    bool sleeps;
  } cases[] = {
      {60, 0, 180, true},    // the swap returns at once: held to the rate
      {60, 5, 180, true},    // a cheap frame
      {60, 16, 180, true},   // nearly a whole period of work
      {60, 25, 120, false},  // slower than the rate: never slowed further
      {30, 1, 90, true},     // another rate
      {0, 0, 180, true},     // no rate given: 60
  };
  for (const Case& c : cases) {
    Loop loop;
    loop.pacer.setRate(c.rate);
    const int start = loop.clock;
    while (loop.clock - start < 3000) loop.frame(c.workMs);
    EXPECT_NEAR(loop.countIn(start, 3000), c.frames, 1) << c.rate << " fps, " << c.workMs << " ms";
    EXPECT_EQ(loop.slept > 0, c.sleeps) << c.rate << " fps, " << c.workMs << " ms";
  }
}

// One long frame (a screen loading its pictures) restarts the rhythm: the frames after it
// come at the rate, not in a burst that makes up for the lost time.
TEST(FramePacerTest, LongFrameRestartsTheRhythm) {
  Loop loop;
  for (int i = 0; i < 10; ++i) loop.frame(0);
  loop.frame(500);
  const int after = loop.clock;
  for (int i = 0; i < 30; ++i) loop.frame(0);
  EXPECT_LE(loop.countIn(after + 1, 100), 6);
  for (std::size_t i = 1; i < loop.presented.size(); ++i)
    EXPECT_GE(loop.presented[i] - loop.presented[i - 1], 16) << "frame " << i;
}

// A clock that jumps back (it wraps, or a test replaces it) does not stall the loop.
TEST(FramePacerTest, ClockJumpingBackDoesNotStall) {
  Loop loop;
  for (int i = 0; i < 5; ++i) loop.frame(0);
  loop.clock -= 100000;
  const int slept = loop.slept;
  loop.frame(0);
  EXPECT_EQ(loop.slept, slept);
  loop.frame(0);
  EXPECT_LE(loop.slept - slept, 17);
}

TEST(FramePacerTest, RestartPresentsTheNextFrameAtOnce) {
  Loop loop;
  loop.frame(0);
  loop.pacer.restart();
  const int slept = loop.slept;
  loop.frame(0);
  EXPECT_EQ(loop.slept, slept);
}

}  // namespace

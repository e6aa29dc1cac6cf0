/*
 * Drives TDeltaTime with a hand-moved clock and checks the motion factor it derives from frame
 * times. The fixture feeds its own counter to the platform clock; frame() advances that counter,
 * ticks the timer and returns the factor, which is elapsed milliseconds divided by 1000 / rate.
 * The first tick measures from 0, so most tests spend one Update() before they measure. The last
 * test covers moveToward, which needs no clock.
 */
#include "foundation/gfx/deltatime.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/clock.h"

namespace {

class DeltaTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setClockSource([this] { return now; });
  }
  // The clock source captures this, so it has to be dropped before the fixture is destroyed.
  void TearDown() override { plat::setClockSource({}); }

  // One frame of a screen loop: tick, then read the factor.
  float frame(TDeltaTime& t, int ms) {
    now += ms;
    t.Update();
    return t.CurrDelta();
  }

  int now = 100000;
};

TEST_F(DeltaTimeTest, FactorFollowsFrameTimeAndCapsAt60Ms) {
  TDeltaTime t;
  t.SetFPS(60);
  t.Update();  // the first tick measures from 0 and is capped
  EXPECT_EQ(t.ElapsedTime, 60);

  // At 60 frames per second the factor is ms * 60 / 1000: 16 ms gives 0.96, and 200 ms is cut to
  // 60 and gives 3.6.
  struct Case {
    int ms;
    int elapsed;
    float factor;
  } cases[] = {
      {16, 16, 0.96f}, {17, 17, 1.02f}, {60, 60, 3.6f}, {200, 60, 3.6f}, {1, 1, 0.06f},
  };
  for (const Case& c : cases) {
    float f = frame(t, c.ms);
    EXPECT_EQ(t.ElapsedTime, c.elapsed) << c.ms;
    EXPECT_NEAR(f, c.factor, 1e-4) << c.ms;
  }
}

TEST_F(DeltaTimeTest, ThirtyFramesPerSecondTarget) {
  TDeltaTime t;
  t.SetFPS(30);
  EXPECT_NEAR(t.dDelta, 33.3333f, 1e-3);
  t.Update();
  EXPECT_NEAR(frame(t, 33), 33 / 33.3333f, 1e-4);
  EXPECT_NEAR(frame(t, 200), 1.8f, 1e-4);
  EXPECT_NEAR(frame(t, 16), 0.48f, 1e-4);
}

TEST_F(DeltaTimeTest, ClockSteppingBackNeverRunsTimeBackwards) {
  TDeltaTime t;
  t.SetFPS(60);
  t.Update();
  frame(t, 16);
  // The step back yields 0, and the timer takes the earlier time as its new base, so the next 16
  // ms count in full.
  float f = frame(t, -500);
  EXPECT_EQ(t.ElapsedTime, 0);
  EXPECT_EQ(f, 0.0f);
  EXPECT_NEAR(frame(t, 16), 0.96f, 1e-4);
}

TEST_F(DeltaTimeTest, FrameRateCountsCompletedSeconds) {
  TDeltaTime t;
  t.SetFPS(60);
  t.Update();  // closes a second at once
  EXPECT_EQ(t.FPS(), 0);
  const int closedAt = now;
  // Frames every 20 ms: those at c+20 .. c+1000 count, c+1020 closes the second.
  while (now < closedAt + 1000) frame(t, 20);
  EXPECT_EQ(t.FPS(), 0);
  frame(t, 20);
  EXPECT_EQ(t.FPS(), 50);
  for (int i = 0; i < 51; ++i) frame(t, 20);
  EXPECT_EQ(t.FPS(), 50);
}

TEST_F(DeltaTimeTest, NoTargetRateGivesNoMotion) {
  TDeltaTime t;
  t.Update();
  EXPECT_EQ(t.CurrDelta(), 0.0f);
}

TEST_F(DeltaTimeTest, CreateSetsRateAndListTracksTimers) {
  // The list is static and may already hold other timers, hence the comparison with its earlier
  // size.
  auto before = TDeltaTime::DeltaTList.size();
  auto t = TDeltaTime::Create(50);
  EXPECT_EQ(t->dFps, 50);
  EXPECT_FLOAT_EQ(t->dDelta, 20);
  EXPECT_EQ(TDeltaTime::DeltaTList.size(), before + 1);
  EXPECT_EQ(TDeltaTime::DeltaTList.back(), t.get());
  t->Destroy();
  EXPECT_EQ(TDeltaTime::DeltaTList.size(), before);
  EXPECT_EQ(std::count(TDeltaTime::DeltaTList.begin(), TDeltaTime::DeltaTList.end(), t.get()), 0);
}

}  // namespace

TEST(MoveTowardTest, StepsTowardTheTargetAndStopsOnIt) {
  struct Case {
    float value, target, step, result;
  } cases[] = {{0, 1, 0.05f, 0.05f}, {1, 0, 0.05f, 0.95f},      {0.98f, 1, 0.05f, 1},
               {0.02f, 0, 0.05f, 0}, {0.5f, 0.5f, 0.05f, 0.5f}, {0.2f, 0.7f, 0, 0.2f}};
  for (const auto& c : cases) {
    float v = c.value;
    moveToward(v, c.target, c.step);
    EXPECT_FLOAT_EQ(v, c.result) << c.value << " -> " << c.target;
  }
}

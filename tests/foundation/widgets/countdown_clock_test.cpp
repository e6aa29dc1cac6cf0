/*
 * Runs a countdown clock on a fake time source and checks its digits and its pace. Set gives the
 * seconds left, and State takes off one when more than 1000 ms have passed since the last count,
 * so the clock moves only when polled. Digits turns the seconds left into frame numbers of the
 * strip, and Stopped turns 1 when a poll finds the time used up or Stop is called.
 */
#include "foundation/widgets/countdown_clock.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "widget_fixture.h"

namespace {

class CountdownClockTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The source reads a member of this fixture, so TearDown must remove it before the fixture
    // goes away.
    plat::setClockSource([this] { return now; });
  }
  void TearDown() override {
    plat::setClockSource({});
    WidgetTest::TearDown();
  }
  std::shared_ptr<TAnimClock> clock() {
    // 220 / 11 gives frames 20 wide.
    return TAnimClock::Create(widgettest::solid(220, 24, 0xFFFFFFFF),
                              CreateDim(0, 0, 0, 0, 0, 1, 1, 0), 11);
  }
  int now = 10000;
};

TEST_F(CountdownClockTest, CutsTheStripIntoEqualFrames) {
  auto c = clock();
  ASSERT_NE(c->image, nullptr);
  EXPECT_EQ(c->image->frameCount(), 11);
  EXPECT_EQ(c->image->width(), 20);
  EXPECT_EQ(c->image->height(), 24);

  EXPECT_EQ(TAnimClock::Create(widgettest::solid(220, 24, 0xFFFFFFFF), nullptr, 0)->image, nullptr);
  auto missing = TAnimClock::Create(std::string("no/digits.png"), nullptr, 11);
  EXPECT_EQ(missing->image, nullptr);
  EXPECT_NO_FATAL_FAILURE(missing->Draw());
}

TEST_F(CountdownClockTest, ShowsMinutesAndSeconds) {
  auto c = clock();
  struct Case {
    int seconds;
    std::array<int, 4> frames;
  } cases[] = {{90, {0, 3, 10, 1}}, {125, {5, 0, 10, 2}}, {0, {0, 0, 10, 0}}, {599, {9, 5, 10, 9}}};
  for (const Case& k : cases) {
    c->Set(k.seconds);
    EXPECT_EQ(c->Digits(), k.frames) << k.seconds;
  }
}

TEST_F(CountdownClockTest, CountsOneSecondPerPollAfterASecondHasPassed) {
  auto c = clock();
  c->Set(3);
  EXPECT_EQ(c->Stopped(), 0);
  std::vector<float> seen;
  for (int step = 0; step < 5; ++step) {
    // The poll at 500 ms is too early; the one at 1001 ms counts.
    now += 500;
    c->State();
    now += 501;
    c->State();
    seen.push_back(c->seconds);
  }
  EXPECT_EQ(seen, (std::vector<float>{2, 1, 0, 0, 0}));
  EXPECT_EQ(c->Stopped(), 1);

  // Not polled for 5 s: one second only, and the next one is timed from this poll.
  c->Set(10);
  now += 5000;
  c->State();
  // A second poll at the same moment takes nothing more off; the other four seconds are not made
  // up.
  c->State();
  EXPECT_EQ(c->seconds, 9);
  now += 1000;
  c->State();
  EXPECT_EQ(c->seconds, 9);  // exactly 1000 ms is not past the end
  now += 1;
  c->State();
  EXPECT_EQ(c->seconds, 8);
}

TEST_F(CountdownClockTest, StopStartAndNegativeTimes) {
  auto c = clock();
  c->Set(30);
  c->Stop();
  EXPECT_EQ(c->Stopped(), 1);
  // Stop also throws away the time left, which is why Start has nothing to resume.
  EXPECT_EQ(c->Digits(), (std::array<int, 4>{0, 0, 10, 0}));
  c->Start();  // the time left is still 0
  now += 2000;
  c->State();
  EXPECT_EQ(c->seconds, 0);

  c->Set(-5);
  EXPECT_EQ(c->Stopped(), 0);  // not clamped until polled
  c->State();
  EXPECT_EQ(c->seconds, 0);
  EXPECT_EQ(c->Stopped(), 1);

  // The base class ignores Set and State and reports itself as not stopped.
  TClock plain;
  EXPECT_EQ(plain.Set(5), 0);
  EXPECT_EQ(plain.State(), 0);
  EXPECT_EQ(plain.Stopped(), 0);
  EXPECT_EQ(plain.seconds, 0);
}

}  // namespace

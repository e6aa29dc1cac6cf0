// Light sparks of a firework burst: every spark lives its whole fade, however many a show
// keeps alive.
#include <gtest/gtest.h>

#include "farm/effects/fajerwerki.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "platform/clock.h"

namespace swiatelko_test {
namespace {

class SparkLifeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setClockSource([this] { return now; });
    delta = 1;
    listaFirekow.clear();
    listaSwiatelek.clear();
  }
  void TearDown() override {
    listaFirekow.clear();
    listaSwiatelek.clear();
    plat::setClockSource(nullptr);
  }
  // One frame as the farm runs it, the clock 16 ms on: the bursts and sparks move, then
  // are drawn.
  void frame() {
    now += 16;
    TFireWork::updateAll();
    TFireWork::drawAll();
  }
  int now = 20000;
};

// A burst of 12: each particle slows from 4.5 by 0.03 a frame and ends at its 50th update
// (4.5 - 50 x 0.03 falls below 3 in single precision), so it trails 7 sparks after each of
// its first 49; a spark waits 50 ms (the 4th frame after its own is the first past it), then
// fades from 0.3 by 0.006 a frame and goes at its 50th update, 53 frames after the one that
// made it.
TEST_F(SparkLifeTest, ABurstOfTwelveKeepsEverySparkForItsWholeFade) {
  for (int tries = 0; listaFirekow.size() != 12 && tries < 1000; ++tries) {
    listaFirekow.clear();
    TFireWork::wygeneruj(400, 300, 1, "NIGDZIE");
  }
  ASSERT_EQ(listaFirekow.size(), 12u);
  struct Row {
    int frame;
    std::size_t sparks;
  };
  // After frame m: 84 for each frame k from 1 to 49 with m - 52 <= k <= m.
  const Row rows[] = {{1, 84},    {2, 168},   {24, 2016}, {25, 2100}, {48, 4032},
                      {49, 4116}, {50, 4116}, {53, 4116}, {54, 4032}, {60, 3528},
                      {100, 168}, {101, 84},  {102, 0},   {110, 0}};
  std::size_t most = 0;
  int m = 0;
  for (const Row& r : rows) {
    while (m < r.frame) {
      frame();
      ++m;
      most = std::max(most, listaSwiatelek.size());
      if (m == 49) {
        EXPECT_EQ(listaFirekow.size(), 12u);
      }
      if (m == 50) {
        EXPECT_TRUE(listaFirekow.empty());
      }
    }
    EXPECT_EQ(listaSwiatelek.size(), r.sparks) << "after frame " << r.frame;
  }
  EXPECT_EQ(most, 4116u);
}

// Two bursts at once keep twice the sparks: nothing gives an older spark up for a newer one.
TEST_F(SparkLifeTest, NoSparkGivesWayToANewerOne) {
  for (int i = 0; i < 6000; ++i) TSwiatelko::dodaj(i, 0, 1, "NIGDZIE");
  ASSERT_EQ(listaSwiatelek.size(), 6000u);
  EXPECT_EQ(listaSwiatelek.front()->x, 0);
  EXPECT_EQ(listaSwiatelek.back()->x, 5999);
  // Through their wait and their fade every one is there; then all go together.
  for (int f = 0; f < 52; ++f) {
    frame();
    ASSERT_EQ(listaSwiatelek.size(), 6000u) << "frame " << f + 1;
  }
  frame();
  EXPECT_TRUE(listaSwiatelek.empty());
}

}  // namespace
}  // namespace swiatelko_test

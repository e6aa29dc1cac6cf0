/*
 * Checks the marker's frame counter without any graphics: start() shows picture 0, a draw advances
 * it, and after picture 5 it returns to -1, which means hidden. Timing comes from the global delta
 * and the marker's own t, which rests at 1.
 */
#include "foundation/route/cel_trasy.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/gfx/deltatime.h"

namespace cel_trasy_test {

namespace {

// Picture numbers seen by successive draws (the marker has no pictures here).
std::vector<int> drawn(TCelTrasy& c, int draws) {
  std::vector<int> out;
  for (int i = 0; i < draws; ++i) {
    // Read before the draw, because drawing advances the counter.
    out.push_back(c.frame);
    c.draw("FARMA");
  }
  return out;
}

class CelTrasyTest : public ::testing::Test {
 protected:
  void SetUp() override { delta = 1; }
  void TearDown() override { delta = 1; }
  TCelTrasy c;
};

TEST_F(CelTrasyTest, StartsHiddenAndStaysSoWhenDrawn) {
  EXPECT_EQ(c.frame, -1);
  EXPECT_FLOAT_EQ(c.t, 1);
  c.draw("FARMA");
  EXPECT_EQ(c.frame, -1);
  EXPECT_FLOAT_EQ(c.t, 1);
}

TEST_F(CelTrasyTest, SixPicturesOnSixDrawnFrames) {
  c.start(500, 300);
  EXPECT_EQ(drawn(c, 8), (std::vector<int>{0, 1, 2, 3, 4, 5, -1, -1}));
  EXPECT_FLOAT_EQ(c.t, 1);
  EXPECT_EQ(c.x, 500);
  EXPECT_EQ(c.y, 300);
}

TEST_F(CelTrasyTest, RestartMovesItBackToTheFirstPicture) {
  c.start(1, 2);
  drawn(c, 3);
  c.start(7, 8);
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(c.x, 7);
  EXPECT_EQ(drawn(c, 7), (std::vector<int>{0, 1, 2, 3, 4, 5, -1}));
}

TEST_F(CelTrasyTest, WithoutTimeItHoldsOnlyWhenStartedFromHidden) {
  delta = 0;
  c.start(1, 2);
  // From hidden, t is exactly 1 and a zero delta adds nothing, so picture 0 stays.
  EXPECT_EQ(drawn(c, 3), (std::vector<int>{0, 0, 0}));
  // Once running, t is above 1 and every update advances.
  delta = 1;
  c.update();
  delta = 0;
  c.start(3, 4);
  // The restart resets the picture but not t, so the marker advances even at delta 0.
  EXPECT_EQ(drawn(c, 3), (std::vector<int>{0, 1, 2}));
}

}  // namespace

}  // namespace cel_trasy_test

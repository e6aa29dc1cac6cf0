/*
 * Feeds simulated mouse events to the platform layer and checks the snapshot that fetchState takes
 * from them. Position, previous position, motion, press counts and held flags stay in the TMouse
 * until the next call. The platform's mouse state is global, so the fixture flushes it around each
 * test and starts with the pointer at (0, 0).
 */
#include "foundation/gfx/mouse.h"

#include <gtest/gtest.h>

#include "platform/input.h"

namespace {

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::flushMouse();
    plat::test::mouseMove(0, 0);
  }
  void TearDown() override { plat::flushMouse(); }
};

TEST_F(MouseTest, MotionIsPreviousMinusCurrent) {
  TMouse m;
  plat::test::mouseMove(100, 50);
  m.fetchState();
  plat::test::mouseMove(90, 60);
  m.fetchState();
  EXPECT_EQ(m.x, 90);
  EXPECT_EQ(m.y, 60);
  EXPECT_EQ(m.xa, 100);
  EXPECT_EQ(m.ya, 50);
  // Moving left from 100 to 90 gives +10, and moving down from 50 to 60 gives -10.
  EXPECT_EQ(m.vx, 10);
  EXPECT_EQ(m.vy, -10);
}

TEST_F(MouseTest, PressesAreCountedOncePerSnapshotAndHoldStays) {
  TMouse m;
  plat::test::mouseButton(1, true);
  plat::test::mouseButton(1, false);
  plat::test::mouseButton(1, true);
  plat::test::mouseButton(2, true);
  m.fetchState();
  EXPECT_EQ(m.leftPressed, 2);
  EXPECT_EQ(m.rightPressed, 1);
  EXPECT_EQ(m.leftHolded, 1);
  EXPECT_EQ(m.rightHolded, 1);
  // No event came since the last snapshot, so the press counts fall to 0 while the held flags wait
  // for a release.
  m.fetchState();
  EXPECT_EQ(m.leftPressed, 0);
  EXPECT_EQ(m.rightPressed, 0);
  EXPECT_EQ(m.leftHolded, 1);
  plat::test::mouseButton(1, false);
  m.fetchState();
  EXPECT_EQ(m.leftHolded, 0);
  EXPECT_EQ(m.rightHolded, 1);
}

TEST_F(MouseTest, ClearZeroesPositionAndPressesOnly) {
  TMouse m;
  plat::test::mouseMove(120, 80);
  plat::test::mouseButton(1, true);
  m.fetchState();
  plat::test::mouseMove(100, 70);
  m.fetchState();
  m.Clear();
  EXPECT_EQ(m.x, 0);
  EXPECT_EQ(m.y, 0);
  EXPECT_EQ(m.leftPressed, 0);
  EXPECT_EQ(m.leftHolded, 1);
  // Still the result of the second snapshot: 120 - 100 = 20.
  EXPECT_EQ(m.vx, 20);
  EXPECT_EQ(m.xa, 120);
  // The next snapshot measures the motion from (0, 0).
  m.fetchState();
  // The pointer itself never left (100, 70), so the motion is 0 - 100 and 0 - 70.
  EXPECT_EQ(m.vx, -100);
  EXPECT_EQ(m.vy, -70);
}

TEST_F(MouseTest, DrawWithoutCursorSetsStateAndDrawsNothing) {
  TMouse m;
  EXPECT_EQ(m.loadCursor("no/such/cursor.png", 3, 4), 0);
  EXPECT_EQ(m.cursor, nullptr);
  EXPECT_EQ(m.Draw(), 0);
}

}  // namespace

#include "foundation/slider/suwak.h"

#include <gtest/gtest.h>

#include "slider_fixture.h"

namespace {

using namespace slidertest;

class SuwakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setUpGlobals();
    s = stworzSuwak(100, 100, 200, 10);
  }
  void TearDown() override { tearDownGlobals(); }
  std::shared_ptr<TSuwak> s;
};

TEST_F(SuwakTest, NewSliderReadsOneAfterItsFirstUpdate) {
  EXPECT_EQ(s->aktywny, 1);
  EXPECT_EQ(s->aktY, 0);
  EXPECT_FLOAT_EQ(s->wybor, 0);
  s->update();
  EXPECT_EQ(s->wybor, 1.0f);
  EXPECT_EQ(s->maxOffset(), 174);
}

TEST_F(SuwakTest, PositionMapsToSteps) {
  // 220 pixels (length plus a thumb) share the 10 steps.
  struct Case {
    int aktY;
    float wybor;
  } cases[] = {{0, 1}, {22, 2}, {11, 1.5f}, {174, 1 + 174 / 22.0f}};
  for (const auto& c : cases) {
    s->aktY = c.aktY;
    s->update();
    EXPECT_FLOAT_EQ(s->wybor, c.wybor) << c.aktY;
  }
  // Even at the bottom the last step is never reached.
  EXPECT_LT(s->wybor, 11);
}

TEST_F(SuwakTest, WheelMovesOneStepPerFrame) {
  struct Case {
    int ilosc, from, dz, to;
  } cases[] = {
      {10, 50, 1, 45},     // step 20 * 0.01 * 22 = 4.4, truncated toward zero
      {10, 50, -3, 54},    // however far it turned
      {10, 2, 1, 0},       // clamped at the top
      {10, 172, -1, 174},  // and at the bottom
      {1000, 50, 1, 49},   // a step under a pixel still moves up one...
      {1000, 50, -1, 50},  // ...but never down
  };
  for (const auto& c : cases) {
    auto w = stworzSuwak(100, 100, 200, c.ilosc);
    w->aktY = c.from;
    plat::test::mouseWheel(c.dz);
    w->update();
    EXPECT_EQ(w->aktY, c.to) << c.ilosc << " " << c.from << " " << c.dz;
    EXPECT_EQ(plat::mouseZ(), 0);
  }
}

TEST_F(SuwakTest, WheelDropsHeldButtonsAndPendingClicks) {
  plat::test::mouseButton(1, true);
  plat::test::mouseWheel(1);
  s->update();
  EXPECT_FALSE(plat::mouseDown(1));
  EXPECT_EQ(plat::mouseHit(1), 0);
}

TEST_F(SuwakTest, DragFollowsThePointerWithinTheTravel) {
  s->suwakKlikniety = 1;
  struct Case {
    int pointerY, aktY;
  } cases[] = {{200, 78}, {122, 0}, {50, 0}, {296, 174}, {1000, 174}};
  for (const auto& c : cases) {
    snapshot(105, c.pointerY, true);
    plat::test::mouseMove(105, c.pointerY);
    s->update();
    EXPECT_EQ(s->aktY, c.aktY) << c.pointerY;
    EXPECT_EQ(s->suwakKlikniety, 1);
  }
  // Released anywhere: this frame still follows, then the drag ends.
  snapshot(600, 200, false);
  plat::test::mouseMove(600, 200);
  s->update();
  EXPECT_EQ(s->aktY, 78);
  EXPECT_EQ(s->suwakKlikniety, 0);
  plat::test::mouseMove(600, 250);
  s->update();
  EXPECT_EQ(s->aktY, 78);
}

TEST_F(SuwakTest, InactiveSliderIgnoresWheelAndDragButStillMaps) {
  TSuwak plain;
  plain.ySuwaka = 200;
  plain.ilosc = 10;
  plain.aktY = 44;
  plain.suwakKlikniety = 1;
  snapshot(105, 250, true);
  plat::test::mouseMove(105, 250);
  plat::test::mouseButton(1, true);
  plat::test::mouseWheel(2);
  plain.update();
  EXPECT_EQ(plain.aktY, 44);
  EXPECT_FLOAT_EQ(plain.wybor, 3);
  EXPECT_TRUE(plat::mouseDown(1));  // not flushed
  // Releasing ends a drag even on an inactive slider.
  snapshot(105, 250, false);
  plain.update();
  EXPECT_EQ(plain.suwakKlikniety, 0);
  plat::flushMouse();
}

TEST_F(SuwakTest, SliderMadeByTheConstructorAloneReadsTheFirstStep) {
  TSuwak plain;
  plain.update();
  EXPECT_EQ(plain.aktywny, 0);
  EXPECT_FLOAT_EQ(plain.wybor, 1);
}

}  // namespace

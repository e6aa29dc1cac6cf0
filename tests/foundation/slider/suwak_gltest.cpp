/*
 * Runs the slider's draw() on a GL surface with the mouse snapshot set by hand, checking both the
 * pixels and the thumb offset aktY. Drawing also handles presses: the arrows and the track move
 * the thumb, and a press on the thumb sets suwakKlikniety. That flag outlives the frame and is
 * cleared by update() once the button is up.
 */
#include <gtest/gtest.h>

#include "foundation/slider/suwak.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "slider_fixture.h"
#include "support/gl_fixture.h"

namespace {

using namespace slidertest;

class SuwakDrawTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    setUpGlobals();
    s = stworzSuwak(100, 100, 200, 10);
  }
  void TearDown() override { tearDownGlobals(); }
  void frame() {
    plat::cls();
    s->draw();
  }
  std::shared_ptr<TSuwak> s;
};

TEST_F(SuwakDrawTest, LayoutOfThePieces) {
  snapshot(0, 0, false);
  // The thumb's top row is 112 + aktY, so it covers rows 162 to 181 here; the probes at 161 and
  // 182 must find the track.
  s->aktY = 50;
  frame();
  struct Probe {
    int x, y;
    std::uint32_t colour;
  } probes[] = {
      {105, 105, kUp},        {110, 111, kTopCap}, {110, 120, kMiddle}, {110, 290, kMiddle},
      {110, 297, kBottomCap}, {105, 305, kDown},   {105, 162, kThumb},  {108, 181, kThumb},
      {105, 161, kMiddle},    {109, 170, kMiddle}, {105, 182, kMiddle},
  };
  for (const auto& p : probes)
    EXPECT_TRUE(near(pixel(p.x, p.y), p.colour))
        << p.x << "," << p.y << " got " << std::hex << pixel(p.x, p.y);
  float sx, sy;
  // Scale is shared drawing state, so a value left behind by the slider would stretch whatever is
  // drawn next.
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sy, 1);
}

TEST_F(SuwakDrawTest, HeldUpArrowAtTheTopStaysAndShowsPressed) {
  snapshot(105, 105, true);
  frame();
  EXPECT_EQ(s->aktY, 0);
  EXPECT_TRUE(near(pixel(105, 105), kUpPressed));
  snapshot(105, 105, false);
  frame();
  EXPECT_TRUE(near(pixel(105, 105), kUp));
}

TEST_F(SuwakDrawTest, HeldDownArrowStopsAtTheEndOfTheTravel) {
  snapshot(105, 305, true);
  frame();
  EXPECT_EQ(s->aktY, 4);  // a fifth of the thumb
  EXPECT_TRUE(near(pixel(105, 305), kDownPressed));
  // Sixty steps of 4 would pass 174, so this also checks the clamp.
  for (int i = 0; i < 60; ++i) s->draw();
  EXPECT_EQ(s->aktY, 174);
  // Up again at delta 2: 8 a frame.
  delta = 2;
  snapshot(105, 105, true);
  s->draw();
  EXPECT_EQ(s->aktY, 166);
}

TEST_F(SuwakDrawTest, HitAreasAreStrict) {
  struct Case {
    int x, y, aktY;
  } cases[] = {
      {100, 305, 0},                 // on the down arrow's left border
      {112, 305, 0},                 // on its right border
      {105, 300, 0},                 // on its top border
      {105, 310, 0}, {106, 305, 4},  // inside
  };
  for (const auto& c : cases) {
    s->aktY = 0;
    snapshot(c.x, c.y, true);
    s->draw();
    EXPECT_EQ(s->aktY, c.aktY) << c.x << "," << c.y;
  }
}

TEST_F(SuwakDrawTest, TrackPressesMoveTowardThePointer) {
  snapshot(105, 250, true);
  s->draw();
  EXPECT_EQ(s->aktY, 6);
  EXPECT_EQ(s->suwakKlikniety, 0);
  s->aktY = 100;
  // At offset 100 the thumb starts at row 212, so row 150 is track above it and the thumb moves up
  // by 6.
  snapshot(105, 150, true);
  s->draw();
  EXPECT_EQ(s->aktY, 94);
}

TEST_F(SuwakDrawTest, ThumbGrabAreaIsTwoRowsHigherThanTheThumb) {
  // Drawn thumb: rows 112 to 131.
  struct Case {
    int y, grabbed;
  } cases[] = {{111, 1}, {129, 1}, {130, 0}, {131, 0}};
  for (const auto& c : cases) {
    // A grab would carry over to the next case, so each case gets a new slider.
    s = stworzSuwak(100, 100, 200, 10);
    snapshot(105, c.y, true);
    frame();
    EXPECT_EQ(s->suwakKlikniety, c.grabbed) << c.y;
    EXPECT_TRUE(near(pixel(105, 120), c.grabbed ? kThumbHeld : kThumb)) << c.y;
  }
}

TEST_F(SuwakDrawTest, DragShowsTheHeldThumbUntilReleased) {
  s->suwakKlikniety = 1;
  // The pointer is far from the slider: the held picture depends on the flag, not on hovering.
  snapshot(600, 500, true);
  frame();
  EXPECT_TRUE(near(pixel(105, 120), kThumbHeld));
  snapshot(600, 500, false);
  // This update still follows the platform pointer, which the fixture left at (0, 0), so the thumb
  // stays at offset 0 under the probe.
  s->update();
  frame();
  EXPECT_TRUE(near(pixel(105, 120), kThumb));
}

TEST_F(SuwakDrawTest, InactiveSliderDrawsNormalPicturesAndIgnoresTheMouse) {
  // Unlike stworzSuwak(), the bare constructor leaves aktywny at 0, so presses on an arrow or the
  // thumb have no effect.
  TSuwak plain;
  plain.x = 100;
  plain.y = 100;
  plain.ySuwaka = 200;
  snapshot(105, 105, true);
  plat::cls();
  plain.draw();
  EXPECT_EQ(plain.aktY, 0);
  EXPECT_TRUE(near(pixel(105, 105), kUp));
  plain.aktY = 50;
  snapshot(105, 305, true);
  plain.draw();
  EXPECT_EQ(plain.aktY, 50);
  snapshot(105, 170, true);
  plain.draw();
  EXPECT_EQ(plain.suwakKlikniety, 0);
}

}  // namespace

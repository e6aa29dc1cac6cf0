/*
 * Draws floating texts through the real graphics layer and reads the pixels back to check where
 * they land. The texts live in global lists, so the fixture empties these around each test, makes
 * a fresh farma for the view offset and drops the image font a draw may leave set. Tests add a
 * text, adjust its fields, call drawAll and measure the lit box.
 */
#include <gtest/gtest.h>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/text/floating_text.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace {

class FloatingTextDrawTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    listaLTekstow.clear();
    listaTeksciorow.clear();
    farma = std::make_shared<TFarma>();
    delta = 1;
  }
  void TearDown() override {
    listaLTekstow.clear();
    listaTeksciorow.clear();
    farma.reset();
    plat::setImageFont(nullptr);
  }
  // Bounding box of the lit pixels in a region.
  static bool litBox(int x0, int y0, int w, int h, int& l, int& t, int& r, int& b) {
    auto pm = plat::grabPixmap(x0, y0, w, h);
    // An inverted box that the first lit pixel replaces on all four sides; r still at -1 means
    // nothing was lit.
    l = t = 1 << 30;
    r = b = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((pm->readPixel(x, y) & 0xFFFFFF) != 0) {
          l = std::min(l, x0 + x);
          r = std::max(r, x0 + x);
          t = std::min(t, y0 + y);
          b = std::max(b, y0 + y);
        }
    return r >= 0;
  }
};

TEST_F(FloatingTextDrawTest, TextHangsCentredFromItsMapPointInTheFarmView) {
  farma->ox = 1;
  farma->osx = 22;  // view origin x 150
  farma->osy = 10;
  // On screen the centre is 350 - 150 = 200 and the top is 110 - 10 = 100.
  TLecacyTekst::dodajTekst("MMMM", 350, 110, 1, 1, 255, 255, 255, -50, nullptr, nullptr, 0);
  // Set after creation, because a null font argument leaves fontt equal to fontTytul.
  listaLTekstow.front()->fontt = nullptr;  // the built-in font
  TLecacyTekst::drawAll();
  plat::setImageFont(nullptr);
  const int w = plat::textWidth("MMMM");
  int l, t, r, b;
  ASSERT_TRUE(litBox(100, 50, 200, 150, l, t, r, b));
  // r is the last lit column, not one past it, hence the + 1.
  EXPECT_NEAR((l + r + 1) / 2.0, 200, 1.5);
  EXPECT_GE(l, 200 - w / 2 - 1);
  EXPECT_GE(t, 100);
  EXPECT_LE(t, 100 + plat::textHeight() / 2);
  // The state is back to the defaults, the font stays the text's.
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1);
}

TEST_F(FloatingTextDrawTest, ImageReplacesTheTextAndScreenModeIgnoresTheView) {
  farma->ox = 3;
  auto pm = plat::createPixmap(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pm->writePixel(x, y, 0xFF00FF00u);
  auto img = plat::loadImage(*pm, 0);
  TLecacyTekst::dodajTekst("WWWWWWWWWW", 40, 40, 1, 1, 255, 255, 255, 50, nullptr, img, 2);
  TLecacyTekst::drawAll();
  int l, t, r, b;
  ASSERT_TRUE(litBox(0, 0, 300, 120, l, t, r, b));
  // The 8-pixel image covers 40 to 47 from its top left corner; ten letters would be wider, and a
  // view offset would move it.
  EXPECT_EQ(l, 40);
  EXPECT_EQ(t, 40);
  EXPECT_EQ(r, 47);
  EXPECT_EQ(b, 47);
  EXPECT_TRUE(near(pixel(43, 43), 0x00FF00));
}

TEST_F(FloatingTextDrawTest, BigTextIsCentredAtItsScale) {
  TTekscior::dodajTekst("HH", 400, 300, 255, 255, 255, nullptr);
  // Scale and target are equal and delta is 0, so the size cannot drift.
  listaTeksciorow.front()->s = 2;
  listaTeksciorow.front()->ds = 2;
  delta = 0;
  TTekscior::drawAll();
  plat::setScale(1, 1);
  plat::setAlpha(1);
  int l, t, r, b;
  ASSERT_TRUE(litBox(300, 200, 200, 200, l, t, r, b));
  EXPECT_NEAR((l + r + 1) / 2.0, 400, 2.5);
  EXPECT_NEAR((t + b + 1) / 2.0, 300, plat::textHeight() / 2.0 + 2);
  EXPECT_GT(r - l, plat::textWidth("HH"));
}

}  // namespace

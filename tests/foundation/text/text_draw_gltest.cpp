/*
 * Draws wrapped text with the real font and checks the lit pixels: which rows the lines occupy,
 * and that the caller's colour is used and kept. Expected positions come from the measured text
 * height, so they follow the font.
 */
#include <gtest/gtest.h>

#include "foundation/text/text_draw.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace {

class TextDrawTest : public GLTest {
 protected:
  // First and last lit rows in a band of columns.
  static void litRows(int x0, int w, int& top, int& bottom) {
    auto pm = plat::grabPixmap(x0, 0, w, 200);
    top = 1 << 30;
    bottom = -1;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < w; ++x)
        if ((pm->readPixel(x, y) & 0xFFFFFF) != 0) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
  }
};

TEST_F(TextDrawTest, WordTooWideForTheFirstLineIsDrawnOneLineLower) {
  const int h = plat::textHeight();
  // No word fits in 10 pixels, so the first line stays empty and the word takes the row from 20 +
  // h to 20 + 2h.
  wyswietlTekst("WWWWWWWW", 10, 20, 10, 0);
  int top, bottom;
  litRows(0, 300, top, bottom);
  // With nothing lit, top is 1 << 30 and would pass the next check by itself.
  ASSERT_GE(bottom, 0);
  EXPECT_GE(top, 20 + h);
  EXPECT_LT(bottom, 20 + 2 * h);
}

TEST_F(TextDrawTest, DrawsInTheCallersStateAndLeavesIt) {
  plat::setColor(255, 0, 0);
  plat::setScale(1, 1);
  wyswietlTekst("HHHH HHHH", 10, 20, 400, 0);
  auto pm = plat::grabPixmap(0, 0, 300, 100);
  bool red = false, other = false;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x) {
      const std::uint32_t c = pm->readPixel(x, y) & 0xFFFFFF;
      if (c == 0) continue;
      // Green and blue must be zero; darker reds at letter edges still count as red.
      if ((c & 0x00FFFF) == 0)
        red = true;
      else
        other = true;
    }
  EXPECT_TRUE(red);
  EXPECT_FALSE(other);
  int r, g, b;
  plat::getColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
}

TEST_F(TextDrawTest, ScaledTextStepsLinesByTheZoom) {
  const int h = plat::textHeight();
  const int w = plat::textWidth("II ");
  plat::setScale(2, 2);
  // Room for one word per line at zoom 2.
  wyswietlSkalowanyTekst("II II", 10, 0, 2 * w + 1, 2);
  plat::setScale(1, 1);
  int top, bottom;
  litRows(0, 200, top, bottom);
  ASSERT_GE(bottom, 0);
  // The second line starts at 2h and is 2h tall at this zoom, so its pixels end between 2h and 4h.
  EXPECT_GT(bottom, 2 * h);
  EXPECT_LT(bottom, 4 * h);
}

}  // namespace

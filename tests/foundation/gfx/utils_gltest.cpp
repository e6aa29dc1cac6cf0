/*
 * Draws shadowed text at each alignment and finds it again by its colour in the grabbed picture.
 */
#include <algorithm>

#include "foundation/gfx/utils.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace {

class ShadowedTextTest : public GLTest {};

// Columns (picture x) where the text's own colour shows.
std::pair<int, int> redSpan(int x0, int y0, int w, int h) {
  auto shot = plat::grabPixmap(x0, y0, w, h);
  // These start values survive if no pure red is found, so hi = -1 tells the caller that the text
  // is absent.
  int lo = 1 << 20, hi = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((shot->readPixel(x, y) & 0xFFFFFF) == 0xFF0000) {
        lo = std::min(lo, x0 + x);
        hi = std::max(hi, x0 + x);
      }
  return {lo, hi};
}

TEST_F(ShadowedTextTest, AlignmentShiftsByTheTextWidth) {
  plat::setBlend(plat::kBlendSolid);
  const std::string text = "HHHH";
  const int w = plat::textWidth(text);
  const int h = plat::textHeight(text);
  struct Case {
    int align, left;
  } cases[] = {{0, 400}, {1, 400 - w / 2}, {2, 400 - w}};
  // On a grey background the black shadow can be told from empty pixels.
  plat::setClsColor(64, 64, 64);
  for (const Case& c : cases) {
    plat::cls();
    DrawShadowedText(text, 400, 200, nullptr, c.align, 255, 0, 0);
    auto [lo, hi] = redSpan(300, 195, 200, h + 10);
    ASSERT_GE(hi, 0) << c.align;
    EXPECT_GE(lo, c.left) << c.align;
    // A glyph may start slightly inside its cell, hence three columns of slack.
    EXPECT_LE(lo, c.left + 3) << c.align;
    EXPECT_LT(hi, c.left + w) << c.align;
    // The dark shadow lies one pixel down and right of the text.
    EXPECT_TRUE(near(pixel(hi + 1, 200 + h / 2 + 1), 0x000000)) << c.align;
    int r, g, b;
    plat::getColor(r, g, b);
    // Only 255 in each channel adds up to 765, so the draw colour is white again.
    EXPECT_EQ(r + g + b, 3 * 255);
  }
  plat::setClsColor(0, 0, 0);
}

}  // namespace

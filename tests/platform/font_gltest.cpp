/*
 * Draws text in an OpenGL window and checks the pixels read back, either one by one or as the
 * bounding box that litBox builds. The fixture puts colour, alpha, scale, rotation and viewport
 * into a known state before a test body runs, so a test sets only what it varies. One font is
 * loaded and measured during static initialisation, and a later test draws with it once the window
 * exists.
 */
#include <filesystem>
#include <memory>
#include <string>

#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace font_gltest {

using plat::ImageFont;

namespace {

// Constant-initialised, so the path is already set when loadEarly runs during dynamic
// initialisation.
const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::shared_ptr<ImageFont> loadEarly() {
  auto f = plat::loadImageFont(kSans, 20, plat::kFontSmooth);
  // Measure too, so glyphs exist before any OpenGL context does.
  if (f) plat::textWidth(f.get(), "Early");
  return f;
}
// Loaded during static start-up, before any test opens the window.
const std::shared_ptr<ImageFont> gEarlyFont = loadEarly();

// Bounds are inclusive: x1 and y1 are the last lit column and row, so they compare with `<`
// against a position plus a size. The starting values lose to the first lit pixel in each min and
// max.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  int count = 0;
  std::uint32_t maxR = 0, maxG = 0, maxB = 0;
  bool empty() const { return count == 0; }
};

// Lit (non-black) pixels of the picture in [x0, x1) x [y0, y1), read in one grab.
Box litBox(int x0, int y0, int x1, int y1) {
  Box b;
  auto pm = plat::grabPixmap(x0, y0, x1 - x0, y1 - y0);
  if (!pm) return b;
  for (int y = 0; y < pm->height(); ++y)
    for (int x = 0; x < pm->width(); ++x) {
      // The mask drops the top byte, so opaque black counts as unlit and `p >> 16` below is red
      // alone.
      std::uint32_t p = pm->readPixel(x, y) & 0xFFFFFF;
      if (p == 0) continue;
      ++b.count;
      b.x0 = std::min(b.x0, x0 + x);
      b.y0 = std::min(b.y0, y0 + y);
      b.x1 = std::max(b.x1, x0 + x);
      b.y1 = std::max(b.y1, y0 + y);
      b.maxR = std::max(b.maxR, p >> 16);
      b.maxG = std::max(b.maxG, (p >> 8) & 255);
      b.maxB = std::max(b.maxB, p & 255);
    }
  return b;
}

class FontGLTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before any drawing state is touched.
    if (HasFatalFailure()) return;
    if (!std::filesystem::exists(kSans)) GTEST_SKIP() << "needs fonts-dejavu-core";
    plat::setBlend(plat::kBlendAlpha);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    plat::setScale(1, 1);
    plat::setRotation(0);
    plat::setViewport(0, 0, kWidth, kHeight);
  }
  void TearDown() override {
    plat::setImageFont(nullptr);
    plat::setColor(255, 255, 255);
    plat::setScale(1, 1);
    plat::setRotation(0);
  }
};

TEST_F(FontGLTest, DrawnTextStaysInsideItsMeasuredBox) {
  struct Case {
    const char* name;
    std::shared_ptr<ImageFont> font;
    float sx, sy;
  };
  const Case cases[] = {
      {"builtin", nullptr, 1, 1},
      {"smooth 16", plat::loadImageFont(kSans, 16, plat::kFontSmooth), 1, 1},
      {"nearest 30", plat::loadImageFont(kSans, 30, 0), 1, 1},
      {"builtin scaled", nullptr, 2, 3},
      {"smooth scaled", plat::loadImageFont(kSans, 16, plat::kFontSmooth), 2, 1.5f},
  };
  const std::string text = "Hg|j_Wy\xC5\xBB";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::cls();
    plat::setImageFont(c.font);
    plat::setScale(c.sx, c.sy);
    const int x = 100, y = 50;
    plat::drawText(text, x, y);
    // Measured sizes ignore the scale, so the test multiplies it in. For "builtin scaled", 8
    // characters of 8 by 16 pixels give w = 128 and h = 48, so ink must stay below x = 228 and y =
    // 98.
    const float w = plat::textWidth(text) * c.sx, h = plat::textHeight(text) * c.sy;
    Box b = litBox(0, 0, kWidth, 300);
    // An empty box would pass the four containment checks below, as its minimum is huge and its
    // maximum is -1.
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.x0, x);
    EXPECT_GE(b.y0, y);
    EXPECT_LT(b.x1, x + w);
    EXPECT_LT(b.y1, y + h);
    // The text fills its box: it starts near the left, spans most of the width, and reaches
    // from the upper third down into the descenders.
    EXPECT_LT(b.x0, x + 4 * c.sx);
    EXPECT_GT(b.x1, x + w * 0.8f);
    EXPECT_LT(b.y0, y + h / 3);
    EXPECT_GT(b.y1, y + h * 2 / 3);
  }
}

TEST_F(FontGLTest, BuiltInGlyphLandsOnExactPixels) {
  // Built-in 'H': stems in glyph columns 1 and 5 from row 4 to 12, bar on row 8.
  plat::drawText("H", 10, 20);
  // Drawn at (10, 20), column 1 of row 4 is pixel (11, 24) and column 5 of row 12 is (15, 32). The
  // black pixels lie between the stems, one row above, one row below and one column to the left.
  EXPECT_EQ(pixel(11, 24), 0xFFFFFFu);
  EXPECT_EQ(pixel(15, 32), 0xFFFFFFu);
  EXPECT_EQ(pixel(13, 28), 0xFFFFFFu);
  EXPECT_EQ(pixel(13, 24), 0x000000u);
  EXPECT_EQ(pixel(11, 23), 0x000000u);
  EXPECT_EQ(pixel(11, 33), 0x000000u);
  EXPECT_EQ(pixel(10, 28), 0x000000u);
}

TEST_F(FontGLTest, ColourAndAlphaTintTheText) {
  struct Case {
    int r, g, b;
    float alpha;
    std::uint32_t maxR, maxG, maxB;  // brightest channel values expected
  };
  // Over black, half alpha gives 255 * 0.5 = 127.5, hence 128 with a tolerance of 2. Peak values
  // are compared because smoothed edge pixels are dimmer than the colour.
  const Case cases[] = {
      {255, 0, 0, 1, 255, 0, 0},
      {0, 255, 0, 1, 0, 255, 0},
      {40, 80, 255, 1, 40, 80, 255},
      {255, 255, 255, 0.5f, 128, 128, 128},
  };
  plat::setImageFont(plat::loadImageFont(kSans, 24, plat::kFontSmooth));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b << " a" << c.alpha);
    plat::cls();
    plat::setColor(c.r, c.g, c.b);
    plat::setAlpha(c.alpha);
    plat::drawText("Wool", 200, 200);
    Box b = litBox(180, 180, 400, 260);
    ASSERT_FALSE(b.empty());
    EXPECT_NEAR(int(b.maxR), int(c.maxR), 2);
    EXPECT_NEAR(int(b.maxG), int(c.maxG), 2);
    EXPECT_NEAR(int(b.maxB), int(c.maxB), 2);
  }
  // TearDown does not reset alpha.
  plat::setAlpha(1);
}

TEST_F(FontGLTest, FontLoadedBeforeTheWindowDraws) {
  // Must be fatal: a null font selects the built-in one, which could draw the word and hide a
  // failed load.
  ASSERT_NE(gEarlyFont, nullptr);
  plat::setImageFont(gEarlyFont);
  plat::drawText("Early", 300, 300);
  Box b = litBox(280, 280, 500, 360);
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.x0, 300);
  EXPECT_LT(b.x1, 300 + plat::textWidth("Early"));
  EXPECT_EQ(b.maxR, 255u);
}

TEST_F(FontGLTest, RotatedTextTurnsAsOnePiece) {
  // A quarter turn clockwise runs the line downwards, to the left of the start point.
  plat::setRotation(90);
  plat::drawText("HHHH", 400, 100);
  Box b = litBox(300, 50, 500, 200);
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.x0, 400 - 16);
  EXPECT_LE(b.x1, 400);
  EXPECT_GE(b.y0, 100);
  EXPECT_LT(b.y1, 100 + 32);
  // With the line turned as a whole, ink runs from about 101 to 129, a span of 28. Glyphs turned
  // singly but still laid out sideways would span only about 4.
  EXPECT_GT(b.y1 - b.y0, 3 * 8);
}

}  // namespace

}  // namespace font_gltest

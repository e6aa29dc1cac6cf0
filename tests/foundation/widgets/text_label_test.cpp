/*
 * Checks how labels and memos measure, where a memo puts its letters, and which global drawing
 * state they leave. The kind of object in the font slot picks the path: a bitmap font measures by
 * its own letters, an image font by the platform's text functions. A label without a font also
 * uses the platform's measures, whereas a memo without one lays out nothing. Layout returns the
 * letters' positions, so wrapping is tested without reading pixels.
 */
#include "foundation/widgets/text_label.h"

#include <gtest/gtest.h>

#include "foundation/widgets/bitmap_font.h"
#include "platform/font.h"
#include "widget_fixture.h"

namespace {

// A bitmap font of band height 10 whose letters "a", "b", "c" are 4, 6 and 8 wide.
std::shared_ptr<TFont> abcFont() {
  auto pm = plat::createPixmap(40, 10);
  int x = 0;
  for (int w : {4, 6, 8}) {
    // One pixel in the top row marks a column as used. x then skips a blank column that parts the
    // letters: "a" fills 0 to 3, "b" 5 to 10 and "c" 12 to 19.
    for (int c = x; c < x + w; ++c) pm->writePixel(c, 0, 0xFFFFFFFF);
    x += w + 1;
  }
  return CreateFont(pm, "abc", 10);
}

class TextLabelTest : public widgettest::WidgetTest {};

// The origin and offsets go into the caller's rectangle, so a rectangle shared by two labels would
// carry the values of the last one made.
TEST_F(TextLabelTest, CreateTextWritesOriginAndOffsetsIntoTheRectangle) {
  auto dim = CreateDim(5, 6, 0, 0, 0, 1, 1, 0);
  auto t = CreateText("hi", dim, nullptr, 0.5f, 1, 4, 2);
  EXPECT_EQ(t->dim, dim);
  EXPECT_EQ(dim->origin, 1);
  EXPECT_EQ(dim->xoffset, 4);
  EXPECT_EQ(dim->yoffset, 2);
  EXPECT_FLOAT_EQ(t->alpha, 0.5f);
  EXPECT_EQ(t->color->r, 255);
  EXPECT_EQ(t->visible, 1);

  // Without a rectangle there is nowhere to store the offsets, and Draw has to cope with the null.
  auto bare = TText::Create("x", nullptr, nullptr, 1, 1, 4, 2);
  EXPECT_EQ(bare->dim, nullptr);
  EXPECT_NO_FATAL_FAILURE(bare->Draw());
}

TEST_F(TextLabelTest, MeasuresByTheKindOfFont) {
  auto f = abcFont();
  auto bitmap = CreateText("abca", CreateDim(0, 0, 0, 0, 0, 1, 1, 0), f, 1, 0, 0, 0);
  // The blank columns between the letters do not count, so "abca" is 22 wide.
  EXPECT_FLOAT_EQ(bitmap->width(), 4 + 6 + 8 + 4);
  EXPECT_FLOAT_EQ(bitmap->height(), 10);

  auto image = CreateText("abca", CreateDim(0, 0, 0, 0, 0, 1, 1, 0), nullptr, 1, 0, 0, 0);
  EXPECT_FLOAT_EQ(image->width(), float(plat::textWidth("abca")));
  EXPECT_FLOAT_EQ(image->height(), float(plat::textHeight("abca")));

  // A font slot holding something that is no font measures 0.
  auto other = CreateText("abca", CreateDim(0, 0, 0, 0, 0, 1, 1, 0),
                          CreateDim(0, 0, 0, 0, 0, 1, 1, 0), 1, 0, 0, 0);
  EXPECT_EQ(other->width(), 0);
  EXPECT_EQ(other->height(), 0);
}

TEST_F(TextLabelTest, DrawLeavesTheStateItsKindPromises) {
  // Image font: alpha restored, colour white, scale 1.
  auto t = CreateText("abc", CreateDim(0, 0, 0, 0, 0, 2, 2, 0), nullptr, 0.4f, 0, 0, 0);
  t->color = TColor::Create(0x00102030);
  // This differs from the label's own 0.4 and from 1, so a restored alpha can be told from one
  // left over or reset.
  plat::setAlpha(0.7f);
  plat::setColor(1, 2, 3);
  plat::setScale(3, 3);
  t->Draw();
  int r, g, b;
  float sx, sy;
  plat::getColor(r, g, b);
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.7f);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_FLOAT_EQ(sx, 1);

  // Bitmap font: colour untouched, letters restore alpha and scale.
  auto bt = CreateText("abc", CreateDim(0, 0, 0, 0, 0, 2, 2, 0), abcFont(), 0.4f, 0, 0, 0);
  plat::setColor(1, 2, 3);
  plat::setScale(3, 3);
  bt->Draw();
  plat::getColor(r, g, b);
  plat::getScale(sx, sy);
  EXPECT_EQ(r, 1);
  // The caller's scale of 3 is back, not the rectangle's 2 and not a reset to 1.
  EXPECT_FLOAT_EQ(sx, 3);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.7f);

  // Hidden: nothing changes.
  t->visible = 0;
  plat::setColor(1, 2, 3);
  t->Draw();
  plat::getColor(r, g, b);
  EXPECT_EQ(r, 1);
}

// The box starts at (100, 50) and rows are 10 high. In the "wraps" case the right edge is 112: "a"
// and "b" end at 110, "c" would end at 118 and moves to the next row, the second "a" ends exactly
// at 112 and stays, and the last "b" moves down again.
TEST_F(TextLabelTest, MemoWrapsCharacterByCharacterAtTheRightEdge) {
  auto f = abcFont();
  struct Case {
    const char* name;
    std::string text;
    float width;
    int wordwrap;
    std::vector<std::pair<int, int>> at;
  } cases[] = {
      // 4 + 6 = 10 fits exactly in a box 10 wide; the strict test moves only what goes past.
      {"fits to the edge", "ab", 10, 1, {{100, 50}, {104, 50}}},
      {"wraps", "abcab", 12, 1, {{100, 50}, {104, 50}, {100, 60}, {108, 60}, {100, 70}}},
      // Narrower than a letter: the first line stays empty.
      {"too narrow", "ab", 2, 1, {{100, 60}, {100, 70}}},
      {"no wrap", "abc", 5, 0, {{100, 50}, {104, 50}, {110, 50}}},
      {"only 1 wraps", "abc", 5, 2, {{100, 50}, {104, 50}, {110, 50}}},
  };
  for (const Case& c : cases) {
    auto m = CreateMemo(f, c.text, CreateDim(100, 50, c.width, 30, 0, 1, 1, 0), c.wordwrap, 1);
    std::vector<std::pair<int, int>> got;
    for (const auto& g : m->Layout()) got.push_back({g.x, g.y});
    EXPECT_EQ(got, c.at) << c.name;
  }
}

TEST_F(TextLabelTest, MemoWithImageFontWrapsAtTheWholeTextsLineHeight) {
  // Only an image font object takes this path; a memo without one draws nothing.
  auto font = plat::loadImageFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12);
  if (!font) GTEST_SKIP() << "no TrueType font on this machine";
  // The platform measures with the current image font, so it has to be set before the expected
  // sizes are taken.
  plat::setImageFont(font);
  const int wA = plat::textWidth("A"), h = plat::textHeight("AAA");
  // The box is two letters wide, so the third "A" starts a new row, one text height lower.
  auto m = CreateMemo(font, "AAA", CreateDim(0, 0, float(2 * wA), 10, 0, 1, 1, 0), 1, 1);
  auto g = m->Layout();
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[1].x, wA);
  EXPECT_EQ(g[2].x, 0);
  EXPECT_EQ(g[2].y, h);
  // The image font is global; it is cleared so that later tests do not measure or draw with it.
  plat::setImageFont(nullptr);
}

TEST_F(TextLabelTest, MemoWithoutFontDrawsNothing) {
  auto m = CreateMemo(nullptr, "abc", CreateDim(0, 0, 10, 10, 0, 1, 1, 0), 1, 1);
  EXPECT_TRUE(m->Layout().empty());
  // An alpha other than 1, to show that Draw neither sets nor resets it.
  plat::setAlpha(0.25f);
  m->Draw();
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.25f);
  EXPECT_EQ(m->State(), 0);
}

}  // namespace

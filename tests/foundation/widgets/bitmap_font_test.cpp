/*
 * Paints strips of ink in memory, has CreateFont cut them into letters and checks the name, size
 * and pixels of the result. A strip is read in bands as tall as the font size, top to bottom, and
 * a run of columns holding ink takes the next character of the given text. A blank half as wide as
 * the band is tall comes last, and lookups without a match land on it. Measuring and drawing text
 * work from these letters, and drawing writes the position and alpha into the letters themselves.
 */
#include "foundation/widgets/bitmap_font.h"

#include <gtest/gtest.h>

#include "foundation/widgets/text_label.h"
#include "widget_fixture.h"

namespace {

// Paints ink (opaque white) into columns [x0, x1] of rows [y0, y1].
void ink(plat::Pixmap& pm, int x0, int x1, int y0, int y1, std::uint32_t argb = 0xFFFFFFFF) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) pm.writePixel(x, y, argb);
}

class BitmapFontTest : public widgettest::WidgetTest {};

TEST_F(BitmapFontTest, CutsLettersAtInklessColumnsAndAddsTheBlank) {
  auto pm = plat::createPixmap(64, 16);
  // Columns 2..6 make a letter 5 wide although only row 3 has ink, 9..14 make one 6 wide, and the
  // blank is 16 / 2 = 8.
  ink(*pm, 2, 6, 3, 3);
  ink(*pm, 9, 14, 0, 15);
  pm->writePixel(10, 5, 0xFF123456);  // colour is kept as it is
  auto f = CreateFont(pm, "AB", 16);
  ASSERT_EQ(f->letters.size(), 3u);
  struct Want {
    std::string text;
    float w;
    int imgW;
  } want[] = {{"A", 5, 5}, {"B", 6, 6}, {" ", 8, 8}};
  for (int i = 0; i < 3; ++i) {
    const auto& l = f->letters[i];
    EXPECT_EQ(l->text, want[i].text);
    EXPECT_EQ(l->dim->width, want[i].w);
    EXPECT_EQ(l->dim->height, 16);
    ASSERT_NE(l->image, nullptr);
    EXPECT_EQ(l->image->width(), want[i].imgW);
    EXPECT_EQ(l->image->height(), 16);
  }
  // Column 1 of B is column 10 of the strip, since B starts at column 9.
  EXPECT_EQ(f->letters[1]->image->frame(0).readPixel(1, 5), 0xFF123456u);
  EXPECT_EQ(f->letters[0]->image->frame(0).readPixel(0, 0), 0u);
  EXPECT_EQ(f->letters[2]->image->frame(0).readPixel(3, 3), 0u);
  EXPECT_EQ(f->Size, 16);
}

TEST_F(BitmapFontTest, ReadsWholeBandsOnlyAndAlphaDecidesInk) {
  auto pm = plat::createPixmap(20, 40);
  ink(*pm, 1, 2, 0, 15);             // band 0
  ink(*pm, 4, 4, 5, 5, 0x00FF0000);  // coloured but fully transparent: no ink
  ink(*pm, 6, 6, 7, 7, 0x01000000);  // alpha 1: ink
  ink(*pm, 3, 7, 20, 20);            // band 1
  // 40 / 16 leaves two whole bands, so rows 32..39 are left over and only three of the six names
  // are used.
  ink(*pm, 10, 15, 34, 39);          // below the last whole band: never read
  auto f = CreateFont(pm, "abcdef", 16);
  ASSERT_EQ(f->letters.size(), 4u);
  EXPECT_EQ(f->letters[0]->text, "a");
  EXPECT_EQ(f->letters[0]->dim->width, 2);
  EXPECT_EQ(f->letters[1]->text, "b");
  EXPECT_EQ(f->letters[1]->dim->width, 1);
  EXPECT_EQ(f->letters[2]->text, "c");
  EXPECT_EQ(f->letters[2]->dim->width, 5);
  EXPECT_EQ(f->letters[2]->image->frame(0).readPixel(0, 4), 0xFFFFFFFFu);  // row 20 of band 1
  EXPECT_EQ(f->letters[3]->text, " ");
}

TEST_F(BitmapFontTest, LetterTouchingTheRightEdgeEndsThere) {
  // Band 0 ends in ink and band 1 starts with ink: two letters, not one of negative width.
  auto pm = plat::createPixmap(10, 20);
  ink(*pm, 7, 9, 0, 9);
  ink(*pm, 0, 1, 10, 19);
  auto f = CreateFont(pm, "xy", 10);
  ASSERT_EQ(f->letters.size(), 3u);
  EXPECT_EQ(f->letters[0]->text, "x");
  EXPECT_EQ(f->letters[0]->dim->width, 3);
  EXPECT_EQ(f->letters[1]->text, "y");
  EXPECT_EQ(f->letters[1]->dim->width, 2);
}

TEST_F(BitmapFontTest, LettersAreNamedByCharacter) {
  auto pm = plat::createPixmap(20, 8);
  ink(*pm, 1, 2, 0, 7);
  ink(*pm, 5, 9, 0, 7);
  // The first character takes two bytes in UTF-8, so naming letters by byte would give the second
  // shape a wrong name.
  auto f = CreateFont(pm, "żB", 8);
  EXPECT_EQ(f->GetLetter("ż"), f->letters[0]);
  EXPECT_EQ(f->GetLetter("B"), f->letters[1]);
  EXPECT_EQ(bitmapTextWidth(*f, "żBż"), 2 + 5 + 2);
}

TEST_F(BitmapFontTest, GetLetterFallsBackToTheLastBlank) {
  auto pm = plat::createPixmap(20, 8);
  ink(*pm, 1, 2, 0, 7);
  ink(*pm, 5, 9, 0, 7);
  auto f = CreateFont(pm, "A ", 8);  // the strip has a letter of its own for the space
  ASSERT_EQ(f->letters.size(), 3u);
  // Two letters are now named by a space: an exact match gives the first, a failed lookup the
  // last.
  EXPECT_EQ(f->GetLetter(" "), f->letters[1]);
  EXPECT_EQ(f->GetLetter("a"), f->letters[2]);  // case-sensitive: the generated blank
  EXPECT_EQ(f->GetLetter("Q"), f->letters[2]);
  EXPECT_EQ(f->letters[2]->dim->width, 4);

  // Without letters there is no blank to fall back on, so the answer is null.
  TFont bare;
  EXPECT_EQ(bare.GetLetter("A"), nullptr);
}

TEST_F(BitmapFontTest, BlankHalfAWideBandMeasuresExactlyButAdvancesTruncated) {
  auto pm = plat::createPixmap(10, 15);
  ink(*pm, 1, 4, 0, 14);
  auto f = CreateFont(pm, "A", 15);
  EXPECT_FLOAT_EQ(f->letters.back()->dim->width, 7.5f);
  EXPECT_FLOAT_EQ(bitmapTextWidth(*f, " A"), 11.5f);
  drawBitmapText(*f, " A", 10, 20, 0.5f, 1, 1);
  // The blank measures 7.5 but moves the pen by 7, so A lands at 10 + 7 = 17.
  EXPECT_EQ(f->letters[0]->dim->x, 17);  // pen 7, not 7.5
  EXPECT_EQ(f->letters[0]->dim->y, 20);
  EXPECT_FLOAT_EQ(f->letters[0]->alpha, 0.5f);
}

TEST_F(BitmapFontTest, UnloadableStripGivesOnlyTheBlank) {
  auto f = CreateFont(std::string("no/strip.png"), "AB", 16);
  ASSERT_EQ(f->letters.size(), 1u);
  EXPECT_EQ(f->letters[0]->text, " ");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "Image does not exists: no/strip.png");
}

TEST_F(BitmapFontTest, LetterDrawRestoresAlphaAndScaleAndLeavesColour) {
  auto pm = plat::createPixmap(10, 8);
  ink(*pm, 1, 4, 0, 7);
  auto f = CreateFont(pm, "A", 8);
  plat::setAlpha(0.3f);
  plat::setScale(2, 3);
  plat::setColor(10, 20, 30);
  auto l = f->letters[0];
  l->alpha = 0.9f;
  l->dim->scalex = 4;
  l->Draw();
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.3f);
  EXPECT_FLOAT_EQ(sx, 2);
  EXPECT_FLOAT_EQ(sy, 3);
  int r, g, b;
  plat::getColor(r, g, b);
  EXPECT_EQ(r, 10);
  // As an int this colour is negative; its top byte must still come back as 128, not as -128.
  EXPECT_EQ(TFont().alpha(int(0x80FF0000u)), 0x80);
}

}  // namespace

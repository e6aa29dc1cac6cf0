/*
 * Draws panels from nine pieces of different colours and probes pixels to see which piece landed
 * where. SetUp writes the pieces as PNG files and has TPanel::setup load them into the shared
 * TPanel::pGFX, which the panels then draw from; TearDown empties it again. The frame lies 20
 * pixels outside the content area on every side, and the edges and centre are scaled to fit
 * between the corners.
 */
#include <gtest/gtest.h>

#include "foundation/panel/panel.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace {

// Each of the nine pieces in its own colour, corners 20 x 20, edges and centre 12 wide
// and 326 tall.
const std::uint32_t kColours[9] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFFFFFF,
                                   0x00FFFF, 0xFF00FF, 0x808000, 0x008080};

class PanelDrawTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    ASSERT_TRUE(plat::createDirs(dir.file("gfx/gui")));
    const char* names[9] = {"lg", "g", "pg", "l", "s", "p", "ld", "d", "pd"};
    for (int i = 0; i < 9; ++i) {
      // Pieces run row by row: i = 5 is column 2, row 1, the right edge, 20 wide and 326 tall.
      const int col = i % 3, row = i / 3;
      const int w = col == 1 ? 12 : 20;
      const int h = row == 1 ? 326 : 20;
      auto pm = plat::createPixmap(w, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pm->writePixel(x, y, 0xFF000000u | kColours[i]);
      ASSERT_TRUE(
          plat::savePixmapPNG(*pm, dir.file(std::string("gfx/gui/okno_") + names[i] + ".png")));
    }
    old = plat::currentDir();
    // The pieces are found by relative path, so the temporary directory has to be current while
    // setup runs. The old one is put back straight after.
    ASSERT_TRUE(plat::changeDir(dir.path()));
    TPanel::setup();
    plat::changeDir(old);
  }
  void TearDown() override { TPanel::pGFX = {}; }

  testutil::TempDir dir;
  std::string old;
};

TEST_F(PanelDrawTest, PiecesLandAroundTheContentArea) {
  // Content 120 x 163 (half the centre image's height) at (100, 100).
  auto p = stworzPanel(100, 100, 120, 163, 0, 0, 1, 1);
  p->draw();
  // One probe for each piece. For example (235, 180) lies in the right column, x 220 to 239, and
  // the middle row, y 100 to 262, so it must show piece 5.
  struct Probe {
    int x, y, piece;
  } probes[] = {
      {85, 85, 0},   {160, 85, 1}, {235, 85, 2},  {85, 180, 3},  {160, 180, 4},
      {235, 180, 5}, {85, 270, 6}, {160, 270, 7}, {235, 270, 8},
  };
  for (const auto& pr : probes)
    EXPECT_TRUE(near(pixel(pr.x, pr.y), kColours[pr.piece]))
        << pr.x << "," << pr.y << " got " << std::hex << pixel(pr.x, pr.y);
  // Edges of the frame: 20 + 120 + 20 wide from x 80, 20 + 163 + 20 tall from y 80.
  EXPECT_TRUE(near(pixel(79, 150), 0x000000));
  EXPECT_TRUE(near(pixel(239, 150), kColours[5]));
  EXPECT_TRUE(near(pixel(240, 150), 0x000000));
  EXPECT_TRUE(near(pixel(150, 282), kColours[7]));
  EXPECT_TRUE(near(pixel(150, 284), 0x000000));
  // The centre is drawn at 120 / 12 = 10 by 163 / 326 = 0.5, and that scale must not leak to the
  // caller.
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1);
  EXPECT_FLOAT_EQ(sy, 1);
}

TEST_F(PanelDrawTest, InvisiblePanelDrawsNothingAndKeepsTheState) {
  auto p = stworzPanel(100, 100, 120, 100, 0, 0, 0, 1);
  // Values other than 1, so that a hidden panel which still reset the state would be noticed.
  plat::setAlpha(0.3f);
  plat::setScale(2, 2);
  p->draw();
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 2);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.3f);
  plat::setScale(1, 1);
  EXPECT_TRUE(near(pixel(160, 150), 0x000000));
}

TEST_F(PanelDrawTest, OwnAlphaChoosesBetweenOpaqueAndTheCallersAlpha) {
  plat::setBlend(plat::kBlendAlpha);
  plat::setAlpha(0.3f);
  stworzPanel(100, 100, 120, 100, 0, 0, 1, 0)->draw();
  // White at 0.3 over black is 255 * 0.3, about 0x4D. With ownAlpha 0 the caller's alpha applies
  // and is left as it was.
  EXPECT_TRUE(near(pixel(160, 150), 0x4D4D4D, 3));
  EXPECT_TRUE(near(pixel(85, 85), 0x4D0000, 3));
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.3f);

  plat::cls();
  stworzPanel(100, 100, 120, 100, 0, 0, 1, 1)->draw();
  // The alpha of 0.3 is still set here, but ownAlpha 1 overrides it and leaves 1 behind.
  EXPECT_TRUE(near(pixel(160, 150), 0xFFFFFF));
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1);
}

TEST_F(PanelDrawTest, OneOffPanelTruncatesItsSize) {
  // 250.9 wide: the right column starts at 20 + 20 + 250.
  rysujPanel(20, 20, 250.9f, 100, 0, 0, 1);
  // The width is cut to 250, so the content covers x 20 to 269 and the right edge 270 to 289.
  // Rounding up to 251 would move both by one pixel.
  EXPECT_TRUE(near(pixel(269, 50), 0xFFFFFF));
  EXPECT_TRUE(near(pixel(270, 50), kColours[5]));
  EXPECT_TRUE(near(pixel(289, 50), kColours[5]));
  EXPECT_TRUE(near(pixel(290, 50), 0x000000));
}

TEST_F(PanelDrawTest, CentredOneOffPanelSitsMidScreen) {
  // Half the size is taken from the middle of the 800 x 600 screen: 400 - 100 = 300 and 300 - 50 =
  // 250.
  rysujPanelCentred(200, 100, 1);
  // Content area 300..500 x 250..350.
  EXPECT_TRUE(near(pixel(299, 300), kColours[3]));
  EXPECT_TRUE(near(pixel(300, 300), 0xFFFFFF));
  EXPECT_TRUE(near(pixel(499, 300), 0xFFFFFF));
  EXPECT_TRUE(near(pixel(500, 300), kColours[5]));
}

}  // namespace

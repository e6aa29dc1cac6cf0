/*
 * Draws the mouse into a GL window and reads pixels back to see where its images and hint land.
 * The fixture writes plain white squares as the arrow and can images into a temporary folder and
 * makes that folder current before loading, so a pixel's colour tells image from background and
 * shows tinting.
 */
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace {

class MouseDrawTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    // Saved before the folder changes, so that TearDown can leave the temporary folder before dir
    // is destroyed.
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::createDirs(dir.file("gfx/gui")));
    square("gfx/gui/kursor.png", 6);
    square("gfx/gui/konewa.png", 10);
    ASSERT_TRUE(plat::changeDir(dir.path()));
    m.loadCursor("", 0, 0);
    m.x = 200;
    m.y = 200;
  }
  void TearDown() override { plat::changeDir(oldDir); }

  void square(const std::string& rel, int size) {
    auto pm = plat::createPixmap(size, size, plat::PixFormat::RGB888);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) pm->writePixel(x, y, 0xFFFFFFFFu);
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file(rel)));
  }

  testutil::TempDir dir;
  std::string oldDir;
  TKucykiMouse m;
};

// The 6 pixel square starts at the pointer, so it covers 200 to 205 on both axes and leaves 199
// and 207 black.
TEST_F(MouseDrawTest, ArrowHangsFromThePointer) {
  ASSERT_NE(m.normalCursor, nullptr);
  EXPECT_EQ(m.cursor, m.normalCursor);
  m.Draw();
  EXPECT_TRUE(near(pixel(201, 201), 0xFFFFFF));
  EXPECT_TRUE(near(pixel(205, 205), 0xFFFFFF));
  EXPECT_TRUE(near(pixel(199, 199), 0x000000));
  EXPECT_TRUE(near(pixel(207, 207), 0x000000));
}

TEST_F(MouseDrawTest, CanIsRedWhereItCannotBeUsed) {
  m.konewkaMouse();
  m.moznaKozystac = 0;
  m.Draw();
  // Handle (14, -9): the can's corner lands at (186, 209).
  EXPECT_TRUE(near(pixel(190, 213), 0xFF0000));
  EXPECT_TRUE(near(pixel(184, 213), 0x000000));
  // The red tint must not leak into later drawing: the current colour has to be back at white, 3 *
  // 255.
  int r, g, b;
  plat::getColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);

  plat::cls();
  m.moznaKozystac = 1;
  m.Draw();
  EXPECT_TRUE(near(pixel(190, 213), 0xFFFFFF));
}

TEST_F(MouseDrawTest, HintIsCentredOnItsAnchorWithADarkOutline) {
  m.tekst = "Hint";
  m.xt = 400;
  m.yt = 100;
  // Keeps the arrow, which is white too, out of the grabbed area around the hint.
  m.x = 700;
  m.y = 500;
  // On a grey background, pure black can come from the outline alone.
  plat::setClsColor(64, 64, 64);
  plat::cls();
  m.Draw();
  plat::setClsColor(0, 0, 0);
  plat::setImageFont(nullptr);
  const int w = plat::textWidth("Hint");
  const int h = plat::textHeight("Hint");
  const int x0 = 400 - w / 2;
  auto shot = plat::grabPixmap(x0 - 6, 100 - 3, w + 12, h + 6);
  ASSERT_NE(shot, nullptr);
  // Both start outside the picture; whiteRight still at -1 means that no white pixel was found.
  int whiteLeft = 1 << 20, whiteRight = -1, black = 0;
  for (int y = 0; y < shot->height(); ++y)
    for (int x = 0; x < shot->width(); ++x) {
      std::uint32_t c = shot->readPixel(x, y) & 0xFFFFFF;
      if (c == 0xFFFFFF) {
        whiteLeft = std::min(whiteLeft, x);
        whiteRight = std::max(whiteRight, x);
      }
      if (c == 0) ++black;
    }
  EXPECT_GT(black, 0);
  ASSERT_GE(whiteRight, 0) << "no hint drawn";
  EXPECT_GE(whiteLeft + x0 - 6, x0);
  EXPECT_LT(whiteRight + x0 - 6, x0 + w);
}

}  // namespace

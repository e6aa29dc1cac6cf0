/*
 * Draws the route marker on a real GL surface and reads pixels back to see which picture appears
 * and where. Picture i has its own grey, so one probe tells both frame and position. The place
 * passed to draw() selects the view origin taken off the marker's position: the farm's or the
 * current park map's, both read from globals that the fixture creates anew.
 */
#include <gtest/gtest.h>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/route/cel_trasy.h"
#include "park/park.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace {

class CelTrasyDrawTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    delta = 1;
    mouse = std::make_shared<TKucykiMouse>();
    // Picture i: a 10 x 10 square of grey level 40 * (i + 1), handle at its centre.
    for (int i = 0; i < 6; ++i) {
      auto pm = plat::createPixmap(10, 10);
      const std::uint32_t v = 40u * (i + 1);
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) pm->writePixel(x, y, 0xFF000000u | v << 16 | v << 8 | v);
      mouse->anim[1][i] = plat::loadImage(*pm, 0);
      mouse->anim[1][i]->midHandle();
    }
    farma = std::make_shared<TFarma>();
    park = std::make_shared<TPark>();
  }
  void TearDown() override {
    mouse.reset();
    farma.reset();
    park.reset();
  }
  static std::uint32_t grey(int i) {
    const std::uint32_t v = 40u * (i + 1);
    return v << 16 | v << 8 | v;
  }
};

TEST_F(CelTrasyDrawTest, FirstPictureCentredInTheFarmView) {
  farma->ox = 1;  // view origin (128, 0)
  TCelTrasy c;
  c.start(500, 300);
  c.draw("FARMA");
  EXPECT_TRUE(near(pixel(372, 300), grey(0)));
  // The origin moves x to 500 - 128 = 372. A centred 10-pixel square then covers columns 367 to
  // 376 and rows 295 to 304, so 366 and 377 stay black.
  EXPECT_TRUE(near(pixel(367, 295), grey(0)));
  EXPECT_TRUE(near(pixel(376, 304), grey(0)));
  EXPECT_TRUE(near(pixel(366, 300), 0x000000));
  EXPECT_TRUE(near(pixel(377, 300), 0x000000));

  plat::cls();
  c.draw("FARMA");
  EXPECT_TRUE(near(pixel(372, 300), grey(1)));
}

TEST_F(CelTrasyDrawTest, PlaceChoosesTheView) {
  auto map = std::make_shared<TMapaParku>();
  map->osx = 100;
  map->oy = 1;
  park->mapa = {std::make_shared<TMapaParku>(), map};
  // Selects the second map, whose origin puts the marker at (300 - 100, 200 - 128) = (200, 72).
  park->numer = 1;
  TCelTrasy c;
  c.start(300, 200);
  c.draw("PARK");
  EXPECT_TRUE(near(pixel(200, 72), grey(0)));

  // An unknown place draws at the screen's corner.
  plat::cls();
  c.draw("farma");
  // The unmatched draw still uses up a frame, hence the second grey.
  EXPECT_TRUE(near(pixel(2, 2), grey(1)));
  EXPECT_TRUE(near(pixel(200, 72), 0x000000));
}

}  // namespace

// Rain on the picture: each drop a line of its own velocity's length in farm-world
// pixels less the farm view's offset, and the drawing state left white and opaque.
#include <gtest/gtest.h>

#include "farm/farma.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "support/gl_fixture.h"
#include "world/deszcz.h"

namespace {

class RainPictureTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    farma = std::make_shared<TFarma>();
    listaKropli.clear();
    listaRozpryskow.clear();
  }
  void TearDown() override {
    listaKropli.clear();
    listaRozpryskow.clear();
    farma.reset();
    GLTest::TearDown();
  }
};

TEST_F(RainPictureTest, DropsAreDrawnWhereTheFarmViewShowsThemAndLeaveWhiteOpaque) {
  farma->ox = 1;
  farma->osx = 22;
  farma->oy = 0;
  farma->osy = 30;
  auto drop = std::make_shared<TKropla>();
  drop->x = 250;
  drop->y = 110;
  drop->vx = 4.5f;
  drop->vy = 3.5f;
  drop->b = 1;
  drop->kr = 150;
  drop->kg = 150;
  drop->kb = 230;
  listaKropli.push_back(drop);
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(10, 20, 30);
  plat::setAlpha(0.5f);
  plat::cls();
  TKropla::drawAll();
  // The view starts at (150, 30): the streak runs from (100, 80) down to the right.
  EXPECT_EQ(pixel(100, 80), 0x9696E6u);
  EXPECT_TRUE(anyPixel(103, 82, 2, 2, 0x9696E6u));
  EXPECT_EQ(pixel(250, 110), 0u);
  int r, g, b;
  plat::getColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 255);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1);
}

}  // namespace

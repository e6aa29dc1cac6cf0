/*
 * Draws sparks into a GL window and reads pixels back to check stacking, fading, motion and scale.
 * The sparks live in a list shared by the whole program, so the fixture empties it before and
 * after each test.
 */
#include "foundation/gfx/sparks.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace {

class SparksPictureTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    TSpark::destroyAll();
    auto pm = plat::createPixmap(8, 8, plat::PixFormat::RGB888);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) pm->writePixel(x, y, 0xFFFFFFFFu);
    white = plat::loadImage(*pm, plat::kFiltered | plat::kMipmapped);
    ASSERT_NE(white, nullptr);
  }
  void TearDown() override { TSpark::destroyAll(); }

  std::shared_ptr<plat::Image> white;
};

TEST_F(SparksPictureTest, OlderSparksLieOnTopOfNewerOnes) {
  TSpark::Create(white, 100, 100, 1, 20, 255, 0, 0, 0, 0);
  // Covers x 104 to 111 and so overlaps the first spark, at 100 to 107, in columns 104 to 107.
  TSpark::Create(white, 104, 100, 1, 20, 0, 255, 0, 0, 0);
  plat::setBlend(plat::kBlendSolid);
  TSpark::UpdateAll();
  EXPECT_TRUE(near(pixel(106, 103), 0xFF0000));  // overlap: the first spark went last
  EXPECT_TRUE(near(pixel(110, 103), 0x00FF00));
  EXPECT_TRUE(near(pixel(101, 103), 0xFF0000));
}

TEST_F(SparksPictureTest, AdditiveSparkFadesAndMoves) {
  auto s = TSpark::Create(white, 200, 200, 1, 10, 255, 255, 255, 1, 1);
  s->setVelocity(20, 0);
  TSpark::UpdateAll();
  // Drawn at (220, 200) with alpha 0.8 over black.
  EXPECT_TRUE(near(pixel(223, 203), 0xCCCCCC, 3));
  EXPECT_TRUE(near(pixel(203, 203), 0x000000));
  TSpark::UpdateAll();
  // The second step puts it at x 240 with alpha 0.7, and 255 * 0.7 is about 0xB3.
  EXPECT_TRUE(near(pixel(243, 203), 0xB3B3B3, 3));
}

TEST_F(SparksPictureTest, ScaleShrinksTheImage) {
  TSpark::Create(white, 300, 300, 0.5f, 5, 255, 255, 255, 2, 0);
  TSpark::UpdateAll();
  EXPECT_FALSE(near(pixel(301, 301), 0x000000));
  // At half scale the 8 pixel image ends at 303, so 306 stays black; unscaled it would reach 307.
  EXPECT_TRUE(near(pixel(306, 306), 0x000000));
}

}  // namespace

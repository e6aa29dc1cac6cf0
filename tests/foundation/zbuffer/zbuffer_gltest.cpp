/*
 * Draws small solid images through a TZBuffer in a GL test window and reads single pixels back to
 * see which image ended up where. A test queues items on one layer with addImage or addObject, may
 * sort that layer, then calls drawLayer, which draws the items in list order and leaves the layer
 * empty. Later items cover earlier ones, so the colour where two images overlap tells the order.
 * Drawing state such as colour, alpha and scale lives in the platform layer and passes from item
 * to item, which several tests rely on.
 */
#include <gtest/gtest.h>

#include "foundation/zbuffer/zbuffer.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"

namespace zbuffer_gltest {

namespace {

// A solid image of `frames` frames of w x h, frame i in colours[i].
std::shared_ptr<plat::Image> solid(int w, int h, std::initializer_list<std::uint32_t> colours) {
  // The frames lie side by side in one strip, so frame f starts at column f * w: with w = 10,
  // frame 1 fills columns 10 to 19.
  auto pm = plat::createPixmap(w * static_cast<int>(colours.size()), h);
  int f = 0;
  for (std::uint32_t c : colours) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(f * w + x, y, 0xFF000000u | c);
    ++f;
  }
  return plat::loadAnimImage(*pm, w, h, 0, static_cast<int>(colours.size()), 0);
}

class ZBufferDrawTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    q.setup(7);
    plat::setBlend(plat::kBlendAlpha);
  }
  TZBuffer q;
};

// Every value is moved off its default first, so the checks hold only if drawLayer resets the
// state even with nothing queued.
TEST_F(ZBufferDrawTest, EmptyLayerOnlySetsTheDefaultState) {
  plat::setAlpha(0.3f);
  plat::setScale(2, 2);
  plat::setRotation(10);
  plat::setColor(1, 2, 3);
  q.drawLayer(0, 1);
  float sx, sy;
  plat::getScale(sx, sy);
  int r, g, b;
  plat::getColor(r, g, b);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1);
  EXPECT_FLOAT_EQ(sx, 1);
  EXPECT_FLOAT_EQ(sy, 1);
  EXPECT_FLOAT_EQ(plat::getRotation(), 0);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_EQ(plat::getBlend(), plat::kBlendAlpha);
  EXPECT_TRUE(near(pixel(5, 5), 0x000000));
}

TEST_F(ZBufferDrawTest, UnsortedLayerDrawsInQueueOrderAndEmpties) {
  auto red = solid(10, 10, {0xFF0000});
  auto green = solid(10, 10, {0x00FF00});
  // The green one sorts first but, unsorted, is drawn last and so on top.
  q.addImage(1, red, 0, 20, 20, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  // This one covers rows 0 to 9 only and never reaches pixel (25, 25).
  q.addImage(1, green, 0, 20, 0, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  q.addImage(1, green, 0, 20, 20, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  q.drawLayer(1, 1);
  EXPECT_TRUE(near(pixel(25, 25), 0x00FF00));
  EXPECT_TRUE(q.layers[1]->empty());

  plat::cls();
  q.addImage(1, red, 0, 20, 20, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  // One row higher means a depth key 800 smaller, so sorting moves green ahead of red. Its rows 19
  // to 28 still cover the probed pixel.
  q.addImage(1, green, 0, 20, 19, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  q.sortLayer(1);
  q.drawLayer(1, 1);
  // Sorted, the lower (red) image comes last and covers the overlap.
  EXPECT_TRUE(near(pixel(25, 25), 0xFF0000));
}

TEST_F(ZBufferDrawTest, FrameMinusOneDrawsFrameZero) {
  auto two = solid(10, 10, {0x0000FF, 0xFFFF00});
  q.addImage(0, two, 0, 0, 0, 0, 1, 255, 255, 255, 0, 1, 1, -1);
  q.addImage(0, two, 0, 40, 0, 0, 1, 255, 255, 255, 0, 1, 1, 1);
  q.drawLayer(0, 1);
  EXPECT_TRUE(near(pixel(5, 5), 0x0000FF));
  EXPECT_TRUE(near(pixel(45, 5), 0xFFFF00));
}

TEST_F(ZBufferDrawTest, FlaggedStateCarriesOverToUnflaggedItems) {
  auto white = solid(10, 10, {0xFFFFFF});
  // The sixth argument, 1, makes the item set its own colour, alpha, rotation and scale. Red at
  // half alpha over black gives about 0x80, hence the tolerance of 3.
  q.addImage(0, white, 0, 0, 0, 1, 0.5f, 255, 0, 0, 0, 1, 1, 0);
  q.addImage(0, white, 0, 40, 0, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  q.drawLayer(0, 1);
  EXPECT_TRUE(near(pixel(5, 5), 0x800000, 3));
  // Drawn in the red, half-transparent state the first item left.
  EXPECT_TRUE(near(pixel(45, 5), 0x800000, 3));
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.5f);
}

TEST_F(ZBufferDrawTest, FlaggedScaleApplies) {
  auto white = solid(10, 10, {0xFFFFFF});
  // Doubled, the 10 x 10 image reaches pixel 19, so 15 is inside only if the scale was applied and
  // 25 stays outside.
  q.addImage(3, white, 0, 0, 0, 1, 1, 255, 255, 255, 0, 2, 2, 0);
  q.drawLayer(3, 1);
  EXPECT_TRUE(near(pixel(15, 15), 0xFFFFFF));
  EXPECT_TRUE(near(pixel(25, 25), 0x000000));
}

TEST_F(ZBufferDrawTest, PonyItemsAreSkipped) {
  auto white = solid(10, 10, {0xFFFFFF});
  q.addObject(0, nullptr, 0, 0, 0);
  q.addImage(0, white, 0, 30, 0, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  q.drawLayer(0, 1);
  EXPECT_TRUE(near(pixel(35, 5), 0xFFFFFF));
  EXPECT_TRUE(q.layers[0]->empty());
}

}  // namespace

}  // namespace zbuffer_gltest

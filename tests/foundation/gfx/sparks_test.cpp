/*
 * Checks the life of sparks through the shared SparkList and the draw state that UpdateAll leaves
 * in the platform layer. Create puts a spark at the front of the list; UpdateAll walks it from
 * front to back, moving and fading each spark, and drops those whose life has run out. The sparks
 * carry null images, so alpha, blend, scale and colour are read back instead of pixels. The list
 * is global, which is why the fixture empties it on both sides of a test.
 */
#include "foundation/gfx/sparks.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/draw2d.h"
#include "platform/random.h"
#include "support/alloc_count.h"

namespace {

class SparksTest : public ::testing::Test {
 protected:
  void SetUp() override { TSpark::destroyAll(); }
  void TearDown() override { TSpark::destroyAll(); }
};

TEST_F(SparksTest, FadesFromPointEightAndDiesAfterItsLife) {
  auto s = TSpark::Create(nullptr, 10, 20, 0.75f, 10, 255, 200, 100, 1, 0);
  s->setVelocity(2, -1);
  std::vector<float> alphas;
  for (int i = 0; i < 10; ++i) {
    // Checked before each update, so the spark must still be listed when its tenth step begins.
    ASSERT_EQ(TSpark::allDestroyed(), 0) << i;
    TSpark::UpdateAll();
    alphas.push_back(plat::getAlpha());
  }
  // With a life of 10 the alpha drops by 0.1 a step from 0.8 and is held at 0: the tenth value
  // would otherwise be -0.1.
  const float want[] = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, 0.0f};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(alphas[i], want[i], 1e-5) << i;
  EXPECT_EQ(TSpark::allDestroyed(), 1);
  // Ten steps of (2, -1) from (10, 20). The handle s keeps the spark readable after it has left
  // the list.
  EXPECT_FLOAT_EQ(s->x, 30);
  EXPECT_FLOAT_EQ(s->y, 10);
  EXPECT_EQ(plat::getBlend(), plat::kBlendLight);
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 0.75f);
  int r, g, b;
  plat::getColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 200);
  EXPECT_EQ(b, 100);
}

TEST_F(SparksTest, LifeOfOneIsDrawnOnce) {
  TSpark::Create(nullptr, 0, 0, 1, 1, 255, 255, 255, 2, 1);
  TSpark::UpdateAll();
  EXPECT_NEAR(plat::getAlpha(), 0.8f, 1e-6);
  // Blend argument 2 selects kBlendAlpha, where 1 selects kBlendLight.
  EXPECT_EQ(plat::getBlend(), plat::kBlendAlpha);
  EXPECT_EQ(TSpark::allDestroyed(), 1);
}

TEST_F(SparksTest, NewestFirstAndBlendZeroKeepsTheLastBlend) {
  auto a = TSpark::Create(nullptr, 0, 0, 1, 5, 10, 10, 10, 1, 0);
  auto b = TSpark::Create(nullptr, 0, 0, 1, 5, 20, 20, 20, 0, 0);
  ASSERT_EQ(SparkList.size(), 2u);
  EXPECT_EQ(SparkList.front(), b);
  EXPECT_EQ(SparkList.back(), a);
  plat::setBlend(plat::kBlendShade);
  TSpark::UpdateAll();
  // b went first and kept the caller's blend; a went last with its own.
  int r, g, bl;
  plat::getColor(r, g, bl);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(plat::getBlend(), plat::kBlendLight);
}

TEST_F(SparksTest, DestroyRemovesOneAndDestroyAllEmpties) {
  auto a = TSpark::Create(nullptr, 0, 0, 1, 50, 0, 0, 0, 1, 0);
  auto b = TSpark::Create(nullptr, 0, 0, 1, 50, 0, 0, 0, 1, 0);
  EXPECT_EQ(a->gdzie, 0);
  EXPECT_FLOAT_EQ(a->lifetime, 50);
  a->Destroy();
  ASSERT_EQ(SparkList.size(), 1u);
  EXPECT_EQ(SparkList.front(), b);
  TSpark::destroyAll();
  EXPECT_EQ(TSpark::allDestroyed(), 1);
}

// Three sparks shed a frame, as three item flights do: once the list has held as many as
// can live at once, no frame allocates. A spark still held when it dies is not reused.
TEST_F(SparksTest, WarmFramesAllocateNothing) {
  if (!testutil::counting()) GTEST_SKIP() << "the sanitizer's allocator is not counted";
  plat::seedRandom(5);
  auto frame = [](int life) {
    for (int i = 0; i < 3; ++i)
      TSpark::Create(nullptr, plat::randInt(0, 800), plat::randInt(0, 600), 0.75f, life, 100,
                     80, 80, 1, 1)
          ->setVelocity(0.1f, 0.5f);
    TSpark::UpdateAll();
  };
  // With a life of 2 it dies early in the warm-up while this handle still holds it.
  auto held = TSpark::Create(nullptr, 7, 9, 1, 2, 0, 0, 0, 1, 0);
  // Three sparks a frame living 120 steps level off at 360 within a frame. The measured frames use
  // lives of at most 120, so they never need more than that.
  for (int i = 0; i < 200; ++i) frame(120);
  const long before = testutil::allocations();
  for (int i = 0; i < 300; ++i) frame(plat::randInt(20, 120));
  EXPECT_EQ(testutil::allocations() - before, 0);
  EXPECT_GT(SparkList.size(), 100u);
  EXPECT_FLOAT_EQ(held->life, 0);
  // A reused spark would have taken a new position and life from a later Create.
  EXPECT_FLOAT_EQ(held->x, 7);
  for (const auto& s : SparkList) EXPECT_NE(s, held);
}

TEST_F(SparksTest, ImageSlotsOutsideTheTableAreIgnored) {
  for (int slot : {-1, 5, 100}) EXPECT_EQ(loadSparkImage(slot, "gfx/particle/1.png"), 0);
  loadSparkImage(0, "no/such/particle.png");
  // A failed load leaves the slot null.
  EXPECT_EQ(sparkImages[0], nullptr);
}

}  // namespace

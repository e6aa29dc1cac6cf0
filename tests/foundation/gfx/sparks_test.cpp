#include "foundation/gfx/sparks.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/draw2d.h"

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
    ASSERT_EQ(TSpark::allDestroyed(), 0) << i;
    TSpark::UpdateAll();
    alphas.push_back(plat::getAlpha());
  }
  const float want[] = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, 0.0f};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(alphas[i], want[i], 1e-5) << i;
  EXPECT_EQ(TSpark::allDestroyed(), 1);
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

TEST_F(SparksTest, ImageSlotsOutsideTheTableAreIgnored) {
  for (int slot : {-1, 5, 100}) EXPECT_EQ(loadSparkImage(slot, "gfx/particle/1.png"), 0);
  loadSparkImage(0, "no/such/particle.png");
  EXPECT_EQ(sparkImages[0], nullptr);
}

}  // namespace

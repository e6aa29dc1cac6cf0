#include "foundation/zbuffer/zbuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/image.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"

namespace {

std::shared_ptr<plat::Image> imageWithHandle(float hx) {
  auto img = plat::loadImage(*plat::createPixmap(12, 4));
  img->setHandle(hx, 0);
  return img;
}

std::vector<int> keys(const ZLayer& layer) {
  std::vector<int> out;
  for (const auto& it : layer) out.push_back(it.z);
  return out;
}

TEST(ZBufferTest, SetupMakesTheLayersAndASecondSetupEmptiesThem) {
  TZBuffer q;
  for (const auto& l : q.layers) EXPECT_EQ(l, nullptr);
  q.setup(7);
  EXPECT_EQ(q.ileWarstw, 7);
  for (int i = 0; i < 7; ++i) {
    ASSERT_NE(q.layers[i], nullptr) << i;
    EXPECT_TRUE(q.layers[i]->empty());
  }
  for (int i = 7; i < 10; ++i) EXPECT_EQ(q.layers[i], nullptr) << i;

  q.addObject(3, nullptr, 1, 1, 0);
  q.addObject(6, nullptr, 1, 1, 0);
  q.setup(7);
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(q.layers[i]->empty()) << i;
}

TEST(ZBufferTest, ImageDepthKeys) {
  struct Case {
    int sortRow, x, y, z;
  } cases[] = {
      {0, 10, 0, 16},      // own row
      {-1, 10, 0, 816},    // sorts as if on row 1
      {-1, 10, -1, -784},  // a negative y always sorts by its own row
      {5, 10, 2, 1616},    // a positive sort row is ignored
      {-3, 0, 7, 2406},
  };
  TZBuffer q;
  q.setup(1);
  auto img = imageWithHandle(6);
  for (const auto& c : cases) {
    q.addImage(0, img, c.sortRow, c.x, c.y, 1, 1, 255, 255, 255, 0, 1, 1, 0);
    EXPECT_EQ(q.layers[0]->back().z, c.z) << c.sortRow << " " << c.x << " " << c.y;
  }
}

TEST(ZBufferTest, FractionalHandleTruncatesTowardZero) {
  TZBuffer q;
  q.setup(1);
  q.addImage(0, imageWithHandle(6.9f), 0, 10, 0, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  EXPECT_EQ(q.layers[0]->back().z, 16);
  q.addImage(0, imageWithHandle(0.5f), 0, -1, 0, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  EXPECT_EQ(q.layers[0]->back().z, 0);
}

TEST(ZBufferTest, AddImageStoresEveryField) {
  TZBuffer q;
  q.setup(2);
  auto img = imageWithHandle(0);
  q.addImage(1, img, 0, 3, 4, 1, 0.25f, 10, 20, 30, 45, 2, 3, -1);
  const TZBufferItem& it = q.layers[1]->back();
  EXPECT_EQ(it.img, img);
  EXPECT_EQ(it.obj, nullptr);
  EXPECT_EQ(it.x, 3);
  EXPECT_EQ(it.y, 4);
  EXPECT_EQ(it.simple, 1);
  EXPECT_FLOAT_EQ(it.a, 0.25f);
  EXPECT_EQ(it.r, 10);
  EXPECT_EQ(it.g, 20);
  EXPECT_EQ(it.b, 30);
  EXPECT_FLOAT_EQ(it.rot, 45);
  EXPECT_FLOAT_EQ(it.sx, 2);
  EXPECT_FLOAT_EQ(it.sy, 3);
  EXPECT_EQ(it.frame, -1);
}

TEST(ZBufferTest, ObjectDepthIsGivenOrComputed) {
  TZBuffer q;
  q.setup(3);
  auto pony = std::make_shared<TKucyk>();
  q.addObject(2, pony, 10, 1, 0);
  q.addObject(2, pony, 10, 1, 7);
  ASSERT_EQ(q.layers[2]->size(), 2u);
  EXPECT_EQ(q.layers[2]->front().z, 810);
  EXPECT_EQ(q.layers[2]->front().obj, pony);
  EXPECT_EQ(q.layers[2]->front().img, nullptr);
  EXPECT_EQ(q.layers[2]->front().simple, 0);
  EXPECT_EQ(q.layers[2]->front().frame, 0);
  EXPECT_EQ(q.layers[2]->back().z, 7);
}

// A pony sent far off the screen (the console's SETPOSITION) has screen coordinates near the
// int's ends: its key wraps as whole numbers do, an image's key is held at the int's ends,
// and the layer still sorts by the keys themselves, however far apart.
TEST(ZBufferTest, KeysFarOffTheScreenWrapOrHoldAndStillSort) {
  TZBuffer q;
  q.setup(1);
  auto pony = std::make_shared<TKucyk>();
  q.addObject(0, pony, 858993459, -444306269, 0);
  q.addObject(0, pony, -858993459, 444307469, 0);
  q.addImage(0, imageWithHandle(6), 0, 10, 2147483, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  q.addImage(0, imageWithHandle(6), 0, 10, 2684355, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  q.addImage(0, imageWithHandle(6), 0, 10, -2684355, 0, 1, 255, 255, 255, 0, 1, 1, 0);
  // 858993459 + 800 x -444306269 wraps to 1896263827; -858993459 + 800 x 444307469 to
  // -1895303827; 10 + 6 + 800 x 2147483 is 1717986416; beyond that the key holds at an end.
  EXPECT_EQ(keys(*q.layers[0]),
            (std::vector<int>{1896263827, -1895303827, 1717986416, INT_MAX, INT_MIN}));
  q.sortLayer(0);
  EXPECT_EQ(keys(*q.layers[0]),
            (std::vector<int>{INT_MIN, -1895303827, 1717986416, 1896263827, INT_MAX}));
  TZBufferItem low, high;
  low.z = INT_MIN;
  high.z = 1896263827;
  EXPECT_EQ(TZBuffer::sortZBuffer(high, low), -251219821);
}

TEST(ZBufferTest, SortIsAscendingAndStable) {
  TZBuffer q;
  q.setup(2);
  // Objects tagged by x: equal depths must keep the order they were queued in.
  const int zs[] = {50, 10, 50, 10, 30, 50, 10};
  for (int i = 0; i < 7; ++i) q.addObject(1, nullptr, i, 0, zs[i]);
  q.sortLayer(1);
  std::vector<int> order;
  for (const auto& it : *q.layers[1]) order.push_back(it.x);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 6, 4, 0, 2, 5}));
  EXPECT_EQ(keys(*q.layers[1]), (std::vector<int>{10, 10, 10, 30, 50, 50, 50}));
}

TEST(ZBufferTest, SortAllLayersSortsEachAndClearAllEmptiesEach) {
  TZBuffer q;
  q.setup(3);
  for (int l = 0; l < 3; ++l) {
    q.addObject(l, nullptr, 0, 0, 9);
    q.addObject(l, nullptr, 0, 0, -4);
  }
  q.sortAllLayers();
  for (int l = 0; l < 3; ++l) EXPECT_EQ(keys(*q.layers[l]), (std::vector<int>{-4, 9})) << l;
  q.clearAllLayers();
  for (int l = 0; l < 3; ++l) EXPECT_TRUE(q.layers[l]->empty()) << l;
}

TEST(ZBufferTest, ComparisonIsTheDifferenceOfKeys) {
  TZBufferItem a, b;
  a.z = 3;
  b.z = 10;
  EXPECT_EQ(TZBuffer::sortZBuffer(a, b), -7);
  EXPECT_EQ(TZBuffer::sortZBuffer(b, a), 7);
  EXPECT_EQ(TZBuffer::sortZBuffer(a, a), 0);
}

TEST(ZBufferTest, RegionOverlapLooksAtTwoCornersOnly) {
  struct Case {
    int x1, y1, w1, h1, x2, y2, w2, h2, want;
  } cases[] = {
      {5, 5, 10, 10, 0, 0, 10, 10, 1},    // top-left inside
      {0, 0, 100, 100, 10, 10, 5, 5, 0},  // second wholly inside the first
      {10, 0, 5, 5, 0, 0, 10, 10, 1},     // x = x2 + w2 counts
      {0, 10, 5, 5, 0, 0, 10, 10, 0},     // y = y2 + h2 does not
      {-5, -5, 5, 5, 0, 0, 10, 10, 1},    // bottom-right on the top-left corner
      {-5, -5, 5, 15, 0, 0, 10, 10, 0},   // crossing without a corner inside
      {20, 20, 5, 5, 0, 0, 10, 10, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(regionOverlap(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.want)
        << c.x1 << "," << c.y1 << "," << c.w1 << "," << c.h1;
}

TEST(ZBufferTest, ItemsReleaseTheirPonyWhenTheLayerEmpties) {
  TZBuffer q;
  q.setup(3);
  auto pony = std::make_shared<TKucyk>();
  std::weak_ptr<TKucyk> watch = pony;
  q.addObject(2, pony, 0, 0, 0);
  pony.reset();
  EXPECT_FALSE(watch.expired());
  q.clearAllLayers();
  EXPECT_TRUE(watch.expired());
}

}  // namespace

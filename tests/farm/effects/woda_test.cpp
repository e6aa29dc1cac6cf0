// Water drops and fertiliser grains: whole-pixel distance counts decide how often a
// particle is drawn; alpha moves toward its target; both draw the shared puff picture.
#include <type_traits>

#include "farm/farm_fixture.h"

namespace farmdraw {
namespace {

class DropTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    TDym::img = image(8, 8, 4, 4);
    TWoda::setup();
  }
  void TearDown() override {
    TDym::img.reset();
    TWoda::img.reset();
    FarmTest::TearDown();
  }
  // Farm draws (update then draw) until the particle is gone; how often it was drawn.
  template <class T>
  int drawsOf(float speed, int limit) {
    T::dodaj(100, 100, 90, static_cast<float>(limit));
    auto& list = [&]() -> auto& {
      if constexpr (std::is_same_v<T, TNawoz>)
        return listaNawozu;
      else
        return listaWody;
    }();
    list.back()->speed = speed;
    int drawn = 0;
    for (int i = 0; i < 100 && !list.empty(); ++i) {
      T::updateAll();
      draws.clear();
      T::drawAll();
      drawn += static_cast<int>(imagesOf(TWoda::img.get()).size());
    }
    return drawn;
  }
};

TEST_F(DropTest, DistanceInWholePixelsDecidesTheDraws) {
  EXPECT_EQ(drawsOf<TWoda>(12.5f, 70), 5);
  EXPECT_EQ(drawsOf<TWoda>(16.5f, 70), 4);
  EXPECT_EQ(drawsOf<TNawoz>(5.5f, 70), 14);
  EXPECT_EQ(drawsOf<TWoda>(12.5f, 0), 0);
}

TEST_F(DropTest, AlphaMovesTowardItsTargetAndScaleStays) {
  TWoda::dodaj(0, 0, 90, 1000);
  TNawoz::dodaj(0, 0, 90, 1000);
  auto drop = listaWody.back();
  auto grain = listaNawozu.back();
  for (int i = 0; i < 3; ++i) {
    TWoda::updateAll();
    TNawoz::updateAll();
  }
  EXPECT_NEAR(drop->a, 0.12, 1e-5);
  EXPECT_NEAR(grain->a, 0.53, 1e-5);
  for (int i = 0; i < 30; ++i) {
    TWoda::updateAll();
    TNawoz::updateAll();
  }
  EXPECT_FLOAT_EQ(drop->a, 0.1f);
  EXPECT_FLOAT_EQ(grain->a, 0.7f);
  EXPECT_FLOAT_EQ(drop->s, 0.35f);
  EXPECT_FLOAT_EQ(grain->s, 3.0f);
}

}  // namespace
}  // namespace farmdraw

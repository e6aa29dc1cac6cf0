// Smoke puffs: a cloud of 100 waiting, showing, ending at one second; ended puffs are
// reused.
#include <set>

#include "farm/farm_fixture.h"
#include "platform/clock.h"

namespace farmdraw {
namespace {

// Time comes from now, so puffs age only when a test moves it on.
class DymTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    plat::setClockSource([this] { return now; });
    listaDymkow.clear();
    TDym::img = image(8, 8, 4, 4);
  }
  void TearDown() override {
    listaDymkow.clear();
    TDym::img.reset();
    // The clock callback captures this fixture, so it must be removed before the fixture is
    // destroyed.
    plat::setClockSource(nullptr);
    FarmTest::TearDown();
  }
  int now = 50000;
};

TEST_F(DymTest, ACloudOfAHundredShowsWithinHalfASecondAndIsGoneAfterOne) {
  TDym::dodaj(300, 200, "FARMA");
  ASSERT_EQ(listaDymkow.size(), 100u);
  for (const auto& d : listaDymkow) {
    EXPECT_GE(d->kierunek, 0);
    EXPECT_LE(d->kierunek, 180);
    EXPECT_GE(d->y, 201);
    EXPECT_LE(d->y, 205);
  }
  TDym::updateAll();
  int shown = 0;
  for (const auto& d : listaDymkow) shown += d->widoczny;
  EXPECT_EQ(shown, 0);
  // Each puff waits its own time, at most 500 ms, so at 501 ms all 100 have appeared.
  now += 501;
  TDym::updateAll();
  for (const auto& d : listaDymkow) shown += d->widoczny;
  EXPECT_EQ(shown, 100);
  now += 499;  // 1000 ms: not past the lifetime yet
  TDym::updateAll();
  EXPECT_EQ(listaDymkow.size(), 100u);
  now += 1;
  TDym::updateAll();
  EXPECT_TRUE(listaDymkow.empty());
}

TEST_F(DymTest, EndedPuffsAreReusedByTheNextCloud) {
  TDym::dodaj(0, 0, "FARMA");
  // Plain addresses keep no puff alive, so finding them again in the second cloud shows the
  // effect's own reuse.
  std::set<const TDym*> first;
  for (const auto& d : listaDymkow) first.insert(d.get());
  now += 1001;
  TDym::updateAll();
  ASSERT_TRUE(listaDymkow.empty());
  TDym::dodaj(10, 10, "WESELE");
  ASSERT_EQ(listaDymkow.size(), 100u);
  for (const auto& d : listaDymkow) {
    EXPECT_EQ(first.count(d.get()), 1u);
    // Every field as new.
    EXPECT_EQ(d->widoczny, 0);
    EXPECT_FLOAT_EQ(d->a, 0.5f);
    EXPECT_EQ(d->gdzie, "WESELE");
  }
}

// The view's origin is 1 x 128 + 20 = 148 across and 0 x 128 + 50 = 50 down, and it is subtracted
// from each puff's place. The 100 puffs of NIGDZIE, which is no map place, are updated but not
// drawn, so 100 of 200 remain. The 3 is the middle of the 1 to 5 pixels a puff starts below the
// given point.
TEST_F(DymTest, OnlyVisiblePuffsOfAMapPlaceAreDrawnAgainstItsOrigin) {
  farm->ox = 1;
  farm->osx = 20;
  farm->oy = 0;
  farm->osy = 50;
  TDym::dodaj(500, 300, "FARMA");
  TDym::dodaj(500, 300, "NIGDZIE");
  now += 600;
  TDym::updateAll();
  draws.clear();
  TDym::drawAll();
  auto drawn = imagesOf(TDym::img.get());
  ASSERT_EQ(drawn.size(), 100u);
  for (const auto& d : drawn) {
    EXPECT_NEAR(d.x, 500 - 148, 1);
    EXPECT_NEAR(d.y, 300 + 3 - 50, 3);
    EXPECT_EQ(d.r, d.g);
    EXPECT_GE(d.r, 150);
  }
}

}  // namespace
}  // namespace farmdraw

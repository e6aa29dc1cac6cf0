// The farm's free-cell searches.
#include <gtest/gtest.h>

#include <list>

#include "economy/zakupy.h"
#include "farm/farm_fixture.h"
#include "farm/free_cell_reference.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

using farmdraw::FarmTest;

// Puts the farm's two cell searches on a hand-filled VA grid: a test paints the cells, places
// ponies if it needs them, then checks the cell returned or that none is. Cells are 15 pixels
// wide, so a size of 10 gives 10 * 128 / 15 = 85 cells a side.
class FreeCellTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    farm->szerokosc = farm->wysokosc = 10;  // 85 x 85 cells
  }
  void TearDown() override {
    // A test's clock lambda refers to its own local counter, so it must not outlive that test.
    plat::setClockSource(nullptr);
    FarmTest::TearDown();
  }
  void fill(int v) {
    for (auto& col : farm->VA) std::fill(col.begin(), col.end(), v);
  }
  void ring(int cx, int cy, int r, int v) {
    for (int dx = -r; dx <= r; ++dx)
      for (int dy = -r; dy <= r; ++dy)
        if (std::max(std::abs(dx), std::abs(dy)) == r) farm->VA[cx + dx][cy + dy] = v;
  }
  // The 7 pixels put the pony mid-cell, so dividing its position by 15 gives back exactly cx and
  // cy.
  std::shared_ptr<TKucyk> ponyAtCell(int cx, int cy) {
    auto k = pony(0, 0);
    k->mapx = cx * 15 + 7;
    k->mapy = cy * 15 + 7;
    return k;
  }
};

TEST_F(FreeCellTest, NearestCellAndTieOrder) {
  fill(0);
  farm->VA[20][20] = -1;
  auto c = farm->znajdzWolnyWezel(20, 20, nullptr);
  ASSERT_TRUE(c);
  // Neighbours go to the front of the frontier, so the last one added, down-right, is looked at
  // first.
  EXPECT_EQ(c->x, 21);
  EXPECT_EQ(c->y, 21);

  ring(20, 20, 1, -1);
  c = farm->znajdzWolnyWezel(20, 20, nullptr);
  ASSERT_TRUE(c);
  // At distance two the up-left corner wins: only (19, 19) touches it, and that cell is expanded
  // last.
  EXPECT_EQ(c->x, 18);
  EXPECT_EQ(c->y, 18);

  // A free start cell comes back unchanged.
  c = farm->znajdzWolnyWezel(30, 30, nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->x, 30);
  EXPECT_EQ(c->y, 30);
}

TEST_F(FreeCellTest, OtherPoniesTakeTheirSpaceButThePassedPonyDoesNot) {
  fill(0);
  auto a = ponyAtCell(40, 40);
  auto c = farm->znajdzWolnyWezel(40, 40, nullptr);
  ASSERT_TRUE(c);
  // A pony takes one cell left, right and above but two below: columns 39 to 41, rows 39 to 42.
  EXPECT_TRUE(c->x < 39 || c->x > 41 || c->y < 39 || c->y > 42) << c->x << "," << c->y;
  c = farm->znajdzWolnyWezel(40, 40, a);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->x, 40);
  EXPECT_EQ(c->y, 40);
  // A pony in the park takes nothing.
  a->lokalizacja = "PARK";
  c = farm->znajdzWolnyWezel(40, 40, nullptr);
  EXPECT_EQ(c->x, 40);
}

TEST_F(FreeCellTest, StandableValuesAreNotFreeGroundAndAFullGridHasNoCell) {
  // -8 can be stood on, which satisfies najblizszyMozliwy, while znajdzWolnyWezel accepts only 0.
  fill(-8);
  EXPECT_FALSE(farm->znajdzWolnyWezel(20, 20, nullptr));
  plat::seedRandom(3);
  auto c = farm->najblizszyMozliwy(20, 20, 2);
  ASSERT_TRUE(c);
  EXPECT_EQ(std::max(std::abs(c->x - 20), std::abs(c->y - 20)) <= 2, true);
  // Free ground only beyond the search area: column 0 is never searched.
  fill(-1);
  for (auto& v : farm->VA[0]) v = 0;
  EXPECT_FALSE(farm->znajdzWolnyWezel(5, 5, nullptr));
  // Column W is searched.
  for (auto& v : farm->VA[85]) v = 0;
  c = farm->znajdzWolnyWezel(80, 5, nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->x, 85);
}

TEST_F(FreeCellTest, RandomPickTruncatesTowardZeroAndGivesUpAfterSixteenMs) {
  fill(0);
  int seed = 0;
  // Looks for a seed whose first draw is the angle 135; seeding again afterwards replays that draw
  // inside the search.
  for (; seed < 100000; ++seed) {
    plat::seedRandom(seed);
    if (plat::randInt(0, 360) == 135) break;
  }
  plat::seedRandom(seed);
  auto c = farm->najblizszyMozliwy(10, 10, 2);
  ASSERT_TRUE(c);
  // 10 - 1.41 = 8.59 becomes 8 and 10 + 1.41 = 11.41 becomes 11; rounding would give 9 for x.
  EXPECT_EQ(c->x, 8);
  EXPECT_EQ(c->y, 11);

  fill(-1);
  int now = 1000;
  // Each reading moves the clock on by 1 ms, so the time limit is reached without real waiting.
  plat::setClockSource([&] { return now++; });
  EXPECT_FALSE(farm->najblizszyMozliwy(10, 10, 0));
  EXPECT_GT(now - 1000, 16);
  // Off the grid counts as not standable.
  fill(0);
  now = 1000;
  EXPECT_FALSE(farm->najblizszyMozliwy(-50, -50, 0));
}

TEST_F(FreeCellTest, MarkGridFindsTheSameCellAsTheListWalk) {
  farm->szerokosc = farm->wysokosc = 4;  // 34 x 34 cells
  plat::seedRandom(11);
  for (int g = 0; g < 1000; ++g) {
    fill(-1);
    // Leaves from 20% down to 0% of the cells free, so grids with no answer can come up too.
    const int pct = plat::randInt(80, 100);
    for (int x = 1; x <= 34; ++x)
      for (int y = 1; y <= 34; ++y) farm->VA[x][y] = plat::randInt(1, 100) > pct ? 0 : -1;
    wyczyscKucyki();
    // Cells 0 and 35 lie just outside the searched 1 to 34, so a pony's space may be cut by the
    // edge.
    for (int i = 0; i < 3; ++i) ponyAtCell(plat::randInt(0, 35), plat::randInt(0, 35));
    const int sx = plat::randInt(1, 34), sy = plat::randInt(1, 34);
    const auto a = farm->znajdzWolnyWezel(sx, sy, nullptr);
    const auto b = freecell::listWalk(*farm, sx, sy);
    ASSERT_EQ(bool(a), bool(b)) << g;
    if (a) {
      ASSERT_EQ(a->x, b->x) << g;
      ASSERT_EQ(a->y, b->y) << g;
    }
  }
}

}  // namespace

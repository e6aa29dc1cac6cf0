// A park map's walk grid: the border of a rebuild, each footprint kind, the order in which
// overlapping footprints settle, the collectables' cap and snap, objects without a record,
// and the nearest free cell around the park's ponies.
#include "park_fixture.h"

#include "economy/plotek.h"
#include "economy/zakupy.h"

namespace parktest {
namespace {

using farmtest::decor;
using farmtest::fence;
using farmtest::plant;
using farmtest::stain;

// Cells are 15 px squares, so a map point's cell is each coordinate divided by 15 and cut down:
// (100, 100) lies in cell (6, 6). In the walk grid 0 is a free cell and -1 a blocked one, while
// masks 5 and 8 leave their own values -5 and -8.
class ParkMapTest : public ParkTest {};

TEST_F(ParkMapTest, RebuildBordersTheMapOnItsLastCellsAndLeavesTheRestFree) {
  // 20 x 15 tiles: W = 170, H = 128.
  map().VA[200][50] = -7;
  map().sprawdzVA();
  for (int x : {0, 1, 50, 168, 169, 170})
    for (int y : {0, 1, 60, 126, 127, 128}) {
      // The border lines run one cell past the far corner: (170, 0) and (0, 128) are expected
      // blocked, while (170, 60) and (50, 128), off those lines, stay free.
      const bool border = x == 0 || x == 169 || y == 0 || y == 127;
      EXPECT_EQ(va(x, y), border ? -1 : 0) << x << "," << y;
    }
  EXPECT_EQ(va(200, 50), -7) << "cells beyond the map are left alone";
}

TEST_F(ParkMapTest, PlantsBlockTheirThreeByThreeCellsButFlowersNothing) {
  plant(7, "drzewo");
  plant(9, "kwiat");
  map().dodajRosline(7, 100, 100, 3);
  map().dodajRosline(9, 400, 400, 0);
  // The plant's point falls in cell (6, 6) and the block reaches one cell to each side, 5 to 7.
  // The loop goes one cell further to show that the ring around it stays free.
  for (int x = 4; x <= 8; ++x)
    for (int y = 4; y <= 8; ++y)
      EXPECT_EQ(va(x, y), (x >= 5 && x <= 7 && y >= 5 && y <= 7) ? -1 : 0) << x << "," << y;
  for (int x = 25; x <= 28; ++x) EXPECT_EQ(va(x, 26), 0);
  ASSERT_EQ(map().rosliny.size(), 2u);
  EXPECT_EQ(map().rosliny.front()->frame, 3);
}

TEST_F(ParkMapTest, CollectableSnapsToItsCellAndBlocksTheBlockAboveAndLeft) {
  collectable(1);
  WorldTime->day = 2;
  // 37 / 15 = 2 and 52 / 15 = 3, so the object moves to its cell's corner, (30, 45). Its time is
  // the current minute count plus the last argument.
  map().dodajSamorodne(1, 37, 52, 100);
  ASSERT_EQ(map().listaKolektorow.size(), 1u);
  const auto& o = map().listaKolektorow.front();
  EXPECT_EQ(o->x, 30);
  EXPECT_EQ(o->y, 45);
  EXPECT_FLOAT_EQ(o->czas, static_cast<float>(WorldTime->liczbaMinut() + 100));
  // The block ends at the object's own cell (2, 3) and covers two more columns to the left and two
  // more rows above. Column 0 and row 0 are blocked by the map's border anyway, so only columns 1
  // and 2 show the block itself.
  for (int x = 0; x <= 3; ++x)
    for (int y = 0; y <= 4; ++y)
      EXPECT_EQ(va(x, y), (x == 0 || y == 0) || (x <= 2 && y >= 1 && y <= 3) ? -1 : 0)
          << x << "," << y;
}

TEST_F(ParkMapTest, CollectablesStopAtSixtyAndNeverLandOnATakenCell) {
  collectable(1);
  // Steps of 45 px are three cells, the width of a block, so no object lands on another's cells.
  // The 61st goes to cell (4, 10), which is still free, so only the cap can refuse it.
  for (int i = 0; i < 61; ++i) map().dodajSamorodne(1, 60 + 45 * (i % 30), 60 + 45 * (i / 30), 5);
  EXPECT_EQ(map().listaKolektorow.size(), 60u);
  // Emptying the list lifts the cap; otherwise the next two would be refused for their number and
  // not for their cells.
  map().listaKolektorow.clear();
  map().sprawdzVA();
  map().VA[20][20] = -3;
  // Cell (20, 20) holds -3, which counts as taken just as -1 does. The next point, 4600 / 15 =
  // 306, lies beyond the map's last column.
  map().dodajSamorodne(1, 300, 300, 5);
  map().dodajSamorodne(1, 4600, 300, 5);
  EXPECT_TRUE(map().listaKolektorow.empty());
}

TEST_F(ParkMapTest, CollectableAtTheTopEdgeMarksOnlyTheCellsOnTheGrid) {
  // A blank grid without the border, so that the cells counted below come from this one call.
  map().VA.assign(301, std::vector<int>(301, 0));
  map().Zabron(1, 0, 5, 0, -1, 0, 0);
  int blocked = 0;
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) blocked += va(x, y) == -1;
  // A block ending at cell (1, 0) spans columns -1 to 1 and rows -2 to 0, and only two of its nine
  // cells are on the grid.
  EXPECT_EQ(blocked, 2);
  EXPECT_EQ(va(0, 0), -1);
  EXPECT_EQ(va(1, 0), -1);
}

TEST_F(ParkMapTest, OverlappingFootprintsSettleInTheOrderOfTheRebuild) {
  decor(1, {{0, 0, 5}});
  stain(2, {{0, 0, 7}});
  scenery(3, {{0, 0, 8}});
  scenery(4, {{0, 0, 2}});
  scenery(5, {{0, 0, 18}});
  fence(6, 0, 30, 30, {{0, 0, 3}});
  fence(7, 0, 30, 30, {{0, 0, 1}});
  collectable(8);
  auto& m = map();
  // Cell (10, 10): decoration 5 then a stain.
  m.dekory.push_back(std::make_shared<TObiekt>(1, 150, 150));
  m.plamy.push_back(std::make_shared<TObiekt>(2, 150, 150));
  // Cell (20, 10): the same decoration and a collectable over it.
  m.dekory.push_back(std::make_shared<TObiekt>(1, 300, 150));
  m.listaKolektorow.push_back(std::make_shared<TObiekt>(8, 300, 150));
  // Cell (30, 10): scenery 8 with fence 3; cell (40, 10): scenery 8 with fence 1.
  m.specjalne.push_back(std::make_shared<TObiekt>(3, 450, 150));
  // A fence is centred on its point, so a 30 x 30 picture at (465, 165) has its anchor at (465 -
  // 15) / 15 = 30 and (165 - 15) / 15 = 10, the scenery's cell.
  auto f3 = std::make_shared<TObiekt>(6, 465, 165);
  m.plotki.push_back(f3);
  m.specjalne.push_back(std::make_shared<TObiekt>(3, 600, 150));
  auto f1 = std::make_shared<TObiekt>(7, 615, 165);
  m.plotki.push_back(f1);
  // Cell (50, 10): scenery 2 over a blocked and (50, 20) over a free cell; (60, 10): 18.
  m.konstrukcje.clear();
  m.dekory.push_back(std::make_shared<TObiekt>(1, 750, 150));
  m.specjalne.push_back(std::make_shared<TObiekt>(4, 750, 150));
  m.specjalne.push_back(std::make_shared<TObiekt>(4, 750, 300));
  m.specjalne.push_back(std::make_shared<TObiekt>(5, 900, 150));
  // The objects went straight into their lists, so this one rebuild alone decides what each shared
  // cell holds.
  m.sprawdzVA();
  // The decoration's 5 stays as -5 under the stain's 7, but a collectable overrides it with -1.
  // Likewise scenery 8 outlasts fence 3 and gives way to fence 1.
  EXPECT_EQ(va(10, 10), -5);
  EXPECT_EQ(va(20, 10), -1);
  EXPECT_EQ(va(30, 10), -8);
  EXPECT_EQ(va(40, 10), -1);
  EXPECT_EQ(va(50, 10), -5) << "mask value 2 frees nothing";
  EXPECT_EQ(va(50, 20), 0) << "mask value 2 blocks nothing";
  // Mask value 18 ends as the same cell value as 8.
  EXPECT_EQ(va(60, 10), -8);
}

TEST_F(ParkMapTest, FenceAnchorIsItsPictureCentredOnThePosition) {
  // Direction 2's picture is 30 x 20: anchor ((100 - 15) / 15, (100 - 10) / 15) = (5, 6).
  auto f = fence(4, 2, 30, 20, {{0, 0, 1}, {1, 2, 1}});
  // The direction's own offset moves the anchor from (5, 6) to (6, 5), so the mask's cells (0, 0)
  // and (1, 2) land on (6, 5) and (7, 7), and (5, 6) stays free.
  f->xo[2] = 1;
  f->yo[2] = -1;
  map().dodajPlotek(4, 2, 100, 100);
  EXPECT_EQ(va(6, 5), -1);
  EXPECT_EQ(va(7, 7), -1);
  EXPECT_EQ(va(5, 6), 0);
  ASSERT_EQ(map().plotki.size(), 1u);
  EXPECT_EQ(map().plotki.front()->frame, 2);
  // Adding a fence and rebuilding the grid must place its cells alike, or a fence would shift at
  // the next rebuild.
  map().sprawdzVA();
  EXPECT_EQ(va(6, 5), -1);
  EXPECT_EQ(va(7, 7), -1);
}

TEST_F(ParkMapTest, StainWithoutMaskWidthLeavesTheGrid) {
  stain(3);
  map().dodajPlame(3, 150, 150);
  ASSERT_EQ(map().plamy.size(), 1u);
  const auto& o = map().plamy.front();
  // Time and picture are checked as ranges because they may differ from one stain to the next.
  EXPECT_GE(o->czas, 0);
  EXPECT_LE(o->czas, 100);
  EXPECT_TRUE(o->frame == 0 || o->frame == 1);
  for (int x = 8; x <= 12; ++x) EXPECT_EQ(va(x, 10), 0);
}

TEST_F(ParkMapTest, IdsWithoutARecordAddAndMarkNothing) {
  auto& m = map();
  const auto before = m.VA;
  m.dodajDekor(40, 150, 150);
  m.dodajRosline(41, 150, 150, 0);
  m.dodajPlame(42, 150, 150);
  m.dodajKonstrukcje(43, 150, 150);
  m.dodajSpecjalny(44, 150, 150);
  m.dodajPlotek(45, 0, 150, 150);
  m.dodajPodloge(46, 150, 150);
  m.dodajSamorodne(47, 150, 150, 5);
  EXPECT_TRUE(m.dekory.empty() && m.rosliny.empty() && m.plamy.empty() && m.konstrukcje.empty() &&
              m.specjalne.empty() && m.plotki.empty() && m.podlogi.empty() &&
              m.listaKolektorow.empty());
  // Objects that came some other way are passed over by the rebuild too.
  m.dekory.push_back(std::make_shared<TObiekt>(40, 150, 150));
  m.listaKolektorow.push_back(std::make_shared<TObiekt>(47, 150, 150));
  m.plotki.push_back(std::make_shared<TObiekt>(45, 150, 150));
  // The copy already holds the border, so a rebuild that passes over the unknown ids gives back
  // the very same grid.
  m.sprawdzVA();
  EXPECT_EQ(m.VA, before);
}

// ---------------------------------------------------------------- nearest free cell

TEST_F(ParkMapTest, FreeStartIsTheResult) {
  auto c = map().znajdzWolnyWezel(40, 40, nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->x, 40);
  EXPECT_EQ(c->y, 40);
}

TEST_F(ParkMapTest, TakenStartPrefersTheNeighbourDownRightThenOnlyFreeOnes) {
  map().VA[40][40] = -1;
  auto c = map().znajdzWolnyWezel(40, 40, nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->x, 41);
  EXPECT_EQ(c->y, 41);
  for (int x = 39; x <= 41; ++x)
    for (int y = 39; y <= 41; ++y) map().VA[x][y] = -1;
  // With only the left and the upper neighbour free, the left one wins, which pins the order in
  // which neighbours are tried.
  map().VA[39][40] = 0;
  map().VA[40][39] = 0;
  c = map().znajdzWolnyWezel(40, 40, nullptr);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->x, 39);
  EXPECT_EQ(c->y, 40);
}

TEST_F(ParkMapTest, EveryParkPonyButTheOneAskingTakesItsBlockAtItsMapPoint) {
  auto k = pony(0, 0, 2);
  k->mapx = 100;
  k->mapy = 100;
  pony(0, 0, 0, 0, "FARMA")->mapx = 300;
  for (int x = 3; x <= 9; ++x)
    for (int y = 3; y <= 10; ++y) {
      // The pony's point is in cell (6, 6); its block reaches one cell left, right and up but two
      // down, to row 8.
      const bool block = x >= 5 && x <= 7 && y >= 5 && y <= 8;
      auto c = map().znajdzWolnyWezel(x, y, nullptr);
      ASSERT_TRUE(c);
      EXPECT_EQ(c->x == x && c->y == y, !block) << x << "," << y;
      c = map().znajdzWolnyWezel(x, y, k);
      EXPECT_TRUE(c->x == x && c->y == y) << "the asking pony takes no cell";
    }
}

TEST_F(ParkMapTest, NoReachableFreeCellOrAStartOffTheGridGivesNone) {
  for (auto& col : map().VA) std::fill(col.begin(), col.end(), -1);
  const auto before = map().VA;
  EXPECT_FALSE(map().znajdzWolnyWezel(50, 50, nullptr));
  // A failed search must leave no marks of its own in the grid.
  EXPECT_EQ(map().VA, before);
  // The rebuild frees the map's inside again, so the refusals below are due to the start cell and
  // not to a full grid.
  map().sprawdzVA();
  for (auto [x, y] : {std::pair{-1, 5}, {5, -1}, {300, 5}, {5, 300}})
    EXPECT_FALSE(map().znajdzWolnyWezel(x, y, nullptr)) << x << "," << y;
}

}  // namespace
}  // namespace parktest

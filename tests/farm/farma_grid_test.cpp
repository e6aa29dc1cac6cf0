// The walk grid: its rebuild, the cell tests, each kind's footprint and the placing of
// single objects.
#include <gtest/gtest.h>

#include <string>

#include "economy/obiekt.h"
#include "farm/efekty.h"
#include "farm/farm_records.h"
#include "ponies/klasy.h"
#include "ponies/pilka.h"
#include "world/world_time.h"

namespace farma_grid_test {

namespace {

using farmtest::Cell;
using farmtest::FarmTest;

// Records and objects here are put straight into the catalogues and the farm's lists, or marked
// through Zabron. Tests whose expectations depend on the date use PlacingTest instead.
class GridTest : public FarmTest {};

TEST_F(GridTest, EmptyFarmIsFreeInsideItsBorder) {
  size(20, 15);
  // A 20 x 15 farm is 20 * 128 / 15 = 170 cells wide and 15 * 128 / 15 = 128 high, so its border
  // lies on column 169 and row 127. The rebuild writes as far as column 170 and row 128; the 7 one
  // column further shows whether it went past that.
  f->VA[171][50] = 7;  // beyond the farm: left as it was
  f->sprawdzVA();
  // The border lines run one cell past their corners: rows 0 and 127 are closed at column 170, and
  // columns 0 and 169 at row 128. Away from those ends the extra column and row are free, as (170,
  // 50) and (80, 128) show.
  struct Case {
    int x, y, v;
  } cases[] = {{0, 50, -1},   {169, 50, -1}, {80, 0, -1},   {80, 127, -1}, {1, 1, 0},
               {168, 126, 0}, {170, 50, 0},  {170, 0, -1},  {170, 127, -1}, {80, 128, 0},
               {0, 128, -1},  {169, 128, -1}, {171, 50, 7}};
  for (const auto& c : cases) EXPECT_EQ(va(c.x, c.y), c.v) << c.x << "," << c.y;
}

// Every cell of columns 0 to W and rows 0 to H of an empty farm: -1 on the ring of the
// first and last-but-one column and row, 0 everywhere else, the rows just above the bottom
// border as free as the middle of the farm.
TEST_F(GridTest, EmptyFarmIsItsBorderRingAndFreeGroundAtEveryHeight) {
  struct Case {
    int w, h;
  } cases[] = {{18, 4}, {35, 4}, {18, 10}, {35, 10}, {18, 15}, {35, 15}, {18, 35}, {35, 35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " tiles");
    size(c.w, c.h);
    f->sprawdzVA();
    // The division drops the part cell: 35 tiles give 4480 / 15 = 298, which puts the far border
    // on 297. The loops include w and h themselves because the rebuild writes that extra column
    // and row too.
    const int w = c.w * 128 / f->rz, h = c.h * 128 / f->rz;
    // Mismatches are counted and the first one is described, so a broken rebuild gives one message
    // per farm size and not one per cell.
    int wrong = 0;
    std::string first;
    for (int x = 0; x <= w; ++x)
      for (int y = 0; y <= h; ++y) {
        const int want = x == 0 || x == w - 1 || y == 0 || y == h - 1 ? -1 : 0;
        if (va(x, y) == want) continue;
        if (wrong++ == 0)
          first =
              std::to_string(x) + "," + std::to_string(y) + " holds " + std::to_string(va(x, y));
      }
    EXPECT_EQ(wrong, 0) << "cells off the ring pattern, the first " << first;
  }
}

TEST_F(GridTest, LargestFarmBordersAt297) {
  size(35, 35);
  f->sprawdzVA();
  EXPECT_EQ(va(297, 100), -1);
  EXPECT_EQ(va(100, 297), -1);
  EXPECT_EQ(va(296, 100), 0);
  // Column 298 is the extra one the rebuild clears; 299 is past it and still holds the 0 a fresh
  // grid starts with.
  EXPECT_EQ(va(298, 100), 0);
  EXPECT_EQ(va(299, 100), 0);
}

TEST_F(GridTest, CellTests) {
  cell(5, 5) = -11;
  cell(6, 6) = -8;
  cell(7, 7) = -1;
  // The grid's indices run from 0 to 300 on both axes, and outside them the three tests answer 0
  // without a cell to read. The two cell tests differ on -11, which sprawdzVaXY refuses and
  // sprawdzVaXY2 accepts; -8 and -1 stop both.
  struct Case {
    int x, y, pos, free, freeOrWater;
  } cases[] = {{-1, 0, 0, 0, 0},   {0, -1, 0, 0, 0},   {0, 0, 1, 1, 1},   {300, 300, 1, 1, 1},
               {301, 0, 0, 0, 0},  {0, 301, 0, 0, 0},  {5, 5, 1, 0, 1},   {6, 6, 1, 0, 0},
               {7, 7, 1, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(f->sprawdzPosXY(c.x, c.y), c.pos) << c.x << "," << c.y;
    EXPECT_EQ(f->sprawdzVaXY(c.x, c.y), c.free) << c.x << "," << c.y;
    EXPECT_EQ(f->sprawdzVaXY2(c.x, c.y), c.freeOrWater) << c.x << "," << c.y;
  }
}

TEST_F(GridTest, RebuildOrderDecorationBeatsConstructionAndCollectableBeatsBoth) {
  size(20, 15);
  // The second mask cell is 0, so the decoration claims nothing at (11, 10) and the construction's
  // -6 must show through there. Position 150 is cell 150 / 15 = 10.
  farmtest::decor(1, {{0, 0, 5}, {1, 0, 0}});
  farmtest::construction(2, {{0, 0, 6}, {1, 0, 6}, {2, 0, 6}});
  // Construction placed first: the rebuild still lets the decoration win.
  f->konstrukcje.push_back(std::make_shared<TObiekt>(2, 150, 150));
  f->dekory.push_back(std::make_shared<TObiekt>(1, 150, 150));
  f->sprawdzVA();
  EXPECT_EQ(va(10, 10), -5);
  EXPECT_EQ(va(11, 10), -6);
  EXPECT_EQ(va(12, 10), -6);
  // A collectable anchored at (12, 11) covers columns 10-12 of rows 9-10.
  f->listaKolektorow.push_back(std::make_shared<TObiekt>(0, 180, 165));
  f->sprawdzVA();
  EXPECT_EQ(va(10, 10), -1);
  EXPECT_EQ(va(12, 10), -1);
  // Removing the decoration and rebuilding frees what only it held.
  f->dekory.clear();
  f->listaKolektorow.clear();
  f->sprawdzVA();
  // The rebuild works from the lists alone: with the decoration gone, the construction's own -6
  // comes back on a cell that had held -5 and then -1.
  EXPECT_EQ(va(10, 10), -6);
}

TEST_F(GridTest, RebuildSkipsFlowersMasklessStainsAndObjectsWithoutRecords) {
  size(20, 15);
  // Whether a plant blocks its cell depends on the record's type: "kwiat" leaves (10, 10) free
  // while "drzewo" closes (20, 20). An object whose id has no record must be passed over without
  // stopping the rebuild of the others.
  farmtest::plant(1, "kwiat");
  farmtest::plant(2, "drzewo");
  farmtest::stain(3);
  farmtest::stain(4, {{0, 0, 11}});
  f->rosliny.push_back(std::make_shared<TObiekt>(1, 150, 150));
  f->rosliny.push_back(std::make_shared<TObiekt>(2, 300, 300));
  f->rosliny.push_back(std::make_shared<TObiekt>(99, 450, 450));  // no record
  f->plamy.push_back(std::make_shared<TObiekt>(3, 600, 600));
  f->plamy.push_back(std::make_shared<TObiekt>(4, 900, 900));
  f->plamy.push_back(std::make_shared<TObiekt>(98, 1050, 1050));  // no record
  auto badFence = std::make_shared<TObiekt>(97, 1200, 600);
  f->plotki.push_back(badFence);  // no record
  f->sprawdzVA();
  EXPECT_EQ(va(10, 10), 0);
  EXPECT_EQ(va(20, 20), -1);
  EXPECT_EQ(va(30, 30), 0);
  EXPECT_EQ(va(40, 40), 0);
  EXPECT_EQ(va(60, 60), -11);
  EXPECT_EQ(va(70, 70), 0);
}

TEST_F(GridTest, FenceAnchorIsTheCellOfItsPicturesTopLeft) {
  size(20, 15);
  // The picture is 64 x 40, so the anchor is ((100 - 32) / 15, (60 - 20) / 15) = (4, 2), not the
  // cell (6, 4) of the position itself. The frame set below names the direction whose picture and
  // mask are used, so it must match the 2 here.
  farmtest::fence(5, 2, 64, 40, {{0, 0, 1}});
  f->plotki.push_back(std::make_shared<TObiekt>(5, 100, 60));
  f->plotki.back()->frame = 2;
  f->sprawdzVA();
  EXPECT_EQ(va(4, 2), -1);
  EXPECT_EQ(va(5, 2), 0);
  EXPECT_EQ(va(4, 3), 0);
}

TEST_F(GridTest, FenceLeftOfTheFarmTruncatesTowardZero) {
  farmtest::fence(5, 0, 64, 40, {{1, 0, 1}, {2, 0, 1}});
  f->dodajPlotek(5, 0, 10, 200);
  // Anchor column (10 - 32) / 15 = -1: the mask's columns 1 and 2 land on 0 and 1.
  EXPECT_EQ(va(0, 12), -1);
  EXPECT_EQ(va(1, 12), -1);
  // Rounding down would have made the anchor column -2 and left column 1 free; a column too far
  // right would have closed this cell. The row is (200 - 20) / 15 = 12.
  EXPECT_EQ(va(2, 12), 0);
}

TEST_F(GridTest, StoneMarksABlockAndAnOpenMargin) {
  farmtest::plant(1, "kamien");
  farmtest::plant(2, "Kamien");
  // The arguments are the anchor cell, the kind, the record id and, for fences, the direction; the
  // other kinds pass -1 there. The block is the 3 x 3 around the anchor, and the -3 margin lies
  // above it and at both sides but not below, so row 22 stays 0.
  f->Zabron(20, 20, 1, 1, -1, 0, 0);
  for (int x = 17; x <= 23; ++x)
    for (int y = 17; y <= 23; ++y) {
      int want = 0;
      if (x >= 19 && x <= 21 && y >= 19 && y <= 21)
        want = -1;
      else if (y == 18 && x >= 18 && x <= 22)
        want = -3;
      else if ((x == 18 || x == 22) && y >= 19 && y <= 21)
        want = -3;
      EXPECT_EQ(va(x, y), want) << x << "," << y;
    }
  // Record 2 differs in its capital K alone. The type is compared with case, so the block still
  // reaches (61, 61) but no margin appears two cells from the anchor.
  f->Zabron(60, 60, 1, 2, -1, 0, 0);
  EXPECT_EQ(va(60, 58), 0);
  EXPECT_EQ(va(58, 60), 0);
  EXPECT_EQ(va(61, 61), -1);
}

TEST_F(GridTest, EachKindWritesOnlyWhereItMay) {
  farmtest::decor(1, {{0, 0, -2}, {1, 0, 5}, {2, 0, 5}});
  farmtest::fence(2, 0, 2, 2, {{0, 0, 1}, {1, 0, 3}, {2, 0, 3}, {3, 0, 2}});
  farmtest::equipment(3, "PRYSZNIC", {{0, 0, 2}, {1, 0, 1}, {2, 0, 18}, {3, 0, 5}});
  auto st = std::make_shared<TStajnia>();
  st->id = 4;
  st->tab[0][0] = 1;
  st->tab[1][0] = 1;
  listaStajni.push_back(st);

  // A decoration's mask value is written negated, so -2 becomes 2 and 5 becomes -5. The cell
  // closed beforehand keeps its -1 although the mask has a 5 for it.
  cell(12, 10) = -1;
  f->Zabron(10, 10, 2, 1, -1, 0, 0);
  EXPECT_EQ(va(10, 10), 2);
  EXPECT_EQ(va(11, 10), -5);
  EXPECT_EQ(va(12, 10), -1);

  // For a fence, mask 1 closes even a -11 cell, whereas mask 3 gives way to -11 and writes -3 on
  // free ground. Mask 2 leaves free ground as it was.
  cell(20, 20) = -11;
  cell(21, 20) = -11;
  f->Zabron(20, 20, 4, 2, 0, 0, 0);
  EXPECT_EQ(va(20, 20), -1);
  EXPECT_EQ(va(21, 20), -11);
  EXPECT_EQ(va(22, 20), -3);
  EXPECT_EQ(va(23, 20), 0);

  // Equipment reads its mask as codes, not as values to negate: 2 opens a -11 cell, 18 writes -8
  // on free ground, 1 leaves an existing -8 alone, and 5 writes nothing.
  cell(30, 30) = -11;
  cell(31, 30) = -8;
  f->Zabron(30, 30, 6, 3, -1, 0, 0);
  EXPECT_EQ(va(30, 30), 0);
  EXPECT_EQ(va(31, 30), -8);
  EXPECT_EQ(va(32, 30), -8);
  EXPECT_EQ(va(33, 30), 0);

  // A stable's mask closes free ground but does not replace a mark that is already there, so the
  // -3 survives beside the new -1.
  cell(40, 40) = -3;
  f->Zabron(40, 40, 8, 4, -1, 0, 0);
  EXPECT_EQ(va(40, 40), -3);
  EXPECT_EQ(va(41, 40), -1);
}

// A catalogue's mask cell may be any int: marked, it is negated in 32 bits, so the int's
// lower end stays itself, still a mark.
TEST_F(GridTest, AMaskCellAtTheIntsEndsIsNegatedInThirtyTwoBits) {
  // Of the three values INT_MIN alone has no positive counterpart in 32 bits; INT_MAX and -INT_MAX
  // simply change places.
  farmtest::decor(1, {{0, 0, INT_MIN}, {1, 0, INT_MAX}, {2, 0, -INT_MAX}});
  f->Zabron(10, 10, 2, 1, -1, 0, 0);
  EXPECT_EQ(va(10, 10), INT_MIN);
  EXPECT_EQ(va(11, 10), -INT_MAX);
  EXPECT_EQ(va(12, 10), INT_MAX);
}

TEST_F(GridTest, FixedShapesOfCollectablesAndLaunchers) {
  f->Zabron(10, 10, 5, 0, -1, 0, 0);
  // Counting over a window wider than the shape pins its size, so a stray mark fails the test as
  // surely as a gap. The six cells are columns 8 to 10 of rows 8 and 9, which leaves the anchor
  // itself free.
  int blocked = 0;
  for (int x = 5; x <= 15; ++x)
    for (int y = 5; y <= 15; ++y) blocked += va(x, y) == -1;
  EXPECT_EQ(blocked, 6);
  EXPECT_EQ(va(8, 8), -1);
  EXPECT_EQ(va(10, 9), -1);
  EXPECT_EQ(va(10, 10), 0);

  f->Zabron(50, 50, 11, 0, -1, 0, 0);
  blocked = 0;
  for (int x = 45; x <= 55; ++x)
    for (int y = 45; y <= 60; ++y) blocked += va(x, y) == -1;
  // Fifteen is three columns by five rows: columns 49 to 51 of rows 50 to 54, starting at the
  // anchor's row and going down.
  EXPECT_EQ(blocked, 15);
  EXPECT_EQ(va(49, 54), -1);
  EXPECT_EQ(va(51, 50), -1);
}

TEST_F(GridTest, UnknownKindsIdsAndCellsOffTheGridMarkNothing) {
  // The second mask cell lies three off the anchor, so from (299, 299) it would land on (302,
  // 302), past the last index 300, and has to be dropped.
  farmtest::decor(1, {{0, 0, 4}, {3, 3, 4}});
  for (int kind : {0, 12, -1}) EXPECT_EQ(f->Zabron(10, 10, kind, 1, -1, 0, 0), 0);
  f->Zabron(10, 10, 2, 77, -1, 0, 0);
  f->Zabron(10, 10, 4, 77, 0, 0, 0);
  f->Zabron(10, 10, 6, 77, -1, 0, 0);
  for (const auto& col : f->VA)
    for (int v : col) ASSERT_EQ(v, 0);
  // Near the far corner only the cells of the grid are marked.
  f->Zabron(299, 299, 2, 1, -1, 0, 0);
  f->Zabron(300, 300, 1, 0, -1, 0, 0);
  f->Zabron(300, 300, 11, 0, -1, 0, 0);
  // The decoration first writes -4 here; the -1 comes from the calls after it, whose shapes around
  // (300, 300) are cut at the grid's edge. Their id 0 has no record, which does not keep a plant
  // or a launcher from marking.
  EXPECT_EQ(va(299, 299), -1);
  EXPECT_EQ(va(300, 300), -1);
}

TEST_F(GridTest, MarkingTwiceIsMarkingOnce) {
  farmtest::decor(1, {{0, 0, 4}, {1, 1, 9}});
  f->Zabron(10, 10, 2, 1, -1, 0, 0);
  int marked = 0;
  for (const auto& col : f->VA)
    for (int v : col) marked += v != 0;
  EXPECT_EQ(marked, 2);
  EXPECT_EQ(va(10, 10), -4);
  EXPECT_EQ(va(11, 11), -9);
  const auto once = f->VA;
  // Marking again must leave -4 and -9 as they are and not negate or add to what the first pass
  // wrote. The whole grid is compared, so a change outside the mask would show as well.
  f->Zabron(10, 10, 2, 1, -1, 0, 0);
  EXPECT_EQ(f->VA, once);
}

// Placing some objects stamps them with the clock's minutes, so these tests run on a clock of
// their own at a fixed date, whose minute total is the 563040 in the expectations below.
class PlacingTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    savedClock_ = WorldTime;
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->ustawDate(1, 1, 1, 0, 0);
  }
  void TearDown() override {
    // The clock is global: the saved one goes back before the base class tears down, so the base
    // finds the clock it had left.
    WorldTime = savedClock_;
    FarmTest::TearDown();
  }

 private:
  std::shared_ptr<TWorldTime> savedClock_;
};

TEST_F(PlacingTest, CollectableSnapsToItsCell) {
  f->dodajSamorodne(6, 29, 44, 100);
  ASSERT_EQ(f->listaKolektorow.size(), 1u);
  const auto& o = f->listaKolektorow.back();
  EXPECT_EQ(o->x, 15);
  EXPECT_EQ(o->y, 30);
  EXPECT_EQ(o->czas, 563040.0f + 100);
  // Anchor cell (1, 2): columns -1 to 1 of rows 0 and 1, those on the grid.
  EXPECT_EQ(va(0, 0), -1);
  EXPECT_EQ(va(1, 1), -1);
  EXPECT_EQ(va(1, 2), 0);
  // Snapping divides and multiplies by 15, cutting toward zero: -7 becomes 0 and -20 becomes -15.
  f->dodajSamorodne(6, -7, -20, 0);
  EXPECT_EQ(f->listaKolektorow.back()->x, 0);
  EXPECT_EQ(f->listaKolektorow.back()->y, -15);
  // A scenario's minutes may be any whole number: the sum is the real one.
  f->dodajSamorodne(6, 29, 44, INT_MAX);
  // The expected sum is formed in double, because 563040 + INT_MAX does not fit an int and would
  // wrap to a date far in the past.
  EXPECT_EQ(f->listaKolektorow.back()->czas, static_cast<float>(563040.0 + INT_MAX));
  f->dodajSamorodne(6, 29, 44, INT_MIN);
  EXPECT_EQ(f->listaKolektorow.back()->czas, static_cast<float>(563040.0 + INT_MIN));
}

TEST_F(PlacingTest, StableSnapsAndPlacesItsPiecesFromItsCorner) {
  farmtest::construction(11, {{0, 0, 1}});
  farmtest::floorTile(12, {{0, 0, 7}});
  auto rec = farmtest::stable(4, 30, 45, {{11, {10, 0}}}, {{12, {40, 60}}});
  rec->tab[0][0] = 1;  // the record's own mask is not marked
  // The position snaps to its cell, (100 / 15 * 15, 200 / 15 * 15) = (90, 195). The record's 30
  // and 45 are taken off that to get the corner (60, 150) from which the pieces are laid.
  EXPECT_EQ(f->dodajStajnie(4, 100, 200), 0);
  ASSERT_EQ(f->stajnie.size(), 1u);
  const auto stable = f->stajnie.front();
  EXPECT_EQ(stable->x, 90);
  EXPECT_EQ(stable->y, 195);
  ASSERT_EQ(f->konstrukcje.size(), 1u);
  ASSERT_EQ(f->podlogi.size(), 1u);
  const auto wall = f->konstrukcje.front();
  // The wall is at (60 + 10, 150 + 0) and the floor at (60 + 40, 150 + 60). Pieces are not
  // snapped: 70 is no multiple of 15, and the mark goes to the cell containing it.
  EXPECT_EQ(wall->x, 70);
  EXPECT_EQ(wall->y, 150);
  EXPECT_EQ(wall->wskaznik, stable);
  EXPECT_TRUE(wall->OBJ);
  EXPECT_EQ(f->podlogi.front()->x, 100);
  EXPECT_EQ(f->podlogi.front()->y, 210);
  EXPECT_EQ(f->podlogi.front()->wskaznik, stable);
  EXPECT_EQ(va(70 / 15, 150 / 15), -1);
  EXPECT_EQ(va(100 / 15, 210 / 15), -7);
  EXPECT_EQ(va(90 / 15, 195 / 15), 0);
}

TEST_F(PlacingTest, EquipmentKindsJoinTheirLists) {
  // Types are compared with case. A field type joins poletka in addition to specjale, and the
  // exact "NAWOZ" alone starts with a full nawoz; the water starts at 100 for the whole table.
  struct Case {
    const char* typ;
    bool field;
    float nawoz;
  } cases[] = {{"POLETKO-K", true, 0}, {"POLETKO", true, 0},   {"poletko-k", false, 0},
               {"NAWOZ", false, 100},  {"nawoz", false, 0},    {"PRYSZNIC", false, 0}};
  int id = 1;
  for (const auto& c : cases) {
    farmtest::equipment(id, c.typ);
    const auto before = f->poletka.size();
    auto o = f->dodajSpecjalne(id, 30, 40);
    ASSERT_TRUE(o) << c.typ;
    EXPECT_EQ(f->specjale.back(), o);
    EXPECT_EQ(f->poletka.size() - before, c.field ? 1u : 0u) << c.typ;
    EXPECT_EQ(o->woda, 100.0f);
    EXPECT_EQ(o->nawoz, c.nawoz) << c.typ;
    ++id;
  }
}

TEST_F(PlacingTest, LampsStartTheirFlickerAtRandom) {
  farmtest::decor(1, {}, "lampa");
  farmtest::decor(2, {}, "Lampa");
  // Fifty lamps make it likely that both frames and a spread of flicker steps are drawn; the
  // bounds hold for whatever the generator gives.
  for (int i = 0; i < 50; ++i) f->dodajDekor(1, 10, 10);
  for (const auto& o : f->dekory) {
    EXPECT_TRUE(o->frame == 0 || o->frame == 1);
    EXPECT_GE(o->fl, 0.01f);
    EXPECT_LT(o->fl, 0.05f);
    EXPECT_TRUE(o->OBJ);
  }
  f->dodajDekor(2, 10, 10);
  EXPECT_EQ(f->dekory.back()->frame, 0);
  EXPECT_EQ(f->dekory.back()->fl, 0.0f);
}

TEST_F(PlacingTest, CropsLaunchersBallsAndHopscotch) {
  auto field = std::make_shared<TObiekt>(5, 0, 0);
  // A crop keeps the exact position it is given, unlike a collectable, which snaps to its cell.
  // Its time is the clock's minutes plus the 4320 passed in, and its pointer ties it to its field.
  f->dodajChodowlany(7, 31, 47, field, 4320);
  const auto& crop = f->listaChodowlanych.back();
  EXPECT_EQ(crop->x, 31);
  EXPECT_EQ(crop->y, 47);
  EXPECT_EQ(crop->czas, 563040.0f + 4320);
  EXPECT_EQ(crop->woda, 25.0f);
  EXPECT_EQ(crop->wskaznik, field);

  auto toy = std::make_shared<TZabawka>();
  toy->id = 3;
  toy->frames = 3;
  listaZabawek.push_back(toy);
  f->dodajWyrzutnie(3, 150, 150);
  ASSERT_EQ(f->wyrzutnie.size(), 1u);
  // The number of rockets comes from the toy record's frames, here 3.
  EXPECT_EQ(f->wyrzutnie.back()->ilosc, 3);
  EXPECT_EQ(f->wyrzutnie.back()->gdzie, "FARMA");
  EXPECT_EQ(va(10, 14), -1);

  // The grid is copied after the launcher has marked it, so the comparison at the end covers the
  // ball and the hopscotch field, which must leave it unchanged.
  const auto grid = f->VA;
  auto ball = f->dodajPilke(2, 300, 310, 12);
  EXPECT_EQ(f->pilki.back(), ball);
  EXPECT_EQ(ball->h, 12.0f);
  EXPECT_EQ(ball->fa, 1.0f);
  EXPECT_EQ(ball->stan, 100.0f);
  f->dodajKlasy(4, 300, 300);
  EXPECT_EQ(f->polaKlasy.back()->x, 300);
  EXPECT_EQ(f->VA, grid);
}

TEST_F(PlacingTest, IdsWithoutARecordAndBadDirectionsAddNothing) {
  // The fence has a record, so the calls with directions 8 and -1 are turned down for the
  // direction itself and not for a missing id.
  farmtest::fence(5, 1, 20, 20, {{0, 0, 1}});
  f->dodajDekor(50, 10, 10);
  f->dodajRosline(50, 10, 10, 0);
  f->dodajPlotek(50, 0, 10, 10);
  f->dodajPlotek(5, 8, 100, 100);
  f->dodajPlotek(5, -1, 100, 100);
  f->dodajPlame(50, 10, 10);
  EXPECT_FALSE(f->dodajSpecjalne(50, 10, 10));
  f->dodajStajnie(50, 10, 10);
  EXPECT_FALSE(f->dodajKonstrukcje(50, 10, 10));
  f->dodajWyrzutnie(50, 10, 10);
  EXPECT_TRUE(f->dekory.empty() && f->rosliny.empty() && f->plotki.empty() && f->plamy.empty() &&
              f->specjale.empty() && f->stajnie.empty() && f->konstrukcje.empty() &&
              f->wyrzutnie.empty());
  for (const auto& col : f->VA)
    for (int v : col) ASSERT_EQ(v, 0);
  // A direction without a picture is 0 x 0: the anchor is the position's own cell.
  farmtest::fence(6, 3, 2, 2, {{0, 0, 1}});
  listaPlotkow.back()->obr[3].reset();
  f->dodajPlotek(6, 3, 100, 100);
  ASSERT_EQ(f->plotki.size(), 1u);
  EXPECT_EQ(f->plotki.back()->frame, 3);
  EXPECT_EQ(va(6, 6), -1);
}

TEST_F(PlacingTest, FlowersAndMasklessStainsAreListedWithoutAMark) {
  farmtest::plant(1, "kwiat");
  farmtest::stain(2);
  f->dodajRosline(1, 100, 100, 3);
  f->dodajPlame(2, 100, 100);
  EXPECT_EQ(f->rosliny.back()->frame, 3);
  EXPECT_EQ(f->plamy.size(), 1u);
  const float c = f->plamy.back()->czas;
  // The stain's time is drawn as a whole number from 0 to 100; the round trip through int fails
  // for a value with a fraction.
  EXPECT_TRUE(c >= 0 && c <= 100 && c == static_cast<float>(static_cast<int>(c)));
  for (const auto& col : f->VA)
    for (int v : col) ASSERT_EQ(v, 0);
}

}  // namespace

}  // namespace farma_grid_test

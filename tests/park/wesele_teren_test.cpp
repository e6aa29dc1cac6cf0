// The wedding ground: its start-up, the marks each kind of object leaves on the walk
// grid, the rebuild and the chosen music's equipment.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/obiekt.h"
#include "engine3d/pivot.h"
#include "farm/effects/rakieta.h"
#include "farm/farm_records.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "ponies/manager_3d.h"

namespace {

using farmtest::Cell;

// The records, the scenery list and the launcher list live outside the ground object, so they are
// emptied after each test. Where a test needs an unmarked grid midway it makes a further TWesele
// instead of cleaning w.
class WeseleTerenTest : public ::testing::Test {
 protected:
  void TearDown() override {
    farmtest::clearRecords();
    listaScenerii.clear();
    TRakieta::listaWyrzutni.clear();
  }
  int va(int x, int y) const { return w.VA[std::size_t(x)][std::size_t(y)]; }
  void fill(int v) {
    for (auto& c : w.VA) std::fill(c.begin(), c.end(), v);
  }
  // Puts a scenery record with the given mask where dodajScenerie finds it by id. A cell is
  // column, row and value, and ox and oy shift the whole mask from the object's own cell.
  std::shared_ptr<TDekor> scenery(int id, std::initializer_list<Cell> cells, int ox = 0,
                                  int oy = 0) {
    auto r = farmtest::withMask(std::make_shared<TDekor>(), cells, ox, oy);
    r->id = id;
    listaScenerii.push_back(r);
    return r;
  }
  TWesele w;
};

TEST_F(WeseleTerenTest, ANewGroundIsEmpty) {
  EXPECT_EQ(w.rz, 15);
  EXPECT_EQ(w.kierunek, -1);
  ASSERT_EQ(w.VA.size(), 306u);
  for (const auto& c : w.VA) {
    ASSERT_EQ(c.size(), 306u);
    EXPECT_TRUE(std::all_of(c.begin(), c.end(), [](int v) { return v == 0; }));
  }
  ASSERT_EQ(w.trawa.size(), 41u);
  EXPECT_EQ(w.trawa[40].size(), 41u);
  EXPECT_FALSE(w.atrakcje);
  EXPECT_TRUE(w.plamy.empty() && w.rosliny.empty() && w.sceneria.empty() && w.Kucyki.empty());
}

TEST_F(WeseleTerenTest, SetupCopiesTheDjTurnedAndScaledAndLoadsTheSpeaker) {
  c3d = std::make_shared<T3DManager>();
  // The original hangs under a parent so that the test can tell that the copy does not inherit it.
  // The copy also has to be freed by itself, as freeing the parent does not reach it.
  auto parent = TPivot::CreatePivot();
  c3d->dj = TPivot::CreatePivot(parent);
  w.setup();
  ASSERT_TRUE(w.Dj);
  EXPECT_NE(w.Dj, c3d->dj);
  EXPECT_FALSE(w.Dj->GetParent());
  EXPECT_NEAR(w.Dj->EntityYaw(), 45, 1e-3);
  EXPECT_FLOAT_EQ(w.Dj->sx, 0.3f);
  EXPECT_FLOAT_EQ(w.Dj->sy, 0.3f);
  EXPECT_FLOAT_EQ(w.Dj->sz, 0.3f);
  EXPECT_FLOAT_EQ(c3d->dj->sx, 1.0f) << "the shared model stays as it was";
  w.Dj->FreeEntity();
  parent->FreeEntity();
  c3d.reset();
}

TEST_F(WeseleTerenTest, PlantsBlockTheirThreeByThreeBlockOnValidCellsUnlessFlowers) {
  farmtest::plant(1, "drzewo");
  farmtest::plant(2, "kwiat");
  // The point (30, 45) is cell (2, 3), so columns 1 to 3 and rows 2 to 4 are blocked. The loops go
  // one cell further on each side to see that nothing spills over.
  w.dodajRosline(1, 30, 45, 0);
  for (int x = 0; x <= 4; ++x)
    for (int y = 1; y <= 5; ++y)
      EXPECT_EQ(va(x, y), (x >= 1 && x <= 3 && y >= 2 && y <= 4) ? -1 : 0) << x << "," << y;
  TWesele corner;
  // The point (10, 10) is cell (0, 0), whose block runs from -1 to 1 both ways. Row and column 0
  // are not valid for a plant, so (1, 1) is the one cell left to mark.
  corner.dodajRosline(1, 10, 10, 0);
  int marked = 0;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) marked += corner.VA[std::size_t(x)][std::size_t(y)] != 0;
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(corner.VA[1][1], -1);
  TWesele flowers;
  flowers.dodajRosline(2, 30, 45, 0);
  flowers.dodajRosline(99, 30, 45, 0);
  EXPECT_EQ(flowers.VA[2][3], 0) << "flowers and plants without a record block nothing";
  EXPECT_EQ(flowers.rosliny.size(), 2u);
}

TEST_F(WeseleTerenTest, DecorationsAndSceneryFillOnlyFreeValidCells) {
  // A mask value is written to the grid with its sign turned, 1 as -1 and 8 as -8. Column 12 is
  // blocked beforehand with the same -1 the mask would give, so it shows only that the mark
  // survives.
  farmtest::decor(3, {{0, 0, 1}, {1, 0, 8}, {2, 0, 1}});
  scenery(5, {{0, 0, 1}, {1, 0, 1}}, -1, 0);
  w.VA[12][6] = -1;
  w.dodajDekor(3, 150, 90);  // cell (10, 6)
  EXPECT_EQ(va(10, 6), -1);
  EXPECT_EQ(va(11, 6), -8) << "a crossable mask value";
  EXPECT_EQ(va(12, 6), -1) << "an earlier mark stays";
  w.dodajScenerie(5, 15, 150);  // cell (1, 10), mask from column 0
  EXPECT_EQ(va(0, 10), 0) << "column 0 is not a valid cell";
  EXPECT_EQ(va(1, 10), -1);
  ASSERT_EQ(w.sceneria.size(), 1u);
  EXPECT_EQ(w.sceneria.front()->x, 15);
  w.dodajDekor(77, 300, 300);
  EXPECT_EQ(va(20, 20), 0);
}

TEST_F(WeseleTerenTest, StainsRewriteTheirCellsButNeverACrossableOne) {
  // Unlike a decoration, a stain overwrites marks already there: mask 0 turns -1 into 0 and mask
  // 11 turns -3 into -11. The exception is a cell at -8, which keeps its value although the mask
  // there is 0.
  farmtest::stain(4, {{0, 0, 0}, {1, 0, 11}, {2, 0, 0}, {2, 1, 5}});
  farmtest::stain(6);  // no mask
  w.VA[20][10] = -1;
  w.VA[21][10] = -3;
  w.VA[22][10] = -8;
  w.dodajPlame(4, 300, 150);  // cell (20, 10)
  EXPECT_EQ(va(20, 10), 0) << "mask 0 frees a blocked cell";
  EXPECT_EQ(va(21, 10), -11);
  EXPECT_EQ(va(22, 10), -8);
  EXPECT_EQ(va(22, 11), -5);
  w.dodajPlame(6, 30, 30);
  EXPECT_EQ(va(2, 2), 0);
  EXPECT_EQ(w.plamy.size(), 2u);
  for (const auto& o : w.plamy) {
    EXPECT_GE(o->czas, 0);
    EXPECT_LE(o->czas, 100);
    EXPECT_TRUE(o->frame == 0 || o->frame == 1);
  }
  // A catalogue's cell may be any int: it is negated in 32 bits.
  farmtest::stain(8, {{0, 0, INT_MIN}, {1, 0, INT_MAX}});
  w.dodajPlame(8, 600, 600);  // cell (40, 40)
  // The negative of INT_MIN does not fit in an int and wraps back to INT_MIN itself, while INT_MAX
  // simply changes sign.
  EXPECT_EQ(va(40, 40), INT_MIN);
  EXPECT_EQ(va(41, 40), -INT_MAX);
  // A mask reaching past the grid's edge is cut there.
  farmtest::stain(7, {{0, 0, 2}, {9, 0, 2}});
  w.dodajPlame(7, 300 * 15, 305 * 15);
  EXPECT_EQ(va(300, 305), -2);
}

TEST_F(WeseleTerenTest, FencesAnchorOnTheirPictureAndFillByMaskValue) {
  farmtest::fence(2, 3, 64, 32, {{0, 0, 1}, {1, 0, 3}, {2, 0, 2}});
  auto rec = TPlotek::getByID(2);
  rec->xo[3] = 1;
  rec->yo[3] = 2;
  w.VA[13][7] = -5;
  // The picture is centred on the point by half its 64 by 32 size, then the offsets of frame 3
  // move the mask by (1, 2): (11, 5) becomes (12, 7), and the three mask cells lie in columns 12
  // to 14.
  w.dodajPlotek(2, 3, 200, 100);  // fence cell ((200-32)/15, (100-16)/15) = (11, 5)
  EXPECT_EQ(va(12, 7), -1);
  EXPECT_EQ(va(13, 7), -5) << "value 3 fills only a free cell";
  EXPECT_EQ(va(14, 7), 0) << "other values write nothing";
  w.VA[13][7] = 0;
  w.dodajPlotek(2, 3, 200, 100);
  EXPECT_EQ(va(13, 7), -3);
  ASSERT_EQ(w.plotki.size(), 2u);
  EXPECT_EQ(w.plotki.front()->frame, 3);
}

// Two fence records of one id: an added piece anchors on the last one's picture and takes
// the first one's mask; a rebuild anchors it on the first one's picture.
TEST_F(WeseleTerenTest, AnAddedFenceAnchorsOnTheLastRecordOfItsId) {
  farmtest::fence(4, 3, 64, 32, {{0, 0, 1}});
  farmtest::fence(4, 3, 34, 64, {{1, 1, 1}});
  w.dodajPlotek(4, 3, 200, 100);
  // ((200 - 17) / 15, (100 - 32) / 15) = (12, 4); the first picture would give (11, 5).
  EXPECT_EQ(va(12, 4), -1);
  EXPECT_EQ(va(11, 5), 0);
  EXPECT_EQ(va(13, 5), 0) << "the last record's mask is not used";
  w.szerokosc = 10;
  w.wysokosc = 8;
  w.sprawdzVA();
  EXPECT_EQ(va(11, 5), -1);
  EXPECT_EQ(va(12, 4), 0);
}

TEST_F(WeseleTerenTest, LaunchersBlockFifteenCellsAndJoinTheRocketList) {
  // The grid is filled with -4 first to show that a launcher overwrites marks of any earlier
  // object. The point is cell (10, 20), and the block spans one column to either side but runs
  // five rows down from its own row.
  fill(-4);
  w.dodajWyrzutnie(150, 300);
  for (int x = 8; x <= 12; ++x)
    for (int y = 19; y <= 25; ++y)
      EXPECT_EQ(va(x, y), (x >= 9 && x <= 11 && y >= 20 && y <= 24) ? -1 : -4) << x << "," << y;
  ASSERT_EQ(TRakieta::listaWyrzutni.size(), 1u);
  EXPECT_EQ(TRakieta::listaWyrzutni.front()->x, 150);
  EXPECT_EQ(TRakieta::listaWyrzutni.front()->gdzie, "WESELE");
  // Off the grid's edge nothing is written outside it.
  w.dodajWyrzutnie(5, 305 * 15);
  // A launcher does write column 0, which plants and scenery leave alone. Of its block only the
  // part inside the 306 by 306 grid is marked.
  EXPECT_EQ(va(0, 305), -1);
  EXPECT_EQ(TRakieta::listaWyrzutni.size(), 2u);
}

TEST_F(WeseleTerenTest, PathTilesAndFloorsLeaveTheGridAlone) {
  farmtest::decor(1, {{0, 0, 1}});
  w.dodajChodnik(1, 150, 150);
  w.dodajPodloge(1, 150, 150);
  EXPECT_EQ(va(10, 10), 0);
  EXPECT_EQ(w.chodniki.size(), 1u);
  EXPECT_EQ(w.podlogi.size(), 1u);
}

// The speakers are listed in the order they are placed, as map points for a music attraction at
// (400, 300). The first one, (270, 285), is thus 130 to the left and 15 above the stand.
struct MuzaCase {
  int choice;
  std::vector<std::pair<int, int>> speakers;
};

TEST_F(WeseleTerenTest, MusicChoicePlacesTheStandAndItsSpeakers) {
  const MuzaCase cases[] = {
      {1, {}},
      {2, {{270, 285}, {445, 375}}},
      {3, {{270, 285}, {445, 375}, {330, 215}, {555, 305}}},
      {0, {}},
  };
  for (const auto& c : cases) {
    TWesele g;
    g.atrakcje = std::make_shared<TWesele::AtrakcjeList>();
    // Another attraction comes first in the list, so the music has to be found by its type and not
    // by its position.
    auto luz = std::make_shared<TAtrakcja>();
    luz->typ = "LUZIK";
    auto dj = std::make_shared<TAtrakcja>();
    dj->typ = "MUZYKA";
    dj->mapX = 400;
    dj->mapY = 300;
    g.atrakcje->push_back(luz);
    g.atrakcje->push_back(dj);
    g.wybranaMuzyka = c.choice;
    g.ustawMuze();
    if (c.choice == 0) {
      EXPECT_TRUE(g.sceneria.empty());
      continue;
    }
    ASSERT_EQ(g.sceneria.size(), c.speakers.size() + 1) << c.choice;
    auto it = g.sceneria.begin();
    EXPECT_EQ((*it)->id, 5);
    EXPECT_EQ((*it)->x, 400);
    EXPECT_EQ((*it)->y, 300);
    for (const auto& [x, y] : c.speakers) {
      ++it;
      EXPECT_EQ((*it)->id, 4);
      EXPECT_EQ((*it)->x, x) << c.choice;
      EXPECT_EQ((*it)->y, y) << c.choice;
    }
  }
  TWesele none;
  none.atrakcje = std::make_shared<TWesele::AtrakcjeList>();
  none.wybranaMuzyka = 3;
  none.ustawMuze();
  EXPECT_TRUE(none.sceneria.empty()) << "no music attraction: nothing placed";
}

TEST_F(WeseleTerenTest, RebuildBordersTheGroundAndMarksItsObjectsAgain) {
  farmtest::plant(1, "drzewo");
  farmtest::decor(3, {{0, 0, 2}});
  scenery(5, {{0, 0, 1}});
  // The value -7 is written by nothing below, so it tells cells the rebuild never touched from
  // those it cleared to 0.
  fill(-7);
  // The size is in tiles of 128 and the grid in cells of 15: 1280 / 15 = 85 and 1024 / 15 = 68, so
  // the far border lies at column 84 and row 67.
  w.szerokosc = 10;
  w.wysokosc = 8;
  w.rosliny.push_back(std::make_shared<TObiekt>(1, 300, 300));
  w.dekory.push_back(std::make_shared<TObiekt>(3, 600, 600));
  w.sceneria.push_back(std::make_shared<TObiekt>(5, 450, 450));
  w.sprawdzVA();
  EXPECT_EQ(va(0, 30), -1);
  EXPECT_EQ(va(84, 30), -1);
  EXPECT_EQ(va(30, 0), -1);
  EXPECT_EQ(va(30, 67), -1);
  EXPECT_EQ(va(85, 30), 0) << "the column past the border is cleared too";
  EXPECT_EQ(va(30, 68), 0);
  EXPECT_EQ(va(86, 30), -7) << "beyond it nothing changes";
  EXPECT_EQ(va(30, 69), -7);
  EXPECT_EQ(va(20, 20), -1);
  EXPECT_EQ(va(40, 40), -2);
  EXPECT_EQ(va(30, 30), 0) << "scenery is not marked by a rebuild";
}

}  // namespace

// The toy placer: the queue and the hand, the free-spot test over the cells a toy takes,
// putting toys down and the preview's colours.
#include <utility>

#include "economy/artykuly.h"
#include "farm/farm_fixture.h"
#include "farm/stawiacz.h"
#include "platform/input.h"

namespace farmdraw {
namespace {

class PlacerTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    stawiacz = std::make_shared<TStawiacz>();
    listaZabawek.clear();
    launcher = toy(5, "rakieta", 3);
    hopscotch = toy(6, "klasy", 0);
    farm->szerokosc = 10;
    farm->wysokosc = 8;
    farm->sprawdzVA();
    at(300, 300);  // cell (20, 20)
  }
  void TearDown() override {
    listaZabawek.clear();
    stawiacz.reset();
    TWyrzutnia::img1.reset();
    FarmTest::TearDown();
  }
  std::shared_ptr<TZabawka> toy(int id, const std::string& typ, int frames) {
    auto z = std::make_shared<TZabawka>();
    z->id = id;
    z->typ = typ;
    z->frames = frames;
    z->img = image(40, 40, 20, 20);
    listaZabawek.push_back(z);
    return z;
  }
  void at(int x, int y) {
    mouse->x = x;
    mouse->y = y;
  }
  int& cell(int cx, int cy) { return farm->VA[cx][cy]; }
  std::shared_ptr<TZabawka> launcher, hopscotch;
};

TEST_F(PlacerTest, TwoLaunchersArePlacedOneAfterTheOther) {
  stawiacz->przekaz(launcher);
  stawiacz->przekaz(launcher);
  stawiacz->Check();
  EXPECT_EQ(stawiacz->obj, launcher);
  EXPECT_EQ(stawiacz->listaDoPostawienia.size(), 1u);
  stawiacz->use();
  ASSERT_EQ(farm->wyrzutnie.size(), 1u);
  EXPECT_EQ(farm->wyrzutnie.front()->x, 300);
  EXPECT_EQ(farm->wyrzutnie.front()->ilosc, 3);
  EXPECT_EQ(cell(19, 24), -1);
  EXPECT_EQ(stawiacz->obj, launcher);  // the second in hand at once
  at(500, 200);
  stawiacz->use();
  EXPECT_EQ(farm->wyrzutnie.size(), 2u);
  EXPECT_EQ(stawiacz->dziala(), 0);
}

TEST_F(PlacerTest, CheckNeverDropsTheToyInHand) {
  stawiacz->przekaz(hopscotch);
  stawiacz->Check();
  stawiacz->przekaz(launcher);
  stawiacz->Check();
  EXPECT_EQ(stawiacz->obj, hopscotch);
  EXPECT_EQ(stawiacz->listaDoPostawienia.size(), 1u);
}

// A launcher's test: the 3 x 3 cells with the pointer's at the top-left corner; the
// hopscotch field's: the 5 x 5 around it. The farm is 85 x 68 cells, its border blocked.
TEST_F(PlacerTest, SpotTestCoversTheCellsFromThePointersCell) {
  struct Case {
    const char* name;
    bool launcherToy;
    int blockX, blockY;  // a water cell, or -1
    int px, py;
    int expected;
  };
  const Case cases[] = {
      {"launcher, all free", true, -1, -1, 300, 300, 1},
      {"launcher, water on the pointer's cell", true, 20, 20, 300, 300, 0},
      {"launcher, water left of the pointer's cell", true, 19, 20, 300, 300, 1},
      {"launcher, water above the pointer's cell", true, 20, 19, 300, 300, 1},
      {"launcher, water two columns right", true, 22, 20, 300, 300, 0},
      {"launcher, water three columns right", true, 23, 20, 300, 300, 1},
      {"launcher, water two rows down", true, 20, 22, 300, 300, 0},
      {"launcher, water three rows down", true, 21, 23, 300, 300, 1},
      {"launcher, water two down and two right", true, 22, 22, 300, 300, 0},
      {"launcher on the left border", true, -1, -1, 0, 300, 0},
      {"launcher just right of the left border", true, -1, -1, 15, 300, 1},
      {"launcher reaching the right border", true, -1, -1, 1230, 300, 0},
      {"launcher ending just before the right border", true, -1, -1, 1215, 300, 1},
      {"hopscotch, all free", false, -1, -1, 300, 300, 1},
      {"hopscotch, water two cells up-left", false, 18, 18, 300, 300, 0},
      {"hopscotch, water three cells left", false, 17, 20, 300, 300, 1},
      {"hopscotch at the top-left corner", false, -1, -1, 10, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    farm->sprawdzVA();
    if (c.blockX >= 0) cell(c.blockX, c.blockY) = -11;
    stawiacz->obj = c.launcherToy ? launcher : hopscotch;
    at(c.px, c.py);
    EXPECT_EQ(stawiacz->mozna(), c.expected);
  }
}

// The block a launcher marks (a column left of its test, two rows below it) may take cells
// that were not free; when its last rocket is gone the grid is built again without it.
TEST_F(PlacerTest, ALauncherMayCoverTakenCellsAndGivesThemBackWhenItGoes) {
  // A collectable in cell (19, 23) takes columns 17 to 19 of rows 21 and 22.
  farm->listaKolektorow.push_back(std::make_shared<TObiekt>(0, 285, 345));
  farm->sprawdzVA();
  ASSERT_EQ(cell(19, 21), -1);
  ASSERT_EQ(cell(20, 21), 0);
  stawiacz->przekaz(launcher);
  stawiacz->Check();
  EXPECT_EQ(stawiacz->mozna(), 1);
  stawiacz->use();
  ASSERT_EQ(farm->wyrzutnie.size(), 1u);
  for (int cx = 19; cx <= 21; ++cx)
    for (int cy = 20; cy <= 24; ++cy) EXPECT_EQ(cell(cx, cy), -1) << cx << ", " << cy;
  const auto placed = farm->wyrzutnie.front();
  for (int shot = 1; shot <= 3; ++shot) {
    SCOPED_TRACE(shot);
    EXPECT_EQ(farm->wyrzutnie.size(), 1u);
    farm->wystrzelRakiete(placed);
  }
  EXPECT_TRUE(farm->wyrzutnie.empty());
  EXPECT_EQ(cell(19, 21), -1);
  EXPECT_EQ(cell(19, 22), -1);
  for (const auto& [cx, cy] : {std::pair{19, 20}, {19, 23}, {20, 20}, {21, 22}, {21, 24}})
    EXPECT_EQ(cell(cx, cy), 0) << cx << ", " << cy;
}

TEST_F(PlacerTest, SpaceNeitherMarksTheGridNorStopsPlacing) {
  stawiacz->przekaz(launcher);
  stawiacz->Check();
  const auto grid = farm->VA;
  plat::test::keyEvent(32, true);
  plat::test::keyEvent(32, false);
  EXPECT_EQ(stawiacz->mozna(), 1);
  EXPECT_EQ(stawiacz->mozna(), 1);
  EXPECT_EQ(farm->VA, grid);
  stawiacz->use();
  EXPECT_EQ(farm->wyrzutnie.size(), 1u);
  plat::flushKeys();
}

TEST_F(PlacerTest, AHopscotchFieldLeavesTheGridFree) {
  stawiacz->przekaz(hopscotch);
  stawiacz->Check();
  const auto grid = farm->VA;
  stawiacz->use();
  ASSERT_EQ(farm->polaKlasy.size(), 1u);
  EXPECT_EQ(farm->VA, grid);
  EXPECT_EQ(stawiacz->dziala(), 0);
}

TEST_F(PlacerTest, ANewGameStartsWithoutToysToPlace) {
  stawiacz->przekaz(launcher);
  stawiacz->przekaz(hopscotch);
  stawiacz->Check();
  farm->oczysc();
  EXPECT_EQ(stawiacz->dziala(), 0);
  EXPECT_TRUE(stawiacz->listaDoPostawienia.empty());
}

TEST_F(PlacerTest, PreviewIsWhiteOnAFreeSpotAndRedElsewhere) {
  TWyrzutnia::img1 = image(30, 60);
  stawiacz->obj = launcher;
  for (int water : {0, 1}) {
    farm->sprawdzVA();
    if (water) cell(20, 22) = -11;
    draws.clear();
    stawiacz->draw();
    auto back = imagesOf(TWyrzutnia::img1.get());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].x, 300);
    EXPECT_FLOAT_EQ(back[0].alpha, 0.5f);
    EXPECT_EQ(back[0].g, water ? 0 : 255);
    EXPECT_EQ(back[0].r, 255);
  }
}

// A paid toy not yet put down is worth its price to a saved game, in hand or waiting.
TEST_F(PlacerTest, PendingValueSumsTheHandAndTheQueue) {
  launcher->Cena = 60;
  hopscotch->Cena = 40;
  EXPECT_EQ(stawiacz->pendingValue(), 0);
  stawiacz->przekaz(launcher);
  stawiacz->przekaz(hopscotch);
  stawiacz->przekaz(launcher);
  EXPECT_EQ(stawiacz->pendingValue(), 160);
  stawiacz->Check();
  EXPECT_EQ(stawiacz->pendingValue(), 160);
  stawiacz->use();  // the first launcher goes down, the hopscotch comes to hand
  EXPECT_EQ(stawiacz->pendingValue(), 100);
  stawiacz->oczyscWszystko();
  EXPECT_EQ(stawiacz->pendingValue(), 0);
}

}  // namespace
}  // namespace farmdraw

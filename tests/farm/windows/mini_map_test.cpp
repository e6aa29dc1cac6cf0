// The map window headless: the map fitted to the screen, a press moving the place's view
// (the farm's top-left, a park map's centre), and the view rectangle.
#include "farm/farm_fixture.h"
#include "farm/windows/mini_map.h"
#include "park/wesele.h"

namespace farmdraw {
namespace {

// Each test sets up a farm, park or wedding, has przygotuj copy it into the map and work out scale
// and position, then reads the result or goes on to update or drawRamka. The order matters:
// przygotuj takes the size, ground, objects and view as they are at that moment, so places are
// filled first. The park and wedding are globals that outlive a test unless reset, while the map
// is new for each one.
class MapTest : public FarmTest {
 protected:
  void TearDown() override {
    park.reset();
    FarmTest::TearDown();
  }
  TMiniMap map;
};

TEST_F(MapTest, MapsAreFittedIntoTheScreen) {
  struct Case {
    int w, h;
    float sc;
    // xSz and ySz are half the drawn size, and the tighter side sets the scale. 20 tiles of 128 px
    // are 2560, times 0.1796875 is 460, so xSz is 230 and xm is 400 - 230 = 170. 30 tiles are
    // 3840, times 0.1875 is 720, so the width limits and xm is 40.
    int xm, xSz, ySz;
  } cases[] = {{20, 20, 0.1796875f, 170, 230, 230}, {30, 15, 0.1875f, 40, 360, 180}};
  for (const auto& c : cases) {
    farm->szerokosc = c.w;
    farm->wysokosc = c.h;
    map.przygotuj("FARMA", 0);
    EXPECT_FLOAT_EQ(map.sc, c.sc);
    EXPECT_EQ(map.xm, c.xm);
    EXPECT_EQ(map.ym, 70);
    EXPECT_EQ(map.xSz, c.xSz);
    EXPECT_EQ(map.ySz, c.ySz);
  }
}

TEST_F(MapTest, AnEmptyPlaceGivesAFiniteScale) {
  park = std::make_shared<TPark>();
  map.przygotuj("PARK", 1);
  // This park has no maps, hence no size to divide by; the two bounds together reject zero,
  // infinity and NaN.
  EXPECT_GT(map.sc, 0);
  EXPECT_LT(map.sc, 10);
}

TEST_F(MapTest, AParkMapIsCopiedWithItsGroundObjectsAndView) {
  park = std::make_shared<TPark>();
  auto m = std::make_shared<TMapaParku>();
  m->szerokosc = 12;
  m->wysokosc = 10;
  m->trawa[3][4] = 2;
  m->ox = 2;
  m->osy = 40;
  for (auto* list : {&m->plamy, &m->rosliny, &m->dekory, &m->konstrukcje, &m->plotki,
                     &m->specjalne, &m->listaKolektorow, &m->podlogi})
    list->push_back(std::make_shared<TObiekt>(1, 10, 20));
  // The second argument of przygotuj picks the entry, here 1; entry 0 is left null.
  park->mapa = {nullptr, m};
  map.przygotuj("PARK", 1);
  EXPECT_EQ(map.szerokosc, 12);
  EXPECT_EQ(map.wysokosc, 10);
  EXPECT_EQ(map.trawa[3][4], 2);
  EXPECT_EQ(map.ox, 2);
  EXPECT_EQ(map.osy, 40);
  for (const auto* list : {&map.plamy, &map.rosliny, &map.dekory, &map.konstrukcje, &map.plotki,
                           &map.listaKolektorow, &map.podlogi})
    EXPECT_EQ(list->size(), 1u);
  // Neither paths nor equipment, whatever the park map holds.
  EXPECT_TRUE(map.chodniki.empty());
  // The park's specjalne did receive an object above, so an empty list shows it was left behind.
  EXPECT_TRUE(map.specjale.empty());
}

TEST_F(MapTest, TheWeddingGroundIsCopiedAndTheFarmsCollectiblesDoNotStay) {
  farm->listaKolektorow.push_back(std::make_shared<TObiekt>(1, 5, 5));
  map.przygotuj("FARMA", 0);
  // Proves the collectible was there, so that its absence after the second przygotuj means
  // something.
  ASSERT_EQ(map.listaKolektorow.size(), 1u);
  wesele = std::make_shared<TWesele>();
  wesele->szerokosc = 10;
  wesele->wysokosc = 8;
  wesele->trawa[2][5] = 3;
  wesele->oy = 1;
  wesele->osx = 17;
  for (auto* list : {&wesele->plamy, &wesele->rosliny, &wesele->dekory, &wesele->konstrukcje,
                     &wesele->plotki, &wesele->chodniki, &wesele->specjale, &wesele->podlogi})
    list->push_back(std::make_shared<TObiekt>(1, 10, 20));
  map.przygotuj("WESELE", 0);
  EXPECT_EQ(map.szerokosc, 10);
  EXPECT_EQ(map.wysokosc, 8);
  EXPECT_EQ(map.trawa[2][5], 3);
  EXPECT_EQ(map.oy, 1);
  EXPECT_EQ(map.osx, 17);
  // Equal lists of shared pointers mean the map holds the same objects, not clones.
  EXPECT_EQ(map.chodniki, wesele->chodniki);
  EXPECT_EQ(map.specjale, wesele->specjale);
  for (const auto* list : {&map.plamy, &map.rosliny, &map.dekory, &map.konstrukcje, &map.plotki,
                           &map.podlogi})
    EXPECT_EQ(list->size(), 1u);
  EXPECT_TRUE(map.listaKolektorow.empty());
  // This fixture's TearDown resets only the park itself, so the wedding is dropped here.
  wesele.reset();
}

TEST_F(MapTest, APressMovesTheFarmsOriginAndTheParksCentre) {
  farm->szerokosc = farm->wysokosc = 20;
  map.przygotuj("FARMA", 0);
  mouse->x = 300;
  mouse->y = 200;
  mouse->leftHolded = 1;
  map.update();
  // 130 px from the map's corner is 130 / 0.1796875 = 723 px in the place, and 723 - 230 = 493.
  EXPECT_EQ(farm->ox * 128 + farm->osx, 493);
  EXPECT_EQ(farm->oy * 128 + farm->osy, 493);
  EXPECT_EQ(map.ox * 128 + map.osx, 493);

  park = std::make_shared<TPark>();
  auto m = std::make_shared<TMapaParku>();
  m->szerokosc = m->wysokosc = 20;
  park->mapa = {nullptr, m};
  // The map window of the park shows the park map on show.
  park->numer = 1;
  map.przygotuj("PARK", 1);
  map.update();
  // The pointer is still held at the same spot. The results are 400 and 300 less than the farm's
  // 493, half of an 800 x 600 view, which puts the point in the middle.
  EXPECT_EQ(m->ox * 128 + m->osx, 93);
  EXPECT_EQ(m->oy * 128 + m->osy, 193);
}

TEST_F(MapTest, OnlyAHeldButtonStrictlyInsideTheMapMovesTheView) {
  farm->szerokosc = farm->wysokosc = 20;
  map.przygotuj("FARMA", 0);
  struct Case {
    int x, y, held;
  } cases[] = {{300, 200, 0}, {170, 200, 1}, {630, 200, 1}, {300, 70, 1}, {300, 530, 1}};
  for (const auto& c : cases) {
    mouse->x = c.x;
    mouse->y = c.y;
    mouse->leftHolded = c.held;
    map.update();
    EXPECT_EQ(farm->ox * 128 + farm->osx, 0) << c.x << "," << c.y;
  }
}

TEST_F(MapTest, TheViewRectangleOutlinesTheShownPart) {
  farm->szerokosc = farm->wysokosc = 20;
  farm->ox = 2;
  farm->osx = 0;  // view from x 256
  map.przygotuj("FARMA", 0);
  draws.clear();
  map.drawRamka();
  ASSERT_EQ(draws.size(), 8u);
  // 170 + 256 * 0.1796875 = 216; 800 px wide on the map = 143.75 on the screen.
  EXPECT_EQ(draws[0].x, 216);
  EXPECT_EQ(draws[0].y, 70);
  // 216 + 143.75 = 359.75, and the fraction is dropped.
  EXPECT_EQ(draws[0].x2, 359);
  EXPECT_EQ(draws[4].r, 255);
  EXPECT_EQ(draws[4].g, 0);
}

}  // namespace
}  // namespace farmdraw

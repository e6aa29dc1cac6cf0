// Position, heading and route nodes of a pony.
#include <gtest/gtest.h>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "engine3d/procedural.h"
#include "foundation/route/path_finder.h"
#include "park/park.h"
#include "platform/mathdeg.h"
#include "ponies/klasy.h"
#include "ponies/kucyk.h"
#include "pony_fixture.h"

namespace {

using PositionTest = PonyTest;

// These tests pin down how a pony's world position, its picture pixel and its map point convert
// into one another, and how headings are worked out from them. World x and z become a picture
// pixel, the view origin of the farm or park map turns that into a map point, and setDest goes the
// opposite way for route nodes. The turning tests then build on world coordinates, with the global
// clock and delta setting the size of a step.
TEST_F(PositionTest, WorldToPictureIsOneFixedMapping) {
  // The scale is 0.4 px per unit in x and 600/2900 px per unit in z, with z pointing up the
  // picture. The fractional rows show rounding down before scaling: -997.5 counts as -998, which
  // gives 400 - 399.2 = 0.8 and so pixel 0; z 4.9 counts as 4, less than one pixel, and stays at
  // 300.
  struct Case {
    float x, z;
    int sx, sy;
  } cases[] = {{0, 0, 400, 300},     {-1000, 0, 0, 300},      {1000, 0, 800, 300},
               {0, -1450, 400, 600}, {0, 1450, 400, 0},       {-997.5f, 4.9f, 0, 300},
               {-997, 0, 1, 300},    {12.9f, -0.7f, 404, 301}};
  for (const Case& c : cases) {
    TKucyk k;
    k.x = c.x;
    k.z = c.z;
    k.makeScreenCoords();
    EXPECT_EQ(k.screenx, c.sx) << c.x;
    EXPECT_EQ(k.screeny, c.sy) << c.z;
    EXPECT_EQ(k.obliczPozycjeMapX(), c.sx);
    EXPECT_EQ(k.obliczPozycjeMapY(), c.sy);
  }
}

TEST_F(PositionTest, PictureToWorldCutsTowardZero) {
  TKucyk k;
  EXPECT_EQ(k.screenX2WorldX(400), 0);
  EXPECT_EQ(k.screenY2WorldZ(300), 0);
  // (1 - 400) * 2.5 is -997.5, cut to -997; rounding down would give -998, which maps back to
  // pixel 0 instead of 1.
  EXPECT_EQ(k.screenX2WorldX(1), -997);
  EXPECT_EQ(k.screenY2WorldZ(601), -1454);
  EXPECT_EQ(k.screenX2WorldX(800), 1000);
  EXPECT_EQ(k.screenY2WorldZ(0), 1450);
}

TEST_F(PositionTest, MapPointAddsTheViewOriginOfThePlace) {
  farma->ox = 2;
  farma->oy = 1;
  farma->osx = 30;
  farma->osy = 40;
  park = std::make_shared<TPark>();
  park->mapa = {std::make_shared<TMapaParku>(), std::make_shared<TMapaParku>()};
  park->mapa[1]->ox = 1;
  park->mapa[1]->osx = 3;
  // The origin is 128 px per tile plus the scroll: on the farm 2 * 128 + 30 + 100 = 386 and 128 +
  // 40 + 200 = 368; on park map 1, 128 + 3 + 100 = 231.
  struct Case {
    const char* place;
    int numer;
    int mapx, mapy;
  } cases[] = {{"FARMA", 0, 386, 368},  // picture (100, 200)
               {"PARK", 1, 231, 200},
               {"PARK", 5, -1, -1},  // no such map: kept
               {"SZPITAL", 0, -1, -1},
               {"WYSCIG", 0, -1, -1}};
  for (const Case& c : cases) {
    TKucyk k;
    k.x = -750;
    k.z = 484;
    k.lokalizacja = c.place;
    k.numerMiejsca = c.numer;
    // -1 marks the map point as untouched, so the rows for places without a view show that the old
    // value is kept while the picture pixel is still computed.
    k.mapx = k.mapy = -1;
    k.makeScreenCoords();
    EXPECT_EQ(k.screenx, 100);
    EXPECT_EQ(k.screeny, 200);
    EXPECT_EQ(k.mapx, c.mapx) << c.place << c.numer;
    EXPECT_EQ(k.mapy, c.mapy) << c.place << c.numer;
  }
  park.reset();
}

TEST_F(PositionTest, RouteNodesAreTakenFromTheFrontWithTheirPlacesOrigin) {
  TKucyk k;
  k.dX = 7;
  k.dZ = 8;
  k.aktx = 9;
  k.setDest(2, 30, 1, 40);  // empty route: nothing changes
  EXPECT_EQ(k.dX, 7);
  EXPECT_EQ(k.dZ, 8);
  EXPECT_EQ(k.aktx, 9);
  k.addNodeLast(500.9f, 10.2f);
  k.addNodeFirst(386.7f, 368.1f);
  ASSERT_EQ(k.path.size(), 2u);
  // The arguments are tile and scroll for x, then for y. Node x 386 minus 286 is picture 100,
  // hence world -750; y 368 minus 168 is 200, hence 483.3 cut to 483. The node used is removed
  // from the route.
  k.setDest(2, 30, 1, 40);
  EXPECT_EQ(k.aktx, 386);
  EXPECT_EQ(k.akty, 368);
  EXPECT_EQ(k.dX, -750);
  EXPECT_EQ(k.dZ, 483);
  ASSERT_EQ(k.path.size(), 1u);
  EXPECT_EQ(k.path.front()->x, 500);
}

// One frame of the walking turn.
struct WalkTurn {
  const char* name;
  // clock goes into WorldTime->licznikCzasu and delta into the global of that name; the angles are
  // in degrees.
  float clock, delta, heading, target;
  const char* akcja;
  float after;
};

TEST_F(PositionTest, WalkingTurnsTheShortWayBySpeedOrAtOnce) {
  // A normal step is szybkoscChodzenia times delta, so 8 degrees, or 24 with delta 3. From 350 to
  // 30 the short way is 40 degrees up through 360, not 320 down. A gap of 5 is left alone, and at
  // clock 0.5 a larger gap closes in one frame.
  const WalkTurn cases[] = {
      {"5 degrees off stays", 1, 1, 95, 100, "goto", 95},
      {"5 off at 0.5 stays", 0.5f, 1, 95, 100, "goto", 95},
      {"30 off turns 8", 1, 1, 70, 100, "goto", 78},
      {"30 off at 0.5 jumps", 0.5f, 1, 70, 100, "goto", 100},
      {"through 360 upward", 1, 1, 350, 30, "goto", 358},
      {"through 0 downward", 1, 1, 20, 330, "goto", 12},
      {"overshoots with delta 3", 1, 3, 90, 100 + 0.01f, "goto", 114},
      {"racing faces at once", 1, 1, 0, 100, "wyscig", 100},
      {"stopped clock", 0, 1, 70, 100, "goto", 70},
  };
  for (const WalkTurn& c : cases) {
    WorldTime->licznikCzasu = c.clock;
    delta = c.delta;
    TKucyk k;
    k.szybkoscChodzenia = 8;
    k.akcja = c.akcja;
    k.yr = c.heading;
    // A node 1000 units away in the target direction.
    k.dX = int(1000 * plat::cosDeg(c.target));
    k.dZ = int(1000 * plat::sinDeg(c.target));
    k.makeDestDir();
    // The node is cut to whole units, so its true direction is slightly off: for 100 degrees it is
    // (-173, 984), about 99.97, which the tolerance absorbs.
    EXPECT_NEAR(k.yr, c.after, 0.1) << c.name;
  }
}

TEST_F(PositionTest, WalkingTurnSwingsAroundItsTargetWithALargeDelta) {
  delta = 3;
  TKucyk k;
  k.szybkoscChodzenia = 8;
  k.akcja = "goto";
  k.yr = 90;
  k.dX = 0;
  k.dZ = 1000;  // target 90 exactly: never turns
  k.makeDestDir();
  EXPECT_EQ(k.yr, 90);
  // The step is 8 * 3 = 24 whatever the gap: 90 goes to 114, about 14 past the target, and the
  // next frame takes 24 back to 90.
  k.dX = -176;  // about 100 degrees
  k.makeDestDir();
  EXPECT_NEAR(k.yr, 114, 0.01);
  k.makeDestDir();
  EXPECT_NEAR(k.yr, 90, 0.01);
}

TEST_F(PositionTest, TurningToAHeadingStepsFiveAndEndsExactly) {
  TKucyk k;  // no mesh: the walk cycle does not move
  k.yr = 20;
  int frames = 0;
  while (k.obrocWKierunku(0) == 0 && frames < 100) ++frames;
  EXPECT_EQ(frames, 3);  // 15, 10, 5, then 0
  EXPECT_EQ(k.yr, 0);
  k.yr = 10;
  k.obrocWKierunku(-10);  // 350: down through 0
  EXPECT_FLOAT_EQ(k.yr, 5);
  WorldTime->licznikCzasu = 0;  // stopped: only heading 0 counts as done
  EXPECT_EQ(k.obrocWKierunku(90), 0);
  k.yr = 0;
  EXPECT_EQ(k.obrocWKierunku(90), 1);
}

TEST_F(PositionTest, FacingAnObjectDividesItsStepByTheClock) {
  // The step is 5 divided by the clock, so 5 / 0.25 = 20. None of the steps reaches 90 degrees,
  // hence the return value 0 for "not there yet".
  struct Case {
    float clock;
    float step;
  } cases[] = {{1, 5}, {0.5f, 10}, {0.25f, 20}};
  for (const Case& c : cases) {
    WorldTime->licznikCzasu = c.clock;
    auto other = std::make_shared<TKucyk>();
    other->x = 0;
    other->z = 100;  // straight up: 90 degrees
    TKucyk k;
    k.dPrzedmiot = other;
    k.yr = 0;
    EXPECT_EQ(k.obrocDoObiektu(), 0);
    EXPECT_FLOAT_EQ(k.yr, c.step);
  }
}

TEST_F(PositionTest, TroughIsFacedAtItsCentreOrWithoutItsRecordAtItsPoint) {
  auto trough = std::make_shared<TObiekt>();
  trough->id = 40;
  trough->x = 100 + 8;
  trough->y = 300 + 18;  // point (x - 8, y - 18) = picture (100, 300): world (-750, 0)
  auto record = std::make_shared<TKonstrukcja>();
  record->id = 40;
  record->hx = 20;
  record->hy = 30;
  // The centre is the object's point minus hx, hy plus cx, cy: 108 - 20 + 712 = 800 and 318 - 30 +
  // 12 = 300.
  record->cx = 20 + 700 - 8;
  record->cy = 30 - 18;  // centre at picture (800, 300): world (1000, 0)
  struct Case {
    const char* name;
    bool withRecord;
    const char* akcja2;
    float facing;
  } cases[] = {{"trough with its record", true, "obracaDoJedzenia", 0},
               {"trough without a record", false, "obracaDoJedzenia", 180},
               {"any object at its point", true, "idzieZbierac", 180}};
  for (const Case& c : cases) {
    listaKonstrukcji.clear();
    if (c.withRecord) listaKonstrukcji.push_back(record);
    TKucyk k;
    k.lokalizacja = "FARMA";
    k.akcja2 = c.akcja2;
    k.dPrzedmiot = trough;
    // Three degrees off is less than one step of 5, so a single call lands exactly on the heading
    // and returns 1.
    k.yr = c.facing + 3;
    EXPECT_EQ(k.obrocDoObiektu(), 1) << c.name;
    EXPECT_EQ(k.yr, c.facing) << c.name;
  }
  listaKonstrukcji.clear();
}

TEST_F(PositionTest, HopscotchSpotIsFacedThroughTheFarmsView) {
  farma->ox = 1;  // origin 128
  auto spot = std::make_shared<TKlasy>();
  // Unlike the trough's point, this one is used without the shift of 8 and 18: 528 - 128 is
  // picture x 400, world x 0, so the heading is exactly 90.
  spot->x = 128 + 400;
  spot->y = 300 - 200;  // picture (400, 100): straight up from the pony
  TKucyk k;
  k.lokalizacja = "PARK";  // the farm's view all the same
  k.dPrzedmiot = spot;
  k.yr = 88;
  EXPECT_EQ(k.obrocDoObiektu(), 1);
  EXPECT_EQ(k.yr, 90);
}

TEST_F(PositionTest, MeshIsPlacedAtThePositionAndTurnedHalfWayRound) {
  TKucyk k;
  k.updateWorldPosition();  // no mesh: nothing to place
  k.mesh = CreateMesh();
  k.x = 12;
  k.y = 3;
  k.z = -40;
  // The mesh is given yr plus 180, so 30 becomes a yaw of 210 while yr itself stays the walking
  // heading.
  k.yr = 30;
  k.updateWorldPosition();
  EXPECT_FLOAT_EQ(EntityX(k.mesh), 12);
  EXPECT_FLOAT_EQ(EntityY(k.mesh), 3);
  EXPECT_FLOAT_EQ(EntityZ(k.mesh), -40);
  EXPECT_FLOAT_EQ(EntityYaw(k.mesh), 210);
}

}  // namespace

// The park view: moves held within the map and shared with the ponies, the pixel part left
// unfolded, centring, the park's clouds, the fade step and veil, and stepping through the
// player's ponies.
#include <algorithm>
#include <climits>

#include "farm/chmura.h"
#include "foundation/places/places.h"
#include "park_fixture.h"
#include "shell/strzalka.h"
#include "world/gazeta.h"

namespace parktest {
namespace {

class ParkViewTest : public ParkTest {
 protected:
  void origin(int x, int y) {
    map().ox = x / 128;
    map().osx = x % 128;
    map().oy = y / 128;
    map().osy = y % 128;
  }
};

TEST_F(ParkViewTest, MovesStopAtTheMapsEdges) {
  // 20 x 15 tiles: x runs 0 to 1760, y 0 to 1320.
  struct Case {
    int x, y, dx, dy;
    int ex, ey;
  } cases[] = {{30, 0, -50, 0, 0, 0},        {1750, 0, 50, 0, 1760, 0},  {1760, 0, 50, 0, 1760, 0},
               {1000, 1300, 0, 30, 1000, 1320}, {500, 20, 0, -30, 500, 0}, {500, 500, 40, -40, 540, 460}};
  for (const auto& c : cases) {
    origin(c.x, c.y);
    p->moveFarm(c.dx, c.dy);
    EXPECT_EQ(map().widokX(), c.ex) << c.x << " " << c.dx;
    EXPECT_EQ(map().widokY(), c.ey) << c.y << " " << c.dy;
  }
}

TEST_F(ParkViewTest, TilesAndPixelsAreNotFolded) {
  map().ox = 7;
  map().osx = 104;
  p->moveFarm(-200, 0);
  EXPECT_EQ(map().ox, 6);
  EXPECT_EQ(map().osx, 32);
  origin(0, 0);
  for (int i = 0; i < 13; ++i) p->moveFarm(10, 0);
  EXPECT_EQ(map().ox, 0);
  EXPECT_EQ(map().osx, 130);
}

TEST_F(ParkViewTest, PoniesOfTheMapShownMoveWithTheClampedView) {
  auto here = pony(400, 300);
  auto there = pony(400, 300, 1);
  auto farm = pony(400, 300, 0, 0, "FARMA");
  here->dZ = -100;
  const float x0 = here->x, z0 = here->z;
  origin(30, 500);
  here->makeScreenCoords();
  const int mapX = here->mapx;
  p->moveFarm(-50, 0);
  EXPECT_FLOAT_EQ(here->x, x0 + 75) << "moved by the clamped -30";
  p->moveFarm(0, 7);
  EXPECT_FLOAT_EQ(here->z, z0 + 7 * 290.0f / 60);
  EXPECT_EQ(here->dZ, -66);
  p->moveFarm(0, 12);
  EXPECT_EQ(here->dZ, -8);
  EXPECT_EQ(here->screenx, 430);
  EXPECT_EQ(here->mapx, mapX) << "the pony keeps its map point";
  for (const auto& k : {there, farm}) {
    EXPECT_FLOAT_EQ(k->x, x0);
    EXPECT_FLOAT_EQ(k->z, z0);
  }
}

TEST_F(ParkViewTest, ParkArrowsOfTheTutorialMoveWithTheView) {
  WorldTime->warunek = 4;
  auto parkArrow = std::make_shared<TStrzalka>();
  parkArrow->x = 500;
  parkArrow->y = 200;
  parkArrow->doCzego = 2;
  auto farmArrow = std::make_shared<TStrzalka>();
  farmArrow->x = 500;
  farmArrow->doCzego = 1;
  listaStrzalek = {parkArrow, farmArrow};
  origin(500, 500);
  p->moveFarm(10, 5);
  EXPECT_EQ(parkArrow->x, 490);
  EXPECT_EQ(parkArrow->y, 195);
  EXPECT_EQ(farmArrow->x, 500);
  listaStrzalek.clear();
}

TEST_F(ParkViewTest, CentringOnAPonyOrAPointStopsAtTheEdges) {
  auto k = pony(700, 500);
  origin(500, 500);
  parkCentrujNaKucyka(k);
  EXPECT_EQ(map().widokX(), 800);
  EXPECT_EQ(map().widokY(), 700);
  EXPECT_EQ(k->screenx, 400);
  EXPECT_EQ(k->screeny, 300);
  parkCentrujNaKucyka(k);
  EXPECT_EQ(map().widokX(), 800) << "a pony in the centre moves nothing";
  parkCentruj(1200, 1000);
  EXPECT_EQ(map().widokX(), 800);
  EXPECT_EQ(map().widokY(), 700);
  parkCentruj(100, 100);
  EXPECT_EQ(map().widokX(), 0);
  EXPECT_EQ(map().widokY(), 0);
}

TEST_F(ParkViewTest, CloudHourAddsFourPerDensityAndOneTwoMinutesApartOneWay) {
  gazeta = std::make_shared<TGazeta>();
  gazeta->czasChmur = 60;
  // A density below 0 brings none, down to the int's end.
  for (auto [density, n] :
       {std::pair{3, 13u}, {2, 9u}, {6, 25u}, {0, 1u}, {-1, 0u}, {INT_MIN, 0u}}) {
    SCOPED_TRACE(density);
    p->listaChmur.clear();
    gazeta->gestoscChmur = density;
    p->zachmurzenie();
    ASSERT_EQ(p->listaChmur.size(), n);
    if (n == 0) continue;
    int i = 0;
    const int heading = p->listaChmur.front()->r;
    const int now = WorldTime->liczbaMinut();
    for (const auto& c : p->listaChmur) {
      EXPECT_EQ(c->r, heading);
      EXPECT_EQ(c->opoznienie, now + 2 * i);
      EXPECT_EQ(c->lifeTime, now + 2 * i + 60);
      EXPECT_GE(c->x, 10);
      EXPECT_LE(c->x, 20 * 128);
      ++i;
    }
  }
  gazeta.reset();
}

TEST_F(ParkViewTest, AwayFromTheParkAFrontDropsTheCloudsWhoseTimeIsOver) {
  gazeta = std::make_shared<TGazeta>();
  gazeta->gestoscChmur = 4;  // 17 clouds a front, the last 32 minutes after the first
  places::Stay away("FARMA");
  struct Case {
    const char* name;
    int fronts, gap, life;
    std::size_t left;
  } cases[] = {
      // A day on, every earlier front is over: only the newest stays.
      {"a hundred days", 100, 1440, 120, 17},
      {"an hour apart", 2, 60, 240, 34},
      // Cloud i of the first ends at 60 + 2i: 0 to 9 are over at 80, 10 ends at 80 and stays.
      {"80 minutes apart", 2, 80, 60, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    p->listaChmur.clear();
    gazeta->czasChmur = c.life;
    for (int f = 0; f < c.fronts; ++f) {
      // The stamp adds the minute field as it stands, past 59 too.
      if (f > 0) WorldTime->m += c.gap;
      p->zachmurzenie();
    }
    EXPECT_EQ(p->listaChmur.size(), c.left);
    const int now = WorldTime->liczbaMinut();
    EXPECT_EQ(std::count_if(p->listaChmur.begin(), p->listaChmur.end(),
                            [now](const auto& cloud) { return now > cloud->lifeTime; }),
              0);
  }
  gazeta.reset();
}

TEST_F(ParkViewTest, InTheParkAFrontLeavesACloudFadingOutToTheParksUpdate) {
  gazeta = std::make_shared<TGazeta>();
  gazeta->gestoscChmur = 4;
  gazeta->czasChmur = 60;
  places::Stay here("PARK");
  TChmura::dodaj(p->listaChmur, 100, 100, 0, 0, 30);
  auto fading = p->listaChmur.front();
  fading->stan = TChmura::st_zanika;
  fading->a = 0.3f;
  WorldTime->m += 40;
  p->zachmurzenie();
  ASSERT_EQ(p->listaChmur.size(), 18u);
  EXPECT_EQ(p->listaChmur.front(), fading);
  EXPECT_EQ(fading->stan, TChmura::st_zanika);
  EXPECT_FLOAT_EQ(fading->a, 0.3f);
  gazeta.reset();
}

TEST_F(ParkViewTest, FadeStepsTowardItsTargetAndTheVeilLeavesTheTopBarVisible) {
  pony(400, 300);
  p->fade = 1;
  p->dFade = 0;
  for (int i = 0; i < 19; ++i) p->update();
  EXPECT_GT(p->fade, 0);
  p->update();
  p->update();
  EXPECT_EQ(p->fade, 0);
  draws.clear();
  p->draw(1);
  for (const auto& d : draws) EXPECT_NE(d.kind, plat::DrawRecord::kRect) << "no veil at 0";
  p->fade = 1;
  draws.clear();
  p->draw(1);
  int veils = 0;
  for (const auto& d : draws)
    veils += d.kind == plat::DrawRecord::kRect && d.r == 0 && d.alpha == 1 && d.x2 == 800;
  EXPECT_EQ(veils, 1);
}

TEST_F(ParkViewTest, NextAndPreviousStepThroughTheOwnPoniesOfTheMapShown) {
  auto a = pony(100, 100);
  pony(300, 300, 0, 1);  // a stranger is never reached
  auto b = pony(200, 200);
  pony(250, 250, 1);  // nor a pony of another map
  auto c = pony(300, 250);
  // Screen points come from world units: a pixel either way after a few moves.
  const auto at = [&](const std::shared_ptr<TKucyk>& k) {
    return std::abs(k->screenx - 400) <= 1 && std::abs(k->screeny - 300) <= 1;
  };
  origin(500, 500);
  p->numerCentrKucyka = 0;
  p->nastepnyKucyk();
  EXPECT_TRUE(at(b));
  p->nastepnyKucyk();
  EXPECT_TRUE(at(c));
  p->nastepnyKucyk();
  EXPECT_TRUE(at(a));
  p->poprzedniKucyk();
  EXPECT_TRUE(at(c)) << "back from 0 wraps to the last";
  EXPECT_EQ(p->kucyk, nullptr) << "the view moves, the selection stays";
  // The list shrank under the index: next wraps at once, previous only counts down.
  p->numerCentrKucyka = 5;
  p->nastepnyKucyk();
  EXPECT_EQ(p->numerCentrKucyka, 0);
  p->numerCentrKucyka = 5;
  origin(500, 500);
  const int before = map().widokX();
  p->poprzedniKucyk();
  EXPECT_EQ(p->numerCentrKucyka, 4);
  EXPECT_EQ(map().widokX(), before);
}

}  // namespace
}  // namespace parktest

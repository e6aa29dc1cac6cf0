// Stays: hospital, going to bed, lying down, resting and entering a park map.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "frame_fixture.h"
#include "park/park.h"
#include "platform/random.h"
#include "support/game_process.h"

namespace {

class StayTest : public FrameTest {
 protected:
  void TearDown() override {
    listaPodlog.clear();
    park.reset();
    FrameTest::TearDown();
  }
  void minutesFromNow(int n) {
    const int total = WorldTime->g * 60 + WorldTime->m + n;
    WorldTime->g = total / 60;
    WorldTime->m = total % 60;
  }
  // One park map of tiles x tiles, free everywhere.
  void parkMap(int tiles) {
    park = std::make_shared<TPark>();
    auto m = std::make_shared<TMapaParku>();
    m->szerokosc = m->wysokosc = tiles;
    m->VA.assign(301, std::vector<int>(301, 0));
    park->mapa.push_back(m);
  }
  // A pony arriving on the park map at the screen point (sx, sy).
  std::shared_ptr<TKucyk> arriving(int sx, int sy) {
    auto k = pony("PARK");
    k->akcja2 = "wchodziDoParku";
    k->pathDone = 1;
    k->x = float(k->screenX2WorldX(sx));
    k->z = float(k->screenY2WorldZ(sy));
    k->dX = int(k->x);
    k->dZ = int(k->z);
    return k;
  }
  // A lying place at map (400, 300) whose pony lies 10 px right of it.
  std::shared_ptr<TObiekt> bed() {
    auto rec = std::make_shared<TObrazek>();
    rec->id = 5;
    rec->typ = "leze";
    rec->cx = 10;
    listaPodlog.push_back(rec);
    return std::make_shared<TObiekt>(5, 400, 300);
  }
};

TEST_F(StayTest, HospitalStayEndsAfterItsMinute) {
  auto k = pony("SZPITAL");
  k->akcja2 = "szpital";
  k->zdrowie = 6;
  k->czasPowrotu = WorldTime->liczbaMinut();
  k->AKCJA_2_szpital();
  EXPECT_EQ(k->lokalizacja, "SZPITAL");
  minutesFromNow(1);
  k->AKCJA_2_szpital();
  EXPECT_EQ(k->lokalizacja, "FARMA");
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_EQ(k->zdrowie, 0);
}

TEST_F(StayTest, GoingToBedLiesDownOnlyNearTheLyingPoint) {
  const auto place = bed();
  struct Case {
    int sx, want_used;
    const char* next;
  } cases[] = {{410, 0, "kladzieSie"}, {439, 0, "kladzieSie"}, {440, 0, "noaction"}};
  for (const Case& c : cases) {
    auto k = pony();
    k->akcja2 = "idzieSpac";
    k->dPrzedmiot = place;
    k->screenx = c.sx;
    k->screeny = 300;
    k->AKCJA_2_idzieSpac();
    EXPECT_EQ(k->akcja2, c.next) << c.sx;
  }
  // Someone lies there: the pony stops and waits.
  auto k = pony();
  k->akcja = "goto";
  k->akcja2 = "idzieSpac";
  k->dPrzedmiot = place;
  place->uzywany = 1;
  k->AKCJA_2_idzieSpac();
  EXPECT_EQ(k->akcja, "noaction");
  EXPECT_EQ(k->akcja2, "idzieSpac");
  // A place with no floor record: the pony goes idle.
  listaPodlog.clear();
  place->uzywany = 0;
  k->AKCJA_2_idzieSpac();
  EXPECT_EQ(k->akcja2, "noaction");
}

TEST_F(StayTest, SleepLastsTenToTwelveHours) {
  std::set<int> lengths;
  for (int seed = 1; seed < 40; ++seed) {
    plat::seedRandom(seed);
    auto k = pony();
    k->akcja2 = "kladzieSie";
    k->dPrzedmiot = bed();
    k->AKCJA_2_kladzieSie();
    ASSERT_EQ(k->akcja2, "spi");
    EXPECT_EQ(k->dPrzedmiot.as<TObiekt>()->uzywany, 1);
    lengths.insert(k->czasSpania - WorldTime->liczbaMinut());
  }
  EXPECT_EQ(lengths, (std::set<int>{600, 660, 720}));
}

TEST_F(StayTest, TutorialPonyStaysLyingDown) {
  WorldTime->warunek = 4;
  auto k = pony();
  k->akcja2 = "kladzieSie";
  k->AKCJA_2_kladzieSie();
  EXPECT_EQ(k->akcja2, "kladzieSie");
  EXPECT_EQ(WorldTime->krokTutoriala, 8);
}

TEST_F(StayTest, RestLastsAnHourAndRestoresEnergy) {
  const auto place = bed();
  auto k = pony();
  k->akcja2 = "ukladaSie";
  k->dPrzedmiot = place;
  k->Cechy[2] = 90;
  k->AKCJA_2_ukladaSie();
  ASSERT_EQ(k->akcja2, "odpoczywa");
  k->anim_time = 519;  // lying
  minutesFromNow(59);
  k->AKCJA_2_odpoczywa();
  EXPECT_EQ(k->akcja2, "odpoczywa");
  minutesFromNow(1);
  k->AKCJA_2_odpoczywa();
  EXPECT_EQ(k->akcja2, "noaction");
  EXPECT_EQ(k->akcja, "wstan");
  EXPECT_FLOAT_EQ(k->Cechy[2], 100);
  EXPECT_EQ(place->uzywany, 0);
}

// On arrival the pony walks on to a point up to 600 px right of and below it, at least
// 200 px inside the park map.
TEST_F(StayTest, EnteringTheParkWalksOnToARandomPoint) {
  struct Case {
    const char* what;
    int tiles, sx, sy;
  } cases[] = {
      {"wide map: the 600 px reach binds", 20, 100, 100},
      {"small map: the 200 px margin binds", 6, 300, 300},
  };
  for (const Case& c : cases) {
    parkMap(c.tiles);
    const int inner = c.tiles * 128 - 201;
    // How close the draws came to the upper bounds.
    int topX = -1000, topY = -1000;
    for (int seed = 1; seed <= 40; ++seed) {
      plat::seedRandom(seed);
      auto k = arriving(c.sx, c.sy);
      k->AKCJA_2_wchodziDoParku();  // the clock stands still: a point is found in time
      listaKucykow.remove(k);       // one pony at a time: others would stand in its way
      ASSERT_EQ(k->lokalizacja, "PARK") << c.what;
      EXPECT_EQ(k->akcja, "goto") << c.what;
      EXPECT_NEAR(k->mapx, c.sx, 1) << c.what;
      EXPECT_NEAR(k->mapy, c.sy, 1) << c.what;
      const int tx = int(k->cdxp), ty = int(k->cdyp);
      const int hiX = std::min(k->mapx + 600, inner), hiY = std::min(k->mapy + 600, inner);
      EXPECT_GE(tx, std::max(k->mapx, 201)) << c.what;
      EXPECT_LE(tx, hiX) << c.what;
      EXPECT_GE(ty, std::max(k->mapy, 201)) << c.what;
      EXPECT_LE(ty, hiY) << c.what;
      topX = std::max(topX, tx - hiX);
      topY = std::max(topY, ty - hiY);
    }
    EXPECT_GT(topX, -60) << c.what;
    EXPECT_GT(topY, -60) << c.what;
  }
}

// The search reads the clock after its first attempt and gives up only once an attempt
// ends more than 300 ms after that reading: a pony that no point can suit keeps trying
// until then, and only then leaves the park.
TEST_F(StayTest, EnteringTheParkTriesForThreeHundredMillisecondsBeforeLeaving) {
  struct Case {
    const char* what;
    int step, reads;
  } cases[] = {
      {"given up at 400 ms", 100, 5},
      {"300 ms is not more than 300", 150, 4},
      {"one step past 300 ms", 301, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parkMap(4);  // no point 200 px inside it lies right of and below (400, 300)
    auto k = arriving(400, 300);
    int reads = 0;
    plat::setClockSource([&] {
      ++reads;
      return now += c.step;
    });
    k->AKCJA_2_wchodziDoParku();
    plat::setClockSource([this] { return now; });
    listaKucykow.remove(k);
    EXPECT_EQ(reads, c.reads);
    EXPECT_EQ(k->lokalizacja, "NIGDZIE");
    EXPECT_EQ(k->akcja2, "noaction");
  }
}

// The flows' stepped clock stands still within a frame but for a frame that spins on it:
// there it moves a millisecond a read once it has been read 100,000 times, so the search
// of a pony that no point can suit ends, 300 ms of reads later, instead of never.
TEST_F(StayTest, TheFlowsSteppedClockMovesOnlyForAFrameThatSpinsOnIt) {
  gameprocess::useSteppedClock();
  const int start = plat::millis();
  for (int i = 1; i < 100000; ++i) ASSERT_EQ(plat::millis(), start) << i;
  EXPECT_EQ(plat::millis(), start + 1);
  EXPECT_EQ(plat::millis(), start + 2);
  gameprocess::stepClock(20);
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(plat::millis(), start + 22) << i;
  EXPECT_EQ(plat::millis(), start + 23);
  parkMap(4);  // no point 200 px inside it lies right of and below (400, 300)
  auto k = arriving(400, 300);
  k->AKCJA_2_wchodziDoParku();
  listaKucykow.remove(k);
  EXPECT_EQ(k->lokalizacja, "NIGDZIE");
  plat::setClockSource([this] { return now; });
}

}  // namespace

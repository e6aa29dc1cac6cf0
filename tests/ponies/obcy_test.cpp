// Strangers: going out by the hour, the spacing of park entries, and wandering.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "park/park.h"

namespace {

// Sets up a park of three maps with open grids, so an outing can succeed unless a test fills a
// map, blocks a cell or picks a closed hour.
class StrangerTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    park = std::make_shared<TPark>();
    for (int i = 0; i < 3; ++i) {
      auto m = std::make_shared<TMapaParku>();
      m->szerokosc = 10;
      m->wysokosc = 10;
      m->VA.assign(301, std::vector<int>(301, 0));
      park->mapa.push_back(m);
    }
    // Static, so it is shared by all ponies and outlives a test; a time left over would hold back
    // the next test's first park entry.
    TKucyk::nastepnyKucDoParku = 0;
  }
  void TearDown() override {
    park.reset();
    TKucyk::nastepnyKucDoParku = 0;
    FrameTest::TearDown();
  }
  std::shared_ptr<TKucyk> stranger(const char* place = "NIGDZIE") {
    auto k = pony(place);
    k->obcy = 1;
    k->czasPobytu = 0;
    return k;
  }
  void at(int hour, int minute) {
    WorldTime->g = hour;
    WorldTime->m = minute;
  }
  // Seeds the generator so that its next randInt(a, b) gives want.
  static void seedGiving(int a, int b, int want) {
    // Seeds again after the match, since the trial draw has already moved the generator on. The
    // wanted value must lie within a to b, or the search never ends.
    for (int s = 1;; ++s) {
      plat::seedRandom(s);
      if (plat::randInt(a, b) == want) return plat::seedRandom(s);
    }
  }
  // The outing decision with the first draw (1 park, 2 restaurant, 3 cafe) fixed.
  void decide(TKucyk& k, int r) {
    seedGiving(1, 3, r);
    k.zachowanieUKucyka();
  }
};

TEST_F(StrangerTest, OutingsFollowTheHour) {
  struct Case {
    int r, hour, minute;
    const char* place;
  } cases[] = {
      {1, 19, 59, "PARK"},       {1, 20, 0, "NIGDZIE"},      {1, 7, 59, "NIGDZIE"},
      {2, 12, 0, "RESTAURACJA"}, {2, 21, 59, "RESTAURACJA"}, {2, 22, 0, "NIGDZIE"},
      {3, 20, 59, "KAWIARNIA"},  {3, 21, 0, "NIGDZIE"},      {3, 11, 59, "NIGDZIE"},
  };
  for (const Case& c : cases) {
    // A park entry in one case would otherwise bar the next case's pony for five seconds.
    TKucyk::nastepnyKucDoParku = 0;
    auto k = stranger();
    at(c.hour, c.minute);
    decide(*k, c.r);
    EXPECT_EQ(k->lokalizacja, c.place) << c.r << " at " << c.hour << ":" << c.minute;
  }
}

TEST_F(StrangerTest, OnlyOneParkTryInFiveSeconds) {
  at(12, 0);
  auto a = stranger(), b = stranger();
  decide(*a, 1);
  decide(*b, 1);
  EXPECT_EQ(a->lokalizacja, "PARK");
  EXPECT_EQ(a->akcja2, "wchodziDoParku");
  EXPECT_EQ(b->lokalizacja, "NIGDZIE");
  // One past the 5000 wait that the first pony's try began.
  now += 5001;
  b->czasPobytu = 0;
  decide(*b, 1);
  EXPECT_EQ(b->lokalizacja, "PARK");
}

TEST_F(StrangerTest, AFullParkMapKeepsTheStrangerHome) {
  at(12, 0);
  // Four ponies on every map, so whichever map is drawn is full.
  for (int i = 0; i < 3; ++i)
    for (int n = 0; n < 4; ++n) {
      auto p = pony("PARK");
      p->numerMiejsca = i;
    }
  auto k = stranger();
  decide(*k, 1);
  EXPECT_EQ(k->lokalizacja, "NIGDZIE");
  // The failed try still uses up the five-second slot.
  EXPECT_EQ(TKucyk::nastepnyKucDoParku, now + 5000);
}

TEST_F(StrangerTest, JustOutIsNotSentHomeInTheSameDecision) {
  at(21, 30);
  auto k = stranger();
  decide(*k, 2);
  EXPECT_EQ(k->lokalizacja, "RESTAURACJA");
  // The new stay ends 15 minutes on. Were the old value of 0 still used after going out, the pony
  // would be sent home at once.
  EXPECT_EQ(k->czasPobytu, WorldTime->liczbaMinut() + 15);
}

TEST_F(StrangerTest, WanderingNeedsAPlayersPonyInThePark) {
  auto k = stranger("PARK");
  k->screenx = k->mapx = 640;
  k->screeny = k->mapy = 640;
  for (int i = 0; i < 40; ++i) {
    k->cdxp = -1;
    seedGiving(1, 4, 2);
    EXPECT_EQ(k->losowyRuch(), 0);
    // The -1 set above means no target was chosen.
    EXPECT_FLOAT_EQ(k->cdxp, -1);
  }
}

TEST_F(StrangerTest, WanderingTargetsKeep200PixelsInsideTheMap) {
  auto mine = pony("PARK");
  mine->numerMiejsca = 2;  // a player's pony in any map lets strangers wander
  auto k = stranger("PARK");
  int walks = 0;
  for (int start : {300, 1000})
    for (int seed = 1; seed <= 200; ++seed) {
      k->screenx = k->mapx = start;
      k->screeny = k->mapy = 640;
      k->akcja = k->akcja2 = "noaction";
      k->cdxp = -1;
      plat::seedRandom(seed);
      k->losowyRuch();
      // Not every draw starts a walk; those that leave the -1 have no target to check.
      if (k->cdxp < 0) continue;
      ++walks;
      // On a map 1280 pixels wide, the targets lie strictly between 200 and 1080.
      EXPECT_GE(k->cdxp, 201);
      EXPECT_LE(k->cdxp, 1079);
    }
  // Without this the test would pass even if no seed started a walk.
  EXPECT_GT(walks, 20);
}

TEST_F(StrangerTest, LeavingWithoutARouteVanishesWhereItStands) {
  auto k = stranger("PARK");
  k->screenx = k->mapx = 640;
  k->screeny = k->mapy = 640;
  // Blocks cell 46, 2, the one holding the point 700, 30. The order to leave is still given, and
  // the next Update takes the pony out of the park.
  park->mapa[0]->VA[700 / 15][30 / 15] = -1;
  k->wyjdzZParku();
  EXPECT_EQ(k->akcja, "goto");
  EXPECT_EQ(k->akcja2, "wychodziZParku");
  k->Update("");
  EXPECT_EQ(k->lokalizacja, "NIGDZIE");
}

}  // namespace

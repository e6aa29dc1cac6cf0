// Play: hopscotch, jumps, the kiosk, and the ball's motion and kicks.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "frame_fixture.h"
#include "platform/mathdeg.h"
#include "ponies/klasy.h"
#include "ponies/pilka.h"

namespace {

using PlayTest = FrameTest;

TEST_F(PlayTest, HopscotchAimsAtTheEndItsHeadingPicks) {
  struct Case {
    float yr;
    int ex, ey;
  } cases[] = {{90, -41, -35}, {0, 42, 22}, {180, 42, 22}, {270, 42, 22}};
  for (const Case& c : cases) {
    auto k = pony();
    auto spot = std::make_shared<TKlasy>();
    spot->x = 500;
    spot->y = 400;
    k->dPrzedmiot = spot;
    k->akcja2 = "obracaDoKlas";
    k->yr = c.yr;
    // Put the spot straight along the heading so the pony already faces it.
    k->x = float(k->screenX2WorldX(500)) - float(plat::cosDeg(c.yr)) * 100;
    k->z = float(k->screenY2WorldZ(400)) - float(plat::sinDeg(c.yr)) * 100;
    k->AKCJA_2_obracaDoKlas();
    EXPECT_EQ(k->akcja2, "klasy") << c.yr;
    EXPECT_EQ(k->aktx, 500 + c.ex) << c.yr;
    EXPECT_EQ(k->akty, 400 + c.ey) << c.yr;
  }
}

TEST_F(PlayTest, HopLengthFollowsTheClock) {
  struct Case {
    float clock, step;
  } cases[] = {{1, 3}, {0.5f, 6}, {0.25f, 12}};
  for (const Case& c : cases) {
    auto k = pony();
    WorldTime->licznikCzasu = c.clock;
    k->akcja2 = "klasy";
    k->x = 0;
    k->dX = 100;
    k->AKCJA_2_klasy();
    EXPECT_FLOAT_EQ(k->x, c.step) << c.clock;
  }
  auto k = pony();
  k->akcja2 = "klasy";
  k->x = 98;
  k->dX = 100;
  k->AKCJA_2_klasy();
  EXPECT_FLOAT_EQ(k->x, 100);
  EXPECT_EQ(k->akcja2, "obracaDoKlas");
}

TEST_F(PlayTest, AJumpFromFourAndAHalfLastsFortySixFrames) {
  auto k = pony();
  k->akcja2 = "skok";
  k->adh = 4.5f;
  int frames = 0;
  float top = 0;
  while (k->akcja2 == "skok" && frames < 100) {
    k->AKCJA_2_skok();
    top = std::max(top, k->h);
    ++frames;
  }
  EXPECT_EQ(frames, 46);
  EXPECT_NEAR(top, 52.9f, 0.05f);
  EXPECT_FLOAT_EQ(k->h, 0);
}

TEST_F(PlayTest, MissingSpotOrKioskEndsThePlay) {
  for (const char* s : {"idzieDoKlas", "obracaDoKlas", "kiosk"}) {
    auto k = pony();
    k->akcja2 = s;
    k->Update("");
    EXPECT_EQ(k->akcja2, "noaction") << s;
  }
}

// The walk to the kiosk has ended: at the counter the pony turns to the kiosk; anywhere
// short of it the order lapses, and the player hears the refusal a walk without a route
// gives (a stranger's lapse is silent).
TEST_F(PlayTest, AKioskWalkEndingShortOfTheCounterLapsesWithTheRefusal) {
  struct Case {
    const char* name;
    int obcy, pathDone, mapx, mapy;
    const char* next;
    int refusals;
  } cases[] = {
      {"at the counter", 0, 1, 667, 367, "kiosk", 0},
      {"a cell beside the counter", 0, 1, 680, 375, "kiosk", 0},
      {"behind the kiosk", 0, 1, 600, 250, "noaction", 1},
      {"a walk cut off on the way", 0, 0, 640, 340, "noaction", 1},
      {"a stranger behind the kiosk", 1, 1, 600, 250, "noaction", 0},
  };
  globalSnd = std::make_shared<TGlobalSnd>();
  int refusals = 0;
  TGlobalSnd::playWatcher = [&refusals](int slot) { refusals += slot >= 18 && slot <= 21; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    refusals = 0;
    auto kiosk = std::make_shared<TObiekt>(13, 600, 300);
    kiosk->uzywany = 1;
    auto k = pony("PARK");
    k->obcy = c.obcy;
    k->akcja2 = "idzieDoKiosku";
    k->dPrzedmiot = kiosk;
    k->pathDone = c.pathDone;
    k->mapx = c.mapx;
    k->mapy = c.mapy;
    k->AKCJA_2_idzieDoKiosku();
    EXPECT_EQ(k->akcja2, c.next);
    EXPECT_EQ(refusals, c.refusals);
    EXPECT_EQ(static_cast<bool>(k->dPrzedmiot), std::string(c.next) == "kiosk") << "held while it goes on";
  }
  TGlobalSnd::playWatcher = nullptr;
}

class BallTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    farma->szerokosc = 10;
    farma->wysokosc = 10;
    auto toy = std::make_shared<TZabawka>();
    toy->id = 3;
    toy->frames = 4;
    listaZabawek.push_back(toy);
  }
  std::shared_ptr<TPilka> ball(float x, float y) {
    auto b = std::make_shared<TPilka>();
    b->id = 3;
    b->x = x;
    b->y = y;
    farma->pilki.push_back(b);
    return b;
  }
};

TEST_F(BallTest, EdgesPutTheBallBackAndFlipBothVelocities) {
  auto b = ball(10, 300);
  b->ax = -2;
  b->ay = 3;
  b->update();
  EXPECT_NEAR(b->x, 45 + 2 * 0.5f - 0.0f, 0.01f);  // put at 45, then moved by ax 2
  EXPECT_GT(b->ax, 0);
  EXPECT_LT(b->ay, 0);
  auto far = ball(1275, 300);
  far->update();
  EXPECT_FLOAT_EQ(far->x, 1225);
}

TEST_F(BallTest, APlayingPonyKicksHard) {
  auto b = ball(300, 300);
  auto k = pony();
  k->akcja2 = "pilka";
  k->screenx = 280;
  k->screeny = 300;
  for (int seed = 1; seed < 30; ++seed) {
    plat::seedRandom(seed);
    b->x = 300;
    b->y = 300;
    b->ax = b->ay = b->ah = b->h = 0;
    b->update();
    // The kick sets 6 or 7 across, then the frame's friction takes 0.05.
    EXPECT_TRUE(std::fabs(b->ax - 5.95f) < 1e-4f || std::fabs(b->ax - 6.95f) < 1e-4f) << b->ax;
    EXPECT_FLOAT_EQ(b->ay, 0);
  }
}

// The drawn frame runs within the toy's frames; a toy whose frame count the shop's file
// gives at or below 0, down to the int's lower end, shows its first frame only.
TEST_F(BallTest, TheRollingFrameStaysWithinTheToysFrames) {
  for (const int frames : {4, 1, 0, -1, INT_MIN}) {
    SCOPED_TRACE(frames);
    listaZabawek.front()->frames = frames;
    auto b = ball(300, 300);
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
      b->x = b->y = 300;
      b->ax = 2;
      b->fa = 1;
      b->update();
      highest = std::max(highest, b->f);
      EXPECT_GE(b->f, 0);
    }
    EXPECT_LE(highest, frames > 0 ? frames - 1 : 0);
    if (frames == 4) {
      EXPECT_GT(highest, 2);
    }
  }
}

TEST_F(BallTest, WornOutOrUnknownBallsLeaveTheFarm) {
  auto worn = ball(300, 300);
  worn->stan = 0;
  auto ok = ball(600, 300);
  ok->stan = 0.05f;
  auto stray = ball(300, 600);
  stray->id = 99;
  for (const auto& b :
       std::vector<std::shared_ptr<TPilka>>(farma->pilki.begin(), farma->pilki.end()))
    b->update();
  ASSERT_EQ(farma->pilki.size(), 1u);
  EXPECT_EQ(farma->pilki.front(), ok);
}

TEST_F(BallTest, ABallRollingRightBouncesOffABlockedCell) {
  farma->VA[22][20] = -1;
  auto b = ball(320, 307);  // cell 21; the cell ahead of x + 7 is 22
  b->ax = 6;
  b->update();
  EXPECT_LT(b->ax, 0);
  EXPECT_GT(b->h, 0);
}

TEST_F(BallTest, CellsOffTheGridAreBlocked) {
  auto b = ball(16, 300);
  b->ax = -80;  // looks far past the left edge
  b->update();
  EXPECT_GE(b->x, 0);
}

}  // namespace

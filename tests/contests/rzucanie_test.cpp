// The ball game: the thrown ball's flight and bounces, handing out and timing out balls,
// the path preview, the hoop, charging, the composed body picture, a whole game, leaving,
// and the result window shared with the dancing game.
#include <gtest/gtest.h>

#include <cmath>

#include "contest_fixture.h"
#include "contests/rzucanie.h"
#include "economy/artykuly.h"
#include "engine3d/procedural.h"
#include "engine3d/texture.h"
#include "foundation/text/floating_text.h"
#include "platform/pixmap.h"
#include "ponies/manager_3d.h"
#include "ponies/trasa.h"
#include "shell/zachcianka.h"
#include "support/temp_dir.h"

namespace contests {
namespace {

// The fixture keeps one ball game, reachable both as `game` and through the global `rzucanie`,
// with a single four-frame toy for the balls to take their pictures from. The game's picture
// writer is swapped for a recorder, so a test can read what would have been saved and can make the
// saving fail.
class RzucanieTest : public ContestTest {
 protected:
  void SetUp() override {
    ContestTest::SetUp();
    auto toy = std::make_shared<TZabawka>();
    toy->frames = 4;
    for (int i = 0; i < 4; ++i) toy->frame[i] = farmdraw::image(24, 24, 12, 12);
    listaZabawek.push_back(toy);
    game = std::make_shared<TRzucanie>();
    rzucanie = game;
    game->setup();
    panelKucykow = std::make_shared<TListaKucykow>();
    // The writer is a static member shared by all games, so the old one is kept here for TearDown
    // to put back.
    oldSave = TRzucanie::zapiszPng;
    // Nothing reaches the disk: the path and one pixel are noted, and `saveWorks` decides whether
    // the game is told that the write succeeded.
    TRzucanie::zapiszPng = [this](const plat::Pixmap& pm, const std::string& path, int level) {
      saved.push_back(path);
      // One pixel is enough, because the body pictures in these tests are each filled with a
      // single colour.
      savedPixel = pm.readPixel(0, 0);
      (void)level;
      return saveWorks;
    };
    ann = own("Ann");
  }
  // The old writer goes back first, since the replacement holds a pointer to this fixture and must
  // not outlive it. The game is released through both of its owners, and the base fixture is taken
  // down last.
  void TearDown() override {
    TRzucanie::zapiszPng = oldSave;
    TTekscior::destroyAll();
    rzucanie.reset();
    game.reset();
    ann.reset();
    listaZabawek.clear();
    c3d.reset();
    ContestTest::TearDown();
  }
  // The course of a prepared game, without the model.
  void course() {
    // Emptying the list first keeps the course to one set of pieces, whatever the list held
    // before; the court test counts exactly three.
    game->listaPrzeszkod.clear();
    game->stworzPrzeszkody();
  }
  // A ball in flight at screen point (x, sy) with ground line 500.
  std::shared_ptr<TPilkaKosz> flying(float x, float sy, float adX, float adh) {
    // A ball's height h is measured upwards from its ground line y, so it shows at screen y - h:
    // sy 300 gives h 200, and sy 503 gives h -3, below the ground. Upward speed is positive in
    // adh, while screen y grows downwards. The ball belongs to the caller and does not become the
    // game's own.
    auto b = std::make_shared<TPilkaKosz>();
    b->x = x;
    b->y = 500;
    b->h = 500 - sy;
    b->adX = adX;
    b->adh = adh;
    return b;
  }
  // A fresh game's ball let go at (x, h) of the court, standing still in the air.
  TPilkaKosz& dropped(float x, float h) {
    game->status = "GRAMY";
    game->punkty = game->pudla = 0;
    // There must be balls in the rack before one is handed out, because asking an empty rack for
    // one ends the game.
    game->liczbaPilek = 5;
    game->wyzerujPilke();
    auto& b = *game->pilka;
    // Let go by hand and not by the game's throw, so the ball starts with no speed of its own. The
    // reference returned is good only until the next ball replaces this one.
    b.wUchwycie = 0;
    b.x = x;
    b.adX = 0;
    b.h = h;
    b.adh = 0;
    return b;
  }
  // Looks for a piece of a drawn text, for lines whose remaining words the test leaves open.
  bool shownInPart(const std::string& part) const {
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kText && d.text.find(part) != std::string::npos) return true;
    return false;
  }
  // Counts since `effects` was last cleared, so within one test the bounces add up from ball to
  // ball.
  int bounces() const { return static_cast<int>(std::count(effects.begin(), effects.end(), 32)); }

  std::shared_ptr<TRzucanie> game;
  std::shared_ptr<TKucyk> ann;
  std::function<bool(const plat::Pixmap&, const std::string&, int)> oldSave;
  std::vector<std::string> saved;
  std::uint32_t savedPixel = 0;
  // Set to false before the model is prepared to play a failed write.
  bool saveWorks = true;
};

// ---- the ball ----

TEST_F(RzucanieTest, TheScreenEdgesTurnABallBackOnlyWhenItCrossesThem) {
  // With no obstacles left, only the screen edges can turn these balls.
  game->listaPrzeszkod.clear();
  // The step would go from 2 to -3, across the edge at 0. The ball keeps its place for that
  // update, and its speed, 4.99 after friction, comes back as 4.99 x 0.9 = 4.491.
  auto b = flying(2, 300, -5, 0);
  b->update(0, 1);
  EXPECT_FLOAT_EQ(b->x, 2);
  EXPECT_NEAR(b->adX, (5 - 0.01f) * 0.9f, 1e-4);
  EXPECT_EQ(bounces(), 1);
  // Already left of the edge: it flies on.
  auto out = flying(-3, 300, -5, 0);
  out->update(0, 1);
  // The step is the full 5, from -3 to -8. A ball that starts beyond the edge does not cross it,
  // so nothing turns it back.
  EXPECT_FLOAT_EQ(out->x, -8);
  EXPECT_LT(out->adX, 0);
  // The mirror case: 798 + 5 = 803 crosses the edge at 800, and the speed becomes -4.491.
  auto right = flying(798, 300, 5, 0);
  right->update(0, 0);
  EXPECT_FLOAT_EQ(right->x, 798);
  EXPECT_NEAR(right->adX, -(5 - 0.01f) * 0.9f, 1e-4);
  // The right-hand bounce ran with 0 as the second argument and so made no sound; the one counted
  // is still the left edge's.
  EXPECT_EQ(bounces(), 1);
}

TEST_F(RzucanieTest, EachFaceOfAnObstacleTurnsTheBallItsOwnWay) {
  game->listaPrzeszkod.clear();
  // The obstacle covers 100 to 200 both ways. Each ball starts 10 pixels outside and moves 20, so
  // its step would end 10 pixels inside.
  game->dodajPrzeszkode(100, 100, 100, 100, 0);
  struct Case {
    const char* face;
    float x, sy, adX, adh;
    float wantAdX, wantAdh;
  };
  // Gravity takes 0.1 and friction 0.01 before the test.
  const Case cases[] = {
      {"top", 150, 90, 0, -20, 0, 20.1f * 0.9f},
      {"underside", 150, 210, 0, 20, 0, -19.9f * 0.09f},
      {"left face", 90, 150, 20, 0, -19.99f, -0.1f},
      {"right face", 210, 150, -20, 0, 19.99f * 0.9f, -0.1f},
      {"corner", 90, 90, 20, -20, -19.99f, 20.1f * 0.9f},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the count below belongs to this ball alone.
    effects.clear();
    auto b = flying(c.x, c.sy, c.adX, c.adh);
    b->update(0, 1);
    // Each face keeps its own share of the speed. The top gives back 20.1 x 0.9 = 18.09 and the
    // underside only 19.9 x 0.09 = 1.791; the left face returns the whole 19.99, the right face
    // 17.991.
    EXPECT_NEAR(b->adX, c.wantAdX, 1e-3) << c.face;
    EXPECT_NEAR(b->adh, c.wantAdh, 1e-3) << c.face;
    // As at the screen edges, the ball is not moved in the update that turns it, so it never
    // enters the obstacle.
    EXPECT_FLOAT_EQ(b->x, c.x) << c.face;
    EXPECT_FLOAT_EQ(b->h, 500 - c.sy) << c.face;
    // The corner ball would land at (110, 110) and has come from outside on both axes, so both
    // speeds turn and each turn is heard.
    EXPECT_EQ(bounces(), std::string(c.face) == "corner" ? 2 : 1) << c.face;
  }
}

TEST_F(RzucanieTest, BelowTheGroundTheBallBouncesAtHalfSpeedAndAtZeroItStays) {
  game->listaPrzeszkod.clear();
  // The ball starts 3 below the ground, falling at 6. It gets exactly half, 3, so gravity takes
  // nothing in this update; with it the result would be 3.05.
  auto b = flying(400, 503, 0, -6);
  b->update(0, 1);
  EXPECT_FLOAT_EQ(b->adh, 3);
  // The ball is set a hair above the ground and not on it, because a ball at exactly 0 stays put,
  // as the last case here shows, and could not rise from its bounce.
  EXPECT_FLOAT_EQ(b->h, 0.01f);
  EXPECT_EQ(bounces(), 1);
  // A hop from under half a pixel of speed is not heard.
  auto hop = flying(400, 500.2f, 0, -0.3f);
  hop->update(0, 1);
  EXPECT_FLOAT_EQ(hop->adh, 0.15f);
  EXPECT_EQ(bounces(), 1);
  // Half of 0.05 would be 0.025, but a speed this small is dropped to 0, which ends the row of
  // ever smaller hops.
  auto tiny = flying(400, 500.2f, 0, -0.05f);
  tiny->update(0, 1);
  EXPECT_EQ(tiny->adh, 0);
  // Exactly on the ground an upward speed does not take off.
  auto still = flying(400, 500, 0, 5);
  still->update(0, 1);
  EXPECT_EQ(still->h, 0);
  EXPECT_EQ(still->adh, 5);
}

TEST_F(RzucanieTest, TheFrameWrapsAndAHeldBallDoesNotMove) {
  auto b = flying(400, 300, 0, 0);
  // The toy has four frames, 0 to 3. From 1.5 the first update gives 2.5; the second would give
  // 3.5, past the last frame, and starts again at exactly 0 instead of carrying the half over.
  b->frame = 1.5f;
  b->update(0, 0);
  EXPECT_FLOAT_EQ(b->frame, 2.5f);
  b->update(0, 0);
  EXPECT_EQ(b->frame, 0);
  auto held = flying(400, 300, 3, 3);
  // Being held outweighs the speeds of 3 and both arguments: place, height and frame stay, and no
  // spark is left behind.
  held->wUchwycie = 1;
  held->frame = 1;
  held->update(1, 1);
  EXPECT_EQ(held->x, 400);
  EXPECT_EQ(held->h, 200);
  EXPECT_EQ(held->frame, 1);
  EXPECT_TRUE(SparkList.empty());
}

TEST_F(RzucanieTest, AFramelessBallDrawsNothing) {
  // The toy list is emptied before the ball is made, so the ball finds no picture there and
  // drawing has to manage without one.
  listaZabawek.clear();
  auto b = flying(400, 300, 0, 0);
  draws.clear();
  b->draw();
  EXPECT_TRUE(draws.empty());
}

// ---- balls, misses and the preview ----

TEST_F(RzucanieTest, ANewBallIsHeldBesideThePonyAfterABurstAboveIt) {
  course();
  // Handing out a ball takes it from the rack at once, so 3 becomes 2 before anything is thrown.
  game->liczbaPilek = 3;
  game->wyzerujPilke();
  const auto& b = game->pilka;
  EXPECT_EQ(b->x, 700);
  EXPECT_EQ(b->y, 536);
  EXPECT_EQ(b->h, 170);
  EXPECT_EQ(b->wUchwycie, 1);
  EXPECT_EQ(game->silaRzutu, 50);
  EXPECT_EQ(game->liczbaPilek, 2);
  ASSERT_EQ(SparkList.size(), 101u);
  for (const auto& s : SparkList) {
    // The ball shows at screen y 536 - 170 = 366, so the centre of the burst, (690, 326), lies 10
    // pixels left of it and 40 above. The sparks keep 1 to 49 pixels from that centre.
    const double d = std::hypot(s->x - 690, s->y - 326);
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 2 * 24 + 1);
  }
}

TEST_F(RzucanieTest, AnEmptyRackEndsTheGameWithABallInHand) {
  course();
  // The fade starts from 1 so that the change of direction at the end of the game can be seen in
  // dFade.
  game->fade = 1;
  game->liczbaPilek = 0;
  game->wyzerujPilke();
  EXPECT_EQ(game->status, "KONIEC");
  EXPECT_EQ(game->liczbaPilek, 0);
  EXPECT_EQ(game->dFade, 1);
  // A ball is made even though the rack is empty, and the count stays at 0 instead of going to -1,
  // so the closing frames still have a ball to work with.
  EXPECT_EQ(game->pilka->wUchwycie, 1);
}

TEST_F(RzucanieTest, FiveSecondsAfterAThrowTheNextBallComesAndOnlyAnUnjudgedThrowIsAMiss) {
  course();
  struct Case {
    int judged;
    int misses;
  };
  for (const Case c : {Case{0, 1}, Case{1, 0}}) {
    game->pudla = 0;
    game->liczbaPilek = 5;
    game->wyzerujPilke();
    game->wyjebPilke();
    // The flag says that the throw already has its outcome. With 0 the timeout has to record the
    // miss itself; with 1 it must not count the throw a second time.
    game->byloPudlo = c.judged;
    // Holding on to the thrown ball also keeps its address in use, so the next ball cannot be
    // given the same one and the comparison below means something.
    const auto thrown = game->pilka;
    // The limit is strict: at exactly 5000 ms the thrown ball stays, and one millisecond later it
    // is replaced. The rack goes from 5 to 4 for the first ball and to 3 for the next.
    now += 5000;
    game->sprawdzPolozenie();
    EXPECT_EQ(game->pilka, thrown);
    now += 1;
    game->sprawdzPolozenie();
    EXPECT_NE(game->pilka, thrown);
    EXPECT_EQ(game->pudla, c.misses) << c.judged;
    EXPECT_EQ(game->liczbaPilek, 3);
  }
}

TEST_F(RzucanieTest, ThePreviewFliesFromItsOwnStartAtFrameFactorOne) {
  course();
  // A factor other than 1 shows both halves of the rule: the preview steps as if it were 1, and
  // the caller's value is back afterwards.
  delta = 2.5f;
  game->katRzutu = 240;
  game->silaRzutu = 50;
  game->tworzSciezke();
  EXPECT_EQ(delta, 2.5f);
  ASSERT_GE(game->sciezka.size(), 2u);
  // One step from (723, 561, 200) at 5 pixels an update, gravity 0.1.
  const auto& first = *game->sciezka.front();
  // Power 50 gives 5 pixels an update. At 240 degrees the first point is at x 723 - 2.5 = 720.5
  // and at height 200 + 4.33 - 0.1 = 204.23, which is screen y 356.77.
  EXPECT_NEAR(first.x, 723 + 5 * std::cos(240 * M_PI / 180), 1e-3);
  EXPECT_NEAR(first.y, 561 - (200 - 5 * std::sin(240 * M_PI / 180) - 0.1), 1e-3);
  // It stops at the first point below 40 above its ground line, which it keeps.
  const auto& last = *game->sciezka.back();
  // The floor of the preview is screen y 561 - 40 = 521. The point that breaks a limit is still
  // stored, so it is the last one in the list.
  EXPECT_TRUE(last.y > 561 - 40 || last.x < 10);
  int n = 0;
  for (const auto& p : game->sciezka) {
    // The last point is left out, since it is the one allowed to be past the limits.
    if (++n == static_cast<int>(game->sciezka.size())) break;
    EXPECT_TRUE(p->y <= 561 - 40 && p->x >= 10) << n;
  }
}

TEST_F(RzucanieTest, ThePreviewStopsAfterThreeHundredMilliseconds) {
  course();
  // The clock moves one millisecond each time it is read, so the limit depends on the number of
  // readings and not on the speed of the machine.
  plat::setClockSource([this] { return ++now; });
  // Straight up at 15 pixels an update the ball would need about 310 steps to come below the
  // floor, so here the clock ends the path first.
  game->katRzutu = 270;
  game->silaRzutu = 150;
  game->tworzSciezke();
  EXPECT_EQ(game->sciezka.size(), 301u);
}

TEST_F(RzucanieTest, EverySeventhPointOfThePathShowsAFadingGhostBall) {
  course();
  game->liczbaPilek = 1;
  game->wyzerujPilke();
  for (int i = 0; i < 20; ++i) {
    auto p = std::make_shared<TPunkt>();
    // x carries the point's index, so the ghosts' places tell which points were chosen: the 7th
    // and the 14th, at indexes 6 and 13.
    p->x = static_cast<float>(i);
    p->y = 100;
    game->sciezka.push_back(p);
  }
  draws.clear();
  game->rysujSciezke();
  const auto ghosts = imagesOf(game->pilka->img[0].get());
  ASSERT_EQ(ghosts.size(), 2u);
  EXPECT_EQ(ghosts[0].x, 6);
  EXPECT_EQ(ghosts[1].x, 13);
  // The alpha falls by 0.5 / (6 x 20) at every point.
  EXPECT_NEAR(ghosts[0].alpha, 0.5f - 6 * 0.5f / 120, 1e-5);
  EXPECT_NEAR(ghosts[1].alpha, 0.5f - 13 * 0.5f / 120, 1e-5);
  // The printed counter ends one past the 20 points.
  EXPECT_TRUE(printed("J : 21"));
}

// ---- the hoop and the charge ----

TEST_F(RzucanieTest, AFallThroughTheHoopScoresOnlyInsideTheOpening) {
  course();
  // The board and rims would turn these balls back; only the opening's edges count here.
  game->listaPrzeszkod.clear();
  const int w = game->obr->width();
  struct Case {
    float x;
    bool hit;
  };
  // The opening runs from 86 to 86 + w, with both ends left out: 86 misses and 87 scores, 85 + w
  // scores and 86 + w misses.
  for (const Case c : {Case{86, false}, Case{87, true}, Case{85.0f + w, true},
                       Case{86.0f + w, false}}) {
    // One update of gravity takes 0.1 off the height, from 308.05 to 307.95, so the ball passes
    // the hoop level of 308 in the very first update.
    dropped(c.x, 308.05f);
    game->updateWorld();
    EXPECT_EQ(game->punkty, c.hit ? 1 : 0) << c.x;
    EXPECT_EQ(game->pudla, c.hit ? 0 : 1) << c.x;
    // The flag is set for a hit as well as for a miss: it means that the throw was judged.
    EXPECT_EQ(game->byloPudlo, 1);
  }
  EXPECT_EQ(std::count(effects.begin(), effects.end(), 16), 2);
}

// The hoop level above the ball's ground line.
constexpr float kHoop = 308;

// A ball dropped straight through the opening bounces off the ground; from high enough it
// rises past the hoop level again and its second fall is judged too.
TEST_F(RzucanieTest, EveryFallThroughTheHoopLevelRecordsAnOutcome) {
  course();
  game->listaPrzeszkod.clear();
  struct Case {
    float from;
    int outcomes;
  };
  // A bounce at half speed rises to a quarter of the height. From 700 that is 175, below the hoop
  // at 308, so one outcome. From 1300 it is about 325 and from 2000 about 500, so the ball falls
  // through once more; the next bounce, a quarter again, stays too low.
  for (const Case c : {Case{700, 1}, Case{1300, 2}, Case{2000, 2}}) {
    // The reference points at the game's current ball, so the loop relies on no new ball being
    // handed out while it runs.
    auto& b = dropped(120, c.from);
    effects.clear();
    float top = 0;
    bool fell = false;
    for (int f = 0; f < 600; ++f) {
      game->updateWorld();
      fell = fell || b.h < kHoop;
      // The peak is taken only after the first fall below the hoop; otherwise the starting height
      // would always be the highest.
      if (fell) top = std::max(top, b.h);
    }
    EXPECT_EQ(top >= kHoop, c.outcomes == 2) << c.from << ": the bounce peaks at " << top;
    EXPECT_EQ(game->punkty, c.outcomes) << c.from;
    EXPECT_EQ(game->pudla, 0) << c.from;
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 16), c.outcomes) << c.from;
  }
}

TEST_F(RzucanieTest, ChargingRestartsPastTheTopAndNotFromTheTopRightCorner) {
  course();
  game->status = "GRAMY";
  game->liczbaPilek = 5;
  game->wyzerujPilke();
  // A held frame adds 0.5. From 149.8 that gives 150.3, past the top of 150, and the charge starts
  // again at 1.
  game->silaRzutu = 149.8f;
  game->chargeAndRelease(true, 400, 300);
  EXPECT_EQ(game->silaRzutu, 1);
  EXPECT_EQ(game->rozpoczeto, 1);
  EXPECT_FALSE(game->sciezka.empty());
  // The next ball starts from 50 again.
  game->wyzerujPilke();
  EXPECT_EQ(game->silaRzutu, 50);
  // The return button that the leaving test clicks lies in this corner, so a press here must not
  // charge a throw. It also takes back the path and the started flag left by the press before.
  game->chargeAndRelease(true, 701, 149);
  EXPECT_EQ(game->silaRzutu, 50);
  EXPECT_EQ(game->rozpoczeto, 0);
  EXPECT_TRUE(game->sciezka.empty());
  game->chargeAndRelease(true, 700, 149);
  EXPECT_EQ(game->silaRzutu, 50.5f);
  // Released, the ball flies at the angle and a tenth of the power.
  game->katRzutu = 180;
  game->chargeAndRelease(false, 700, 149);
  EXPECT_EQ(game->pilka->wUchwycie, 0);
  EXPECT_NEAR(game->pilka->adX, -5.05f, 1e-4);
  EXPECT_TRUE(game->sciezka.empty());
  EXPECT_EQ(game->animTrue, 1);
}

// ---- the court ----

TEST_F(RzucanieTest, TheCourtShowsTheBoardAndRimsWhereTheBallMeetsThemAndTheGroundAtItsLine) {
  course();
  const auto court = plat::loadPixmap("gfx/kosz.png");
  ASSERT_TRUE(court);
  // The sky shades only downwards: mid-court at the same height is the sky there.
  const auto at = [&](int x, int y) { return court->readPixel(x, y) & 0xFFFFFF; };
  // A pixel counts as sky when it matches the one in column 400 of the same row, so that column
  // has to stay free of drawn pieces at the heights checked.
  const auto sky = [&](int x, int y) { return at(x, y) == at(400, y); };
  ASSERT_EQ(game->listaPrzeszkod.size(), 3u);
  // The corner fields x1 to y2 used below are filled in by this call.
  for (const auto& o : game->listaPrzeszkod) o->makeXY();
  // Left and top edges belong to a piece, right and bottom edges do not, so pieces that touch do
  // not overlap.
  const auto covered = [&](int x, int y) {
    for (const auto& o : game->listaPrzeszkod)
      if (x >= o->x1 && x < o->x2 && y >= o->y1 && y < o->y2) return true;
    return false;
  };
  // Just inside each corner is drawn; two pixels out on each side is sky unless the
  // neighbouring piece is there.
  for (const auto& o : game->listaPrzeszkod) {
    const int cx = (o->x1 + o->x2) / 2, cy = (o->y1 + o->y2) / 2;
    EXPECT_FALSE(sky(o->x1 + 2, o->y1 + 2)) << o->x;
    EXPECT_FALSE(sky(o->x2 - 2, o->y2 - 2)) << o->x;
    // One point two pixels beyond the middle of each side. Where pieces touch, that point falls on
    // the neighbour and must be drawn; elsewhere it must be sky.
    for (const auto& [x, y] : {std::pair{o->x1 - 2, cy}, std::pair{o->x2 + 2, cy},
                               std::pair{cx, o->y1 - 2}, std::pair{cx, o->y2 + 2}})
      EXPECT_EQ(sky(x, y), !covered(x, y)) << o->x << ": " << x << "," << y;
  }
  // The ground's colour begins exactly on the row yPilki, the line the balls bounce from, and not
  // one row earlier.
  EXPECT_NE(at(400, game->yPilki - 1), at(400, game->yPilki));
}

// ---- the pony's picture ----

class BodyPictureTest : public RzucanieTest {
 protected:
  // Empty pivots stand in for the model's parts, and the texture files are small pictures of one
  // colour each, so the colour of the composed picture tells which layer ended on top. Scarf 0 has
  // a file of its own on purpose: cyan in the result would show that scarf number 0 had been
  // drawn.
  void SetUp() override {
    RzucanieTest::SetUp();
    c3d = std::make_shared<T3DManager>();
    c3d->kucyk = CreatePivot();
    for (int j = 0; j < 5; ++j) {
      c3d->ogony[j] = CreatePivot();
      c3d->wlosy[j] = CreatePivot();
    }
    const auto solid = [this](const std::string& name, std::uint32_t argb) {
      auto pm = plat::createPixmap(4, 4);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) pm->writePixel(x, y, argb);
      const std::string path = dir.file(name);
      plat::savePixmapPNG(*pm, path);
      return path;
    };
    c3d->bodyTexFile[0] = solid("body.png", 0xFFFF0000);
    c3d->tatooTexFile[0] = solid("tattoo1.png", 0xFF0000FF);
    c3d->tatooTexFile[1] = solid("tattoo2.png", 0xFF00FF00);
    c3d->socksTexFile[1] = solid("socks1.png", 0xFFFFFF00);
    c3d->chustyTexFile[0] = solid("scarf0.png", 0xFF00FFFF);
  }
  // Holds the written pictures for as long as the test runs.
  testutil::TempDir dir;
};

TEST_F(BodyPictureTest, TheTattooTableStartsAtTattooOneAndNoneMeansNothing) {
  struct Case {
    int tattoo, socks, scarf;
    std::uint32_t pixel;
  };
  // Tattoo 1 takes entry 0 of its table and tattoo 2 entry 1, while socks 1 take entry 1 of
  // theirs. The last case has both, and yellow wins, so the socks are laid over the tattoo.
  for (const Case c : {Case{0, 0, 0, 0xFFFF0000}, Case{1, 0, 0, 0xFF0000FF},
                       Case{2, 0, 0, 0xFF00FF00}, Case{2, 1, 0, 0xFFFFFF00}}) {
    ann->aktywnyTatuaz = c.tattoo;
    ann->aktywneSkarpety = c.socks;
    ann->aktywnaChusta = c.scarf;
    game->kucyk = ann;
    saved.clear();
    game->przygotujModel();
    ASSERT_EQ(saved, std::vector<std::string>{"gfx/newbody.png"});
    EXPECT_EQ(savedPixel, c.pixel) << c.tattoo << " " << c.socks;
  }
  game->freeModel();
}

TEST_F(BodyPictureTest, AnUnwrittenPictureGivesOneLineAndThePlainBody) {
  saveWorks = false;
  // A tattoo gives the game something to compose, so the plain body at the end is the result of
  // the failed write.
  ann->aktywnyTatuaz = 1;
  game->kucyk = ann;
  lines.clear();
  game->przygotujModel();
  int told = 0;
  for (const auto& l : lines)
    if (l.find("gfx/newbody.png") != std::string::npos) ++told;
  EXPECT_EQ(told, 1);
  // Checked first, because taking the last element of an empty list is undefined.
  ASSERT_FALSE(TTexture::tex_list.empty());
  EXPECT_EQ(TTexture::tex_list.back()->cache_path, TTexture::AbsolutePath(c3d->bodyTexFile[0]));
  game->freeModel();
}

// ---- whole games ----

TEST_F(RzucanieTest, WithoutAPonyTheGameReturnsAtOnce) {
  // No frame is shown, and the rules are not marked as seen, so the next game still shows them.
  game->start(nullptr);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(game->bylTutek, 0);
}

TEST_F(RzucanieTest, SevenThrowsEndInTheResultAndThePonyGoesHome) {
  frameLimit = 6000;
  ann->Cechy[2] = 80;
  int holding = -1, throws = 0, resultFrame = -1, lastThrowAt = -1;
  everyFrame = [&] {
    // The player's script waits while the rules are unseen, while the game is not in play, and
    // while a scripted click elsewhere is being released or rested from, so that the two do not
    // share one mouse button.
    if (game->bylTutek == 0 || game->status != "GRAMY" || releaseNext || restFrame) return;
    // A throw starts only with a ball in hand and the fade finished. `holding` is -1 with the
    // button up and otherwise counts the frames it has been down; the button is let go on the
    // 40th.
    if (holding < 0 && game->pilka && game->pilka->wUchwycie && game->fade == 0) {
      plat::test::mouseMove(400, 300);
      plat::test::mouseButton(1, true);
      holding = 0;
    } else if (holding >= 0 && ++holding >= 40) {
      plat::test::mouseButton(1, false);
      holding = -1;
      ++throws;
      lastThrowAt = now;
    }
  };
  // The rules' OK, the result's OK, the way-home notice's OK.
  clickWhen(atFrame(30), 210, 385);
  then([&] { return game->status == "KONIEC"; }, [&] { resultFrame = now; });
  clickWhen(atFrame(0), 210, 385);
  clickWhen(windowsOpened(1), 215, 370);
  // Read before the start, because the pony's return time is measured from the hour at which the
  // game began.
  const int back = WorldTime->liczbaMinut() + 120;
  game->start(ann);
  ASSERT_TRUE(scriptDone());
  EXPECT_EQ(throws, 7);
  // The last ball has its five seconds like the others before the empty rack ends the game; the
  // extra 100 ms leave room for whole frames.
  EXPECT_GE(resultFrame - lastThrowAt, 5000);
  EXPECT_LE(resultFrame - lastThrowAt, 5100);
  EXPECT_EQ(game->punkty + game->pudla, 7);
  EXPECT_FALSE(texts(tekst("teksty::noweKonkursy::rzucanie", "trening")).empty());
  // A game costs 25: 80 goes to 55. The leaving test starts from 10 and stops at 0.
  EXPECT_EQ(ann->Cechy[2], 55);
  EXPECT_EQ(ann->czasPowrotu, back);
  EXPECT_EQ(ann->akcja, "powrotNaFarme");
  EXPECT_EQ(game->bylTutek, 1);
  EXPECT_TRUE(SparkList.empty());
  EXPECT_TRUE(shownInPart("ball game"));
}

TEST_F(RzucanieTest, LeavingByTheReturnButtonShowsNoResultAndTheRulesComeOncePerRun) {
  // Marks the rules as already seen in this run, so not one frame may show the waiting status.
  game->bylTutek = 1;
  ann->Cechy[2] = 10;
  int tutorials = 0;
  everyFrame = [&] {
    if (game->status == "CZEKAMY") ++tutorials;
  };
  clickWhen(atFrame(30), 740, 35);
  clickWhen(windowsOpened(1), 575, 370);
  clickWhen(windowsOpened(2), 215, 370);
  const int back = WorldTime->liczbaMinut() + 120;
  game->start(ann);
  ASSERT_TRUE(scriptDone());
  EXPECT_EQ(tutorials, 0);
  EXPECT_EQ(ann->Cechy[2], 0);
  EXPECT_EQ(ann->czasPowrotu, back);
  EXPECT_TRUE(texts(tekst("teksty::noweKonkursy::rzucanie", "trening")).empty());
  EXPECT_TRUE(shownInPart("ball game"));
}

// ---- the result window ----

TEST_F(RzucanieTest, TheResultWindowsLinesByKindAndPrize) {
  course();
  // Gives the game a ball in hand before the windows are opened.
  game->liczbaPilek = 2;
  game->wyzerujPilke();
  // Collects the texts drawn at exactly this height. Empty texts are left out, so a line without
  // words counts as no line at all.
  const auto lineAt = [this](int y) {
    std::vector<plat::DrawRecord> out;
    for (const auto& d : draws)
      if (d.kind == plat::DrawRecord::kText && d.y == y && !d.text.empty()) out.push_back(d);
    return out;
  };
  const std::string g = "teksty::noweKonkursy::rzucanie";
  {
    draws.clear();
    // The frame counter runs on from window to window, so each click is set relative to the
    // current count.
    clickWhen(atFrame(frames + 25), 210, 385);
    TRezultatRzucania w;
    // The arguments are misses, prize, pony, points and kind, while the window lists the points
    // first: 3, then the 4 misses.
    w.start(4, 0, ann, 3, 0);
    EXPECT_EQ(w.tresc[0], tekst(g, "punkty") + "3");
    EXPECT_EQ(w.tresc[1], tekst(g, "pudla") + "4");
    const auto closing = lineAt(315);
    ASSERT_FALSE(closing.empty());
    EXPECT_EQ(closing[0].text, tekst(g, "trening"));
    EXPECT_TRUE(lineAt(345).empty());
    EXPECT_EQ(KasaGracza->cash, 1000);
    EXPECT_TRUE(cashSounds.empty());
    EXPECT_TRUE(SparkList.empty());
    EXPECT_EQ(game->dFade, 1);
  }
  {
    draws.clear();
    clickWhen(atFrame(frames + 25), 210, 385);
    TRezultatRzucania w;
    // Kind 1 is the dancing game, with its own wording for the counts and the closing line.
    w.start(0, 0, ann, 0, 1);
    EXPECT_EQ(w.tresc[0], "Prawidlowe kroki :0");
    EXPECT_EQ(w.tresc[1], "Ominiete kroki :0");
    EXPECT_EQ(lineAt(315)[0].text, "Udana zabawa!");
  }
  {
    // Two wishes of different types, of which a won ball game may fulfil only type 29.
    for (int kind : {29, 27}) {
      auto wish = std::make_shared<TZachcianka>();
      wish->typ = kind;
      ann->listaZachcianek.push_back(wish);
    }
    draws.clear();
    clickWhen(atFrame(frames + 25), 210, 385);
    TRezultatRzucania w;
    w.start(1, 30, ann, 6, 0);
    EXPECT_EQ(KasaGracza->cash, 1030);
    EXPECT_EQ(cashSounds.size(), 1u);
    EXPECT_EQ(lineAt(315)[0].text, tekst(g, "nagroda") + "30");
    const auto magenta = lineAt(345);
    ASSERT_FALSE(magenta.empty());
    // The three colour parts are packed into one number, so a single comparison covers red, green
    // and blue.
    EXPECT_EQ(magenta[0].r * 65536 + magenta[0].g * 256 + magenta[0].b, 0xFF00FF);
    for (const auto& wsh : ann->listaZachcianek) EXPECT_EQ(wsh->zanika, wsh->typ == 29 ? 1 : 0);
    ann->listaZachcianek.clear();
  }
  {
    draws.clear();
    clickWhen(atFrame(frames + 25), 210, 385);
    TRezultatRzucania w;
    // A kind that is neither game leaves its lines empty and the ball game's picture undrawn, but
    // the heading is still there.
    w.start(1, 0, ann, 2, 2);
    for (const auto& t : w.tresc) EXPECT_TRUE(t.empty());
    EXPECT_TRUE(imagesOf(game->img.get()).empty());
    EXPECT_FALSE(texts(tekst("teksty::noweKonkursy", "wyniki")).empty());
  }
}

}  // namespace
}  // namespace contests

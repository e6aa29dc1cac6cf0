// Tutorial arrows: fading, bobbing, the off-screen circle, expiry and scrolling with a view.
#include "shell/strzalka.h"

#include <vector>

#include "hud_fixture.h"
#include "platform/draw2d.h"
#include "platform/image.h"

namespace {

// Supplies an in-memory arrow picture and an empty arrow list, so most tests need no file.
class ArrowTest : public hudtest::HudTest {
 protected:
  // The base fixture goes first here and last in TearDown, so its environment is in place whenever
  // the arrow state is touched.
  void SetUp() override {
    HudTest::SetUp();
    listaStrzalek = {};
    TStrzalka::img = image(64, 84);
    TStrzalka::img->setHandle(21, 42);
  }
  void TearDown() override {
    plat::setDrawRecorder(nullptr);
    listaStrzalek = {};
    TStrzalka::img.reset();
    HudTest::TearDown();
  }
  // The arrow picture's draws of one drawAll.
  std::vector<plat::DrawRecord> drawn() {
    std::vector<plat::DrawRecord> out;
    // Draws of other pictures are filtered out by address. The lambda refers to the local `out`,
    // so the recorder is removed before returning.
    plat::setDrawRecorder([&](const plat::DrawRecord& r) {
      if (r.img == TStrzalka::img.get()) out.push_back(r);
    });
    TStrzalka::drawAll();
    plat::setDrawRecorder(nullptr);
    return out;
  }
};

// Drops the fixture's picture first, so the handle checked below must come from the loaded file.
TEST_F(ArrowTest, SetupLoadsThePictureWithItsTurningPoint) {
  TStrzalka::img.reset();
  picture("gfx/tutorial/strzalka.png", 64, 84);
  TStrzalka::setup();
  ASSERT_TRUE(TStrzalka::img);
  EXPECT_EQ(TStrzalka::img->handleX(), 21);
  EXPECT_EQ(TStrzalka::img->handleY(), 42);
}

// Fading takes 0.05 a step: 19 steps leave it short of 1 and the 20th completes it. One bob is 31
// steps out and 31 back.
TEST_F(ArrowTest, FadesInOverTwentyStepsAndBobsEverySixtyTwo) {
  auto a = TStrzalka::dodaj(400, 300, 90);
  for (int i = 0; i < 19; ++i) a->update();
  EXPECT_LT(a->fade, 1.0f);
  a->update();
  EXPECT_EQ(a->fade, 1.0f);
  // A fresh arrow restarts the bob count, since the first one has already moved 20 steps.
  a = TStrzalka::dodaj(400, 300, 90);
  float highest = 0;
  for (int i = 1; i <= 62; ++i) {
    a->update();
    highest = std::max(highest, a->aktOd);
    if (i == 31) {
      EXPECT_EQ(a->kier, -1.0f);
    }
  }
  // The peak is exactly 15, so the offset never overshoots its limit.
  EXPECT_EQ(highest, 15.0f);
  EXPECT_EQ(a->aktOd, 0.0f);
  EXPECT_EQ(a->kier, 1.0f);
  EXPECT_EQ(a->fade, 1.0f);
}

// Expiry only reverses the fade. The arrow stays in the list, and setting its end time to -1 lets
// it fade in again.
TEST_F(ArrowTest, ExpiredArrowFadesOutStaysListedAndComesBack) {
  auto a = TStrzalka::dodaj(400, 300, 90);
  for (int i = 0; i < 20; ++i) a->update();
  TStrzalka::oczysc();
  a->update();
  EXPECT_FLOAT_EQ(a->fade, 0.95f);
  for (int i = 0; i < 19; ++i) a->update();
  EXPECT_EQ(a->fade, 0.0f);
  EXPECT_EQ(listaStrzalek.size(), 1u);
  a->czas = -1;
  for (int i = 0; i < 19; ++i) a->update();
  EXPECT_LT(a->fade, 1.0f);
  a->update();
  EXPECT_EQ(a->fade, 1.0f);
}

// The end time is set before the first step, so the fade never leaves 0, even though 300 steps of
// 20 carry the clock 6000 forward, past 5000.
TEST_F(ArrowTest, AnEndTimeSetAtOnceKeepsTheArrowHidden) {
  auto a = TStrzalka::dodaj(400, 300, 90);
  a->setTime(5000);
  for (int i = 0; i < 300; ++i) {
    now += 20;
    a->update();
    ASSERT_EQ(a->fade, 0.0f);
  }
}

// An arrow off the side is moved to a circle around the centre 400, 300: for x = -100 it is drawn
// at 199, which is 201 left of it, and its own angle of 90 gives way to 180.
TEST_F(ArrowTest, OffScreenSpotsTurnFromTheCentre) {
  struct Case {
    int x, y, angle;
    int kat;             // bob direction after one step
    float px, py, turn;  // where and how it is drawn then
  } cases[] = {
      // Left of the screen: on the circle, pointing left, bobbing outward.
      {-100, 300, 90, 180, 199, 300, 180},
      // Below the bob band but above the draw limit: bobs down from the centre, drawn in place.
      {400, 580, 0, 90, 400, 580, 0},
      // On screen: bobs and turns by its own angle.
      {300, 200, 90, 90, 300, 200, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    listaStrzalek = {};
    auto a = TStrzalka::dodaj(c.x, c.y, c.angle);
    // Drawing also advances the arrow by a step, which is why `kat` is already set without a call
    // to update().
    const auto d = drawn();
    EXPECT_EQ(a->kat, c.kat);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].x, c.px);
    EXPECT_EQ(d[0].y, c.py);
    EXPECT_NEAR(d[0].rotation, c.turn, 1e-3);
  }
}

// Rotation and alpha are given odd values first: even with nothing to draw, rotation is reset,
// while alpha is left as it was.
TEST_F(ArrowTest, EmptyListLeavesOnlyTheRotationAtZero) {
  plat::setRotation(33);
  plat::setAlpha(0.4f);
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(plat::getRotation(), 0.0f);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.4f);
}

// Kind 1 moves only the farm arrow, and only once `warunek` is 4. The shift is subtracted: 500 -
// 40 = 460 and 300 - 10 = 290.
TEST_F(ArrowTest, FarmArrowsFollowTheFarmViewOnlyInTheTutorial) {
  auto farm = TStrzalka::dodaj(500, 300, 90);
  farm->doFarmy();
  auto park = TStrzalka::dodaj(500, 300, 90);
  park->doParku();
  auto screen = TStrzalka::dodaj(500, 300, 90);
  WorldTime->warunek = 0;
  TStrzalka::przesun(1, 40, 10);
  EXPECT_EQ(farm->x, 500);
  WorldTime->warunek = 4;
  TStrzalka::przesun(1, 40, 10);
  EXPECT_EQ(farm->x, 460);
  EXPECT_EQ(farm->y, 290);
  EXPECT_EQ(park->x, 500);
  EXPECT_EQ(screen->x, 500);
}

}  // namespace

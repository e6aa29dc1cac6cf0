// Flying purchases: the wait before a flight, its landing, its fade, its sparks and the
// list walk when one lands.
#include "economy/kupowanie.h"

#include "farm/farm_fixture.h"
#include "foundation/gfx/sparks.h"
#include "platform/clock.h"

namespace farmdraw {
namespace {

class FlightTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    plat::setClockSource([this] { return now; });
    listaLecacychZakupow.clear();
    TSpark::destroyAll();
    pic = image(20, 20, 10, 10);
    farm->szerokosc = 20;
    farm->wysokosc = 20;
    farm->ox = 1;
    farm->osx = 20;  // the view starts at map x 148
  }
  void TearDown() override {
    listaLecacychZakupow.clear();
    TSpark::destroyAll();
    plat::setClockSource(nullptr);
    FarmTest::TearDown();
  }
  // A flight from map (400, 100) to (tx, ty), as the shop makes one for the trough.
  std::shared_ptr<Tkupowanie> flight(int tx, int ty, float delay = 0) {
    return Tkupowanie::lec(pic, 400, 100, tx, ty, delay, false, 1, 0);
  }
  int drawsOf(const std::shared_ptr<plat::Image>& img) {
    int n = 0;
    for (const auto& d : draws) n += d.kind == plat::DrawRecord::kImage && d.img == img.get();
    return n;
  }
  bool listed(const std::shared_ptr<Tkupowanie>& f) {
    for (const auto& k : listaLecacychZakupow)
      if (k == f) return true;
    return false;
  }
  int now = 5000;
  std::shared_ptr<plat::Image> pic;
};

TEST_F(FlightTest, DelayedFlightNeitherDrawsNorMovesNorSparks) {
  auto f = flight(400, 400, 200);
  for (int t : {0, 100, 200}) {
    now = 5000 + t;
    draws.clear();
    Tkupowanie::updateAll();
    Tkupowanie::drawAll();
    EXPECT_EQ(drawsOf(pic), 0) << t;
    EXPECT_FLOAT_EQ(f->yob, 100) << t;
    EXPECT_TRUE(SparkList.empty()) << t;
  }
  now = 5201;
  Tkupowanie::updateAll();
  Tkupowanie::drawAll();
  EXPECT_EQ(drawsOf(pic), 1);
  EXPECT_FLOAT_EQ(f->yob, 107.5f);
  EXPECT_EQ(SparkList.size(), 1u);
}

TEST_F(FlightTest, FlightOntoItsStartEndsInItsFirstFrameWithOneSpark) {
  auto f = flight(400, 100);
  now += 1;
  Tkupowanie::updateAll();
  EXPECT_FALSE(listed(f));
  EXPECT_EQ(SparkList.size(), 1u);
}

TEST_F(FlightTest, ThreeHundredPixelsDownLandsInFrame39AtAlphaPoint35) {
  auto f = flight(400, 400);
  now += 1;
  int frames = 0;
  while (listed(f) && frames < 100) {
    Tkupowanie::updateAll();
    ++frames;
  }
  EXPECT_EQ(frames, 39);
  EXPECT_NEAR(f->b, 0.35f, 1e-4);
  EXPECT_NEAR(f->s, 0.35f, 1e-4);
  EXPECT_EQ(SparkList.size(), 39u);
  // Sparks start at the flight's screen point: map x 400 is screen x 252, give or take 50.
  for (const auto& s : SparkList) {
    EXPECT_GE(s->x, 252 - 50);
    EXPECT_LE(s->x, 252 + 50);
    EXPECT_FLOAT_EQ(s->scale, 0.75f);
  }
}

TEST_F(FlightTest, HundredPixelsFadeOutHalfWayWithoutLanding) {
  auto f = flight(400, 200);
  now += 1;
  int frames = 0;
  while (listed(f) && frames < 100) {
    Tkupowanie::updateAll();
    ++frames;
  }
  EXPECT_GE(frames, 19);
  EXPECT_LE(frames, 21);
  EXPECT_EQ(f->b, 0);
  EXPECT_GT(std::fabs(f->yob - 200), 15);
}

TEST_F(FlightTest, LandingFlightLeavesTheOthersUpdatedOnce) {
  auto first = flight(400, 100);  // lands at once
  auto second = flight(400, 400);
  auto third = flight(400, 400);
  now += 1;
  Tkupowanie::updateAll();
  EXPECT_FALSE(listed(first));
  EXPECT_FLOAT_EQ(second->yob, 107.5f);
  EXPECT_FLOAT_EQ(third->yob, 107.5f);
  EXPECT_EQ(SparkList.size(), 3u);
}

TEST_F(FlightTest, FlightIsDrawnAgainstItsScenesView) {
  auto farmFlight = flight(400, 400);
  auto parkFlight = Tkupowanie::lec(pic, 500, 300, 900, 300, 0, true, 0, 1);
  park = std::make_shared<TPark>();
  auto map = std::make_shared<TMapaParku>();
  map->ox = 1;  // view x 128
  park->mapa = {std::make_shared<TMapaParku>(), map};
  park->numer = 1;
  now += 1;
  Tkupowanie::drawAll();
  std::vector<float> xs;
  for (const auto& d : draws)
    if (d.img == pic.get()) xs.push_back(d.x);
  EXPECT_EQ(xs, (std::vector<float>{400 - 148, 500 - 128}));
  // The farm view scrolls: the farm's flight moves on screen with it.
  farm->osx = 30;
  draws.clear();
  Tkupowanie::drawAll();
  EXPECT_EQ(draws.front().x, 400 - 158);
  EXPECT_EQ(parkFlight->adx, 10);
  (void)farmFlight;
}

}  // namespace
}  // namespace farmdraw

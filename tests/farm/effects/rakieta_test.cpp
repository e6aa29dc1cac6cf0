// Rockets, firework bursts and light sparks: the flight, the burst and its particles, and
// that drawing alone never adds smoke or sparks.
#include <set>

#include "farm/farm_fixture.h"
#include "farm/swiatelko.h"
#include "platform/clock.h"

namespace farmdraw {
namespace {

// Rockets leave smoke and burst into particles, and those shed sparks, so one test can fill all
// four global lists. They are emptied before and after each test, and the clock moves only through
// now.
class RocketTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    plat::setClockSource([this] { return now; });
    clearAll();
  }
  void TearDown() override {
    clearAll();
    plat::setClockSource(nullptr);
    FarmTest::TearDown();
  }
  static void clearAll() {
    listaRakiet.clear();
    listaDymkow.clear();
    listaFirekow.clear();
    listaSwiatelek.clear();
  }
  int now = 20000;
};

TEST_F(RocketTest, ARocketWaitsThenAcceleratesAndBurstsTwoHundredFiftyAbove) {
  TRakieta::dodaj(300, 600, 100, "FARMA");
  ASSERT_EQ(listaRakiet.size(), 1u);
  auto r = listaRakiet.front();
  TRakieta::updateAll("FARMA");
  EXPECT_FLOAT_EQ(r->y, 600);
  EXPECT_TRUE(listaDymkow.empty());  // no smoke while waiting
  // One past the rocket's delay of 100 ms.
  now += 101;
  std::vector<float> steps;
  float last = r->y;
  for (int i = 0; i < 3; ++i) {
    TRakieta::updateAll("FARMA");
    steps.push_back(last - r->y);
    last = r->y;
  }
  // The first moving update covers no distance because the speed is raised after the move; each
  // later step is 0.05 longer than the one before.
  EXPECT_NEAR(steps[0], 0, 1e-4);
  EXPECT_NEAR(steps[1], 0.05, 1e-3);
  EXPECT_NEAR(steps[2], 0.10, 1e-3);
  EXPECT_EQ(listaDymkow.size(), 300u);  // one cloud of 100 a moving update
  int frames = 0;
  while (!listaRakiet.empty() && frames < 1000) {
    last = r->y;
    TRakieta::updateAll("FARMA");
    ++frames;
  }
  ASSERT_TRUE(listaRakiet.empty());
  EXPECT_LE(r->y, 350);
  // Together with the line above, this pins the burst to the first update that reaches 350, which
  // is the start height 600 less 250.
  EXPECT_GT(last, 350);
  EXPECT_GE(listaFirekow.size(), 8u);
  EXPECT_LE(listaFirekow.size(), 12u);
  EXPECT_EQ(listaFirekow.front()->gdzie, "FARMA");
}

TEST_F(RocketTest, DrawingAloneAddsNeitherSmokeNorSparks) {
  TRakieta::dodaj(300, 600, 0, "FARMA");
  TFireWork::wygeneruj(100, 100, 1, "FARMA");
  // Past the rocket's zero delay, so it moves and smokes in the one update before the drawing.
  now += 10;
  TRakieta::updateAll("FARMA");
  TFireWork::updateAll();
  const auto puffs = listaDymkow.size(), sparks = listaSwiatelek.size();
  for (int i = 0; i < 5; ++i) {
    TRakieta::drawAll("FARMA");
    TFireWork::drawAll();
  }
  EXPECT_EQ(listaDymkow.size(), puffs);
  EXPECT_EQ(listaSwiatelek.size(), sparks);
  // One update gives 7 sparks for each particle, and the five drawings add none.
  EXPECT_EQ(sparks, 7 * listaFirekow.size());
}

// The particle count is random from 8 to 12, so many bursts are needed to meet the counts checked
// at the end.
TEST_F(RocketTest, BurstsSpreadTheirParticlesEvenly) {
  std::set<std::size_t> seen;
  for (int trial = 0; trial < 300; ++trial) {
    listaFirekow.clear();
    TFireWork::wygeneruj(50, 60, 1, "NIGDZIE");
    const int n = static_cast<int>(listaFirekow.size());
    ASSERT_GE(n, 8);
    ASSERT_LE(n, 12);
    seen.insert(listaFirekow.size());
    // Whole degrees only: 11 particles stand 32 apart, so the last is at 352 and not at 360.
    const int step = 360 / n;
    int i = 1;
    for (const auto& f : listaFirekow) {
      EXPECT_EQ(f->kierunek, i * step);
      // Straight up to 90 degrees and from 270 on the turn is positive. With 8 particles, 45 gives
      // 1, 90 gives -1, and 270 and 360 give 1.
      const bool clockwise = (f->kierunek > 0 && f->kierunek < 90) || f->kierunek >= 270;
      EXPECT_FLOAT_EQ(f->tendencja, clockwise ? 1 : -1);
      ++i;
    }
  }
  // 8 gives 45 degrees, 11 gives 32, 12 gives 30.
  EXPECT_TRUE(seen.count(8) && seen.count(11) && seen.count(12));
}

// A follow-up burst would put new particles in the list as the old ones end, and it would not run
// empty.
TEST_F(RocketTest, ASpentParticleOfDepthOneEndsWithoutAFollowUp) {
  TFireWork::wygeneruj(0, 0, 1, "FARMA");
  for (int i = 0; i < 100 && !listaFirekow.empty(); ++i) TFireWork::updateAll();
  EXPECT_TRUE(listaFirekow.empty());
}

TEST_F(RocketTest, SparksWaitFiftyMillisecondsThenFadeOut) {
  TSwiatelko::dodaj(10, 10, 1, "SEN");
  auto s = listaSwiatelek.front();
  TSwiatelko::updateAll();
  EXPECT_FLOAT_EQ(s->a, 0.3f);
  now += 51;
  TSwiatelko::updateAll();
  EXPECT_FLOAT_EQ(s->r, 255);
  EXPECT_FLOAT_EQ(s->g, 255 - 16);
  // Starts at 1 because the update at 51 ms already took the first fade step. From 0.3 at 0.006 a
  // step, the fade lasts 50 updates.
  int frames = 1;
  while (!listaSwiatelek.empty() && frames < 100) {
    TSwiatelko::updateAll();
    ++frames;
  }
  EXPECT_TRUE(listaSwiatelek.empty());
  EXPECT_NEAR(frames, 50, 1);
}

}  // namespace
}  // namespace farmdraw

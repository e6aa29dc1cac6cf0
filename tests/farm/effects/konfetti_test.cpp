// Confetti: a burst starts one piece a millisecond; a piece rises, lands and leaves.
#include "farm/farm_fixture.h"
#include "platform/clock.h"

namespace farmdraw {
namespace {

// Time stands still unless a test changes now, which decides how many pieces have started.
class ConfettiTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    plat::setClockSource([this] { return now; });
    listaKonfetti.clear();
  }
  void TearDown() override {
    listaKonfetti.clear();
    plat::setClockSource(nullptr);
    FarmTest::TearDown();
  }
  int now = 1000;
};

TEST_F(ConfettiTest, PiecesStartAMillisecondApartRiseAndLand) {
  TKonfetti::wybuch(400, 300);
  ASSERT_EQ(listaKonfetti.size(), 2000u);
  now = 1002;
  TKonfetti::updateAll();
  int started = 0;
  for (const auto& k : listaKonfetti) started += k->widoczny;
  EXPECT_EQ(started, 1);
  auto first = listaKonfetti.front();
  float top = 0;
  int updates = 1;
  // The clock stays at 1002, so time starts no further pieces while the first one flies. The count
  // begins at 1 for the update already made, and the limit of 300 ends the loop should the piece
  // never land.
  while (first->widoczny && !first->usuniety && updates < 300) {
    TKonfetti::updateAll();
    top = std::max(top, first->h);
    EXPECT_LE(first->alpha, 0.9f);
    EXPECT_GE(first->ac, 0);
    ++updates;
  }
  EXPECT_NEAR(top, 63.75, 0.5);
  EXPECT_NEAR(updates, 102, 2);
  TKonfetti::drawAll();
  // Drawing must hand back full opacity, or whatever is drawn next would be faded.
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1);
}

}  // namespace
}  // namespace farmdraw

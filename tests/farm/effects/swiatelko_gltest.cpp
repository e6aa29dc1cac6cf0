// Light sparks drawn: however many a show keeps alive, a frame's sparks go to OpenGL together,
// in one run of the puff picture.
#include <string>

#include "farm/effects/dym.h"
#include "farm/effects/fajerwerki.h"
#include "farm/swiatelko.h"
#include "foundation/gfx/deltatime.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/pending_draws.h"
#include "support/gl_fixture.h"

namespace swiatelko_gltest {
namespace {

class SparkDrawingTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    before_ = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    plat::setClockSource([this] { return now; });
    delta = 1;
    listaFirekow.clear();
    listaSwiatelek.clear();
    TDym::setup();
  }
  void TearDown() override {
    listaFirekow.clear();
    listaSwiatelek.clear();
    TDym::img.reset();
    plat::setClockSource(nullptr);
    plat::changeDir(before_);
    GLTest::TearDown();
  }
  std::string before_;
  int now = 30000;
};

TEST_F(SparkDrawingTest, AFrameOfAShowsSparksIsOneRun) {
  ASSERT_TRUE(TDym::img);
  // Five bursts of a show, a fifth of a second apart, in the air together.
  const int points[][2] = {{150, 120}, {650, 470}, {120, 300}, {620, 200}, {400, 300}};
  for (const auto& p : points) {
    TFireWork::wygeneruj(p[0], p[1], 1, "NIGDZIE");
    for (int f = 0; f < 12; ++f) {
      now += 16;
      TFireWork::updateAll();
    }
  }
  ASSERT_GT(listaSwiatelek.size(), 4000u);
  plat::cls();
  plat::flushDraws();
  const auto before = plat::batchesDrawn();
  TSwiatelko::drawAll();
  plat::flushDraws();
  EXPECT_EQ(plat::batchesDrawn() - before, 1u);
  reset2D();
  // And they show: the last burst's heart is lit.
  EXPECT_NE(pixel(400, 300), 0u);
}

}  // namespace
}  // namespace swiatelko_gltest

// The free-cell search for a delivered ball shows the farm's walk grid after every pass,
// whether or not the developer's grid is on.
#include <algorithm>
#include <vector>

#include "economy/dostawa.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "platform/draw2d.h"
#include "shell/start.h"
#include "support/gl_fixture.h"

namespace dostawa_gltest {

namespace {

// Not free, and given no mark by the overlay: only its grid lines are drawn.
constexpr int kTaken = -2;

class DeliverySearchTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    farma = std::make_shared<TFarma>();
    farma->szerokosc = farma->wysokosc = 10;
    for (auto& col : farma->VA) std::fill(col.begin(), col.end(), kTaken);
    oldDebug = debugOptions;
    debugOptions = 0;
    plat::setDrawRecorder([this](const plat::DrawRecord& d) {
      // The grid's first line across, drawn once by each overlay.
      if (d.kind == plat::DrawRecord::kLine && d.x == 0 && d.y == 0 && d.x2 == 3000 && d.y2 == 0)
        ++overlays;
    });
  }
  void TearDown() override {
    plat::setDrawRecorder(nullptr);
    debugOptions = oldDebug;
    farma.reset();
    GLTest::TearDown();
  }
  int overlays = 0, oldDebug = 0;
};

TEST_F(DeliverySearchTest, EveryPassShowsTheGridWithTheOverlaySwitchOff) {
  struct Case {
    const char* what;
    int dx, dy, passes;
  } cases[] = {
      {"the start cell free", 0, 0, 1},
      {"a free cell in the first ring", 1, -1, 2},
      {"a free cell in the third ring", -3, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& col : farma->VA) std::fill(col.begin(), col.end(), kTaken);
    farma->VA[20 + c.dx][20 + c.dy] = 0;
    farma->siatka = 0;
    overlays = 0;
    const auto cell = znajdzWolneMiejsce(20, 20);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->x, 20 + c.dx);
    EXPECT_EQ(cell->y, 20 + c.dy);
    EXPECT_EQ(overlays, c.passes);
  }
  // No free cell at all on a farm of 2 x 2 tiles (columns and rows 1 to 17): one overlay
  // for each ring around (10, 10) that reaches a cell of it.
  farma->szerokosc = farma->wysokosc = 2;
  for (auto& col : farma->VA) std::fill(col.begin(), col.end(), kTaken);
  overlays = 0;
  EXPECT_FALSE(znajdzWolneMiejsce(10, 10));
  EXPECT_EQ(overlays, 10);
}

}  // namespace

}  // namespace dostawa_gltest

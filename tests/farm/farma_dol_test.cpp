// The farm's bottom edge: at the lowest view the bottom panel covers the screen's last rows,
// so ponies and balls stay above its top, where the view shows them and Find centres on them.
#include <gtest/gtest.h>

#include "economy/artykuly.h"
#include "economy/zakupy.h"
#include "ponies/frame_fixture.h"
#include "ponies/pilka.h"

namespace farma_dol_test {

namespace {

// The bottom panel's top on the screen.
constexpr int kPanelTop = 471;

class BottomEdgeTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    auto toy = std::make_shared<TZabawka>();
    toy->id = 3;
    toy->frames = 4;
    listaZabawek.push_back(toy);
  }
  void farm(int w, int h) {
    farma->szerokosc = w;
    farma->wysokosc = h;
    farma->ox = farma->oy = farma->osx = farma->osy = 0;
    farma->sprawdzVA();
  }
  // The view scrolled as far down as it goes.
  static void lowestView() { farma->moveFarm(0, 128 * farma->wysokosc); }
  static int viewY() { return 128 * farma->oy + farma->osy; }
};

// Farms higher than the screen, and one lower than it, which the view never scrolls.
constexpr int kHeights[] = {10, 15, 4};

TEST_F(BottomEdgeTest, APonyComingHomeToTheLowerLeftCornerIsFoundAboveThePanel) {
  for (int h : kHeights) {
    SCOPED_TRACE(h);
    farm(18, h);
    lowestView();
    auto k = pony();
    // Home at the corner itself: the pony takes the nearest cell it may stand on.
    const int mx = 20, my = std::min(128 * h, 600) - 20 + viewY();
    k->x = float(k->screenX2WorldX(mx));
    k->z = float(k->screenY2WorldZ(my - viewY()));
    k->powrocNaFarme();
    EXPECT_LE(k->screeny, kPanelTop) << "stands behind the panel";
    // Find, from the top of the farm.
    farma->moveFarm(0, -128 * h);
    centrujNaKucyka(k);
    EXPECT_LE(k->screeny, kPanelTop) << "Find shows grass";
    wyczyscKucyki();
  }
}

TEST_F(BottomEdgeTest, ABallRollingTowardTheLowerLeftCornerStopsAboveThePanel) {
  for (int h : kHeights) {
    SCOPED_TRACE(h);
    farm(18, h);
    lowestView();
    auto b = std::make_shared<TPilka>();
    b->id = 3;
    b->x = 60;
    b->y = float(std::min(128 * h, 600) - 60 + viewY());
    // A gentle roll toward the corner, as a light kick leaves it.
    b->ax = -1;
    b->ay = 1.5f;
    farma->pilki = {b};
    for (int i = 0; i < 400; ++i) b->update();
    EXPECT_EQ(b->ax, 0);
    EXPECT_LE(b->y - float(viewY()), float(kPanelTop)) << "rests behind the panel";
    // A pony sent to play with it finds its way there.
    const int cx = int(b->x) / farma->rz, cy = int(b->y - 10) / farma->rz;
    EXPECT_EQ(farma->VA[std::size_t(cx)][std::size_t(cy)], 0);
  }
}

// The rows the lowest view shows only under the panel take no pony; the farm's other
// edges keep their one-cell border.
TEST_F(BottomEdgeTest, TheRowsUnderThePanelAreOffLimitsAndTheRestIsFree) {
  farm(18, 10);  // 1280 high: the panel's top meets map y 1151 at the lowest view
  struct Case {
    int x, y, v;
  } cases[] = {{1, 1, 0},   {151, 75, 0}, {1, 75, 0},   {0, 75, -1},  {152, 75, -1},
               {1, 76, -1}, {80, 76, -1}, {80, 83, -1}, {80, 85, -1}, {80, 0, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(farma->VA[std::size_t(c.x)][std::size_t(c.y)], c.v) << c.x << "," << c.y;
}

}  // namespace

}  // namespace farma_dol_test

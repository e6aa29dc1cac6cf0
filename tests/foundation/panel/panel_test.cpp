/*
 * Checks where stworzPanel places the frame and which flags it sets, without drawing.
 */
#include "foundation/panel/panel.h"

#include <gtest/gtest.h>

namespace {

TEST(PanelTest, PlacementOfTheFrame) {
  // xp and yp are the frame's corner, 20 pixels before the content. The size is halved first when
  // centring: width 401 gives 400 - 200 - 20 = 180, where halving 800 - 401 would give 179.
  struct Case {
    int x, y, w, h, cx, cy, xp, yp;
  } cases[] = {
      {0, 0, 400, 200, 1, 1, 180, 180}, {100, 50, 300, 150, 0, 0, 80, 30},
      {0, 0, 401, 200, 1, 0, 180, -20},  // odd widths round the half toward zero
      {0, 0, 403, 201, 1, 1, 179, 180}, {7, 9, 100, 100, 0, 1, -13, 230},
      {7, 9, 900, 100, 1, 0, -70, -11},  // wider than the screen
  };
  for (const auto& c : cases) {
    auto p = stworzPanel(c.x, c.y, c.w, c.h, c.cx, c.cy, 1, 0);
    EXPECT_EQ(p->xp, c.xp) << c.x << "," << c.w;
    EXPECT_EQ(p->yp, c.yp) << c.y << "," << c.h;
    EXPECT_FLOAT_EQ(p->w, static_cast<float>(c.w));
    EXPECT_FLOAT_EQ(p->h, static_cast<float>(c.h));
    // Centring is settled at creation and these flags stay 0, even for a centred panel.
    EXPECT_EQ(p->pCenteredX, 0);
    EXPECT_EQ(p->pCenteredY, 0);
  }
}

TEST(PanelTest, FlagsComeFromTheArgumentsAndAPlainPanelIsHidden) {
  auto p = stworzPanel(0, 0, 10, 10, 0, 0, 1, 0);
  EXPECT_EQ(p->visible, 1);
  EXPECT_EQ(p->ownAlpha, 0);
  TPanel plain;
  EXPECT_EQ(plain.visible, 0);
  EXPECT_EQ(plain.ownAlpha, 1);
}

}  // namespace

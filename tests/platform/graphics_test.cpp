#include "platform/graphics.h"

#include <gtest/gtest.h>

#include "platform/letterbox.h"

namespace {

struct FitCase {
  int outW, outH;
  plat::Letterbox want;
};

TEST(Letterbox, FitsThePictureCentredWithBars) {
  const FitCase cases[] = {
      {800, 600, {0, 0, 800, 600}},        // plain window: 1:1
      {1024, 768, {0, 0, 1024, 768}},      // same shape, scaled up
      {1920, 1080, {240, 0, 1440, 1080}},  // wide: bars left and right
      {1280, 1024, {0, 32, 1280, 960}},    // tall: bars top and bottom
      {640, 480, {0, 0, 640, 480}},        // smaller screen: scaled down
      {0, 0, {0, 0, 0, 0}},                // no drawable yet
  };
  for (const FitCase& c : cases) {
    plat::Letterbox lb = plat::fitPicture(c.outW, c.outH, 800, 600);
    EXPECT_EQ(lb.x, c.want.x) << c.outW << "x" << c.outH;
    EXPECT_EQ(lb.y, c.want.y) << c.outW << "x" << c.outH;
    EXPECT_EQ(lb.w, c.want.w) << c.outW << "x" << c.outH;
    EXPECT_EQ(lb.h, c.want.h) << c.outW << "x" << c.outH;
  }
}

struct PointCase {
  int wx, wy, px, py;
};

TEST(Letterbox, WindowPointsMapIntoThePictureAndBarsClampToItsEdge) {
  plat::Letterbox lb = plat::fitPicture(1920, 1080, 800, 600);  // x 240..1679, scale 1.8
  const PointCase cases[] = {
      {240, 0, 0, 0},          // picture's top-left corner
      {1679, 1079, 799, 599},  // bottom-right corner
      {960, 540, 400, 300},    // centre
      {241, 1, 0, 0},          // still inside the first picture pixel
      {242, 2, 1, 1},          // next pixel
      {100, 500, 0, 277},      // left bar -> left edge
      {1900, 500, 799, 277},   // right bar -> right edge
  };
  for (const PointCase& c : cases) {
    int x = c.wx, y = c.wy;
    plat::windowPointToPicture(lb, 800, 600, x, y);
    EXPECT_EQ(x, c.px) << c.wx << "," << c.wy;
    EXPECT_EQ(y, c.py) << c.wx << "," << c.wy;
  }
}

// A warped pointer lands on the picture pixel asked for (screens at least the picture's size).
TEST(Letterbox, PicturePointsSurviveTheRoundTrip) {
  for (auto [ow, oh] : {std::pair{800, 600}, {1920, 1080}, {1280, 1024}, {1366, 768}}) {
    plat::Letterbox lb = plat::fitPicture(ow, oh, 800, 600);
    for (auto [px, py] : {std::pair{0, 0}, {799, 599}, {400, 300}, {123, 456}}) {
      int x = px, y = py;
      plat::picturePointToWindow(lb, 800, 600, x, y);
      plat::windowPointToPicture(lb, 800, 600, x, y);
      EXPECT_EQ(x, px) << ow << "x" << oh;
      EXPECT_EQ(y, py) << ow << "x" << oh;
    }
  }
}

TEST(Graphics, NothingToDrawOrGrabWithoutAWindow) {
  ASSERT_FALSE(plat::graphicsOpen());
  plat::cls();
  plat::flip(0);
  EXPECT_FALSE(plat::grabPixmap(0, 0, 10, 10));
}

}  // namespace

// The pregnancy indicator: the strict hover box at the icon's resting place, the icon
// moved by the offset, the hover panel's fade and the stage marker on its track.
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/window_fixture.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "world/ciaza.h"

namespace ciaza_gltest {

namespace {

using windowtest::WindowTest;

constexpr std::uint32_t kPanel = 0x3060A0;
constexpr std::uint32_t kMarker = 0xE0C020;
// The marker drawn grey while hovered: 150 / 255 of each channel.
constexpr std::uint32_t kGreyMarker = 0x847113;

class IndicatorTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(plat::createDirs(dir.file("gfx/gui/ciaza")));
    solid("gfx/gui/ciaza/ciaza.png", 260, 150, kPanel);
    solid("gfx/gui/ciaza/ciaza-kuc.png", 24, 24, kMarker);
    Teksty = CreateTSCFile();
    ciaza = std::make_shared<TCiaza>();
    ciaza->setup();
    plat::setBlend(plat::kBlendAlpha);
  }
  void TearDown() override {
    ciaza.reset();
    Teksty.reset();
    WindowTest::TearDown();
  }
  void solid(const std::string& rel, int w, int h, std::uint32_t rgb) {
    auto pm = plat::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, 0xFF000000u | rgb);
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file(rel)));
  }
  void pointAt(int x, int y) {
    mouse->x = x;
    mouse->y = y;
  }
};

TEST_F(IndicatorTest, TheHoverBoxIsStrictAndStartsAtTheIconsCentre) {
  struct Case {
    int x, y, hovered;
  } cases[] = {{700, 50, 0}, {710, 40, 0}, {701, 41, 1}, {723, 63, 1},
               {724, 50, 0}, {710, 64, 0}, {690, 45, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    pointAt(c.x, c.y);
    ciaza->update();
    EXPECT_EQ(ciaza->zaznaczony, c.hovered);
    EXPECT_FLOAT_EQ(ciaza->dalpha, static_cast<float>(c.hovered));
  }
}

TEST_F(IndicatorTest, TheOffsetMovesTheIconButNotTheHoverBoxOrThePanel) {
  pointAt(710, 50);
  plat::cls();
  ciaza->draw(3, 100);
  EXPECT_EQ(ciaza->zaznaczony, 1);
  EXPECT_TRUE(near(pixel(705, 140), kGreyMarker, 3)) << std::hex << pixel(705, 140);
  EXPECT_EQ(pixel(705, 40), 0u);
  // The panel fades in at 0.04 a frame and stands left of x 700 from y 40.
  for (int i = 0; i < 30; ++i) ciaza->draw(3, 100);
  EXPECT_FLOAT_EQ(ciaza->alpha, 1);
  plat::cls();
  ciaza->draw(3, 100);
  EXPECT_EQ(pixel(445, 45), kPanel);
  EXPECT_EQ(pixel(699, 45), kPanel);
  EXPECT_EQ(pixel(701, 45), 0u);
  // Stage 3's marker: 35 + 2 x 25 from the panel's left, at y 135.
  EXPECT_EQ(pixel(440 + 85, 135), kMarker);
  EXPECT_EQ(pixel(440 + 35, 135), kPanel);
}

TEST_F(IndicatorTest, StageZeroDrawsNothingButTheHoverStillFades) {
  pointAt(710, 50);
  plat::cls();
  // The hover test follows the fade step: the fade starts a frame after the pointer.
  for (int i = 0; i < 10; ++i) ciaza->draw(0, 0);
  EXPECT_NEAR(ciaza->alpha, 0.36f, 1e-4);
  EXPECT_FALSE(anyPixel(400, 0, 400, 300, kPanel));
  EXPECT_EQ(pixel(700, 40), 0u);
  // Leaving the box fades the panel out again.
  pointAt(100, 100);
  for (int i = 0; i < 10; ++i) ciaza->draw(0, 0);
  EXPECT_NEAR(ciaza->alpha, 0.04f, 1e-4);
  ciaza->draw(0, 0);
  EXPECT_FLOAT_EQ(ciaza->alpha, 0);
}

}  // namespace

}  // namespace ciaza_gltest

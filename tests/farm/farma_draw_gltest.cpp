// The fertiliser stock arc drawn with the starter icon: a stock of any size shows the
// picture of all its icons.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/obiekt.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "ponies/kucyk.h"
#include "support/gl_fixture.h"

namespace farma_draw_gltest {
namespace {

class StockArcTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    before_ = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    mouse = std::make_shared<TKucykiMouse>();
    mouse->nawoz = plat::loadImage("gfx/gui/nawoz.png");
    ASSERT_TRUE(mouse->nawoz);
    mouse->nawoz->setHandle(10, 0);
    farm = std::make_shared<TFarma>();
    farm->kucyk = std::make_shared<TKucyk>();
    farm->kucyk->akcja2 = "nawoz";
  }
  void TearDown() override {
    farm.reset();
    mouse.reset();
    plat::changeDir(before_);
    GLTest::TearDown();
  }
  // The arc of a store whose arc centre is (cx, cy), as the farm draws it.
  void arc(float stock, int cx, int cy) {
    auto store = std::make_shared<TObiekt>(12, cx - 35, cy - 40);
    store->nawoz = stock;
    farm->kucyk->dPrzedmiot = store;
    farm->drawNawoz();
  }
  // `icons` icons of the arc drawn one by one round (cx, cy), at 210 + 13 i degrees.
  static void icons(int count, float cx, float cy) {
    plat::setScale(0.4f, 0.4f);
    plat::setAlpha(1);
    for (int i = 0; i < count; ++i) {
      const float a = 210.0f + 13.0f * static_cast<float>(i);
      plat::drawImage(mouse->nawoz, cx + 50 * static_cast<float>(plat::cosDeg(a)),
                      cy + 50 * static_cast<float>(plat::sinDeg(a)), 0);
    }
    plat::setScale(1, 1);
  }
  // The box round the arc centre (300, 300) as the picture holds it, then cleared to black.
  static std::vector<std::uint32_t> box() {
    std::vector<std::uint32_t> out;
    for (int y = 240; y <= 360; ++y)
      for (int x = 240; x <= 360; ++x) out.push_back(pixel(x, y));
    plat::cls();
    return out;
  }
  std::string before_;
  std::shared_ptr<TFarma> farm;
};

// A saved stock at the int's end: 214748369 icons, 596523 rounds of 360 and 89 more. The
// arc drawn at once shows what 300 rounds and those 89 drawn one by one show, and not what
// a single round shows: the see-through edges of the icon build up round after round.
TEST_F(StockArcTest, AStockOfAnySizeShowsThePictureOfAllItsIcons) {
  plat::setBlend(plat::kBlendAlpha);
  plat::setColor(255, 255, 255);
  arc(2147483647.0f, 300, 300);
  const auto drawn = box();
  icons(300 * 360 + 89, 300, 300);
  const auto deeper = box();
  icons(360 + 89, 300, 300);
  const auto shallower = box();
  EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [](std::uint32_t p) { return p != 0; }),
            1000);
  EXPECT_EQ(drawn, deeper);
  int differ = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) differ += drawn[i] != shallower[i];
  EXPECT_GT(differ, 0);
}

}  // namespace
}  // namespace farma_draw_gltest

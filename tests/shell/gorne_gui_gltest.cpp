// The top bar's picture: the money right-aligned at x 798 and the task box only in the
// tutorial or the first scenario.
#include "foundation/gfx/dim.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/window_fixture.h"
#include "platform/draw2d.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "shell/fonts.h"
#include "shell/gorne_gui.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "world/world_time.h"

namespace {

class TopBarPictureTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WorldTime = std::make_shared<TWorldTime>();
    KasaGracza = std::make_shared<TKasa>();
    bar = std::make_shared<TGorneGui>();
  }
  void TearDown() override {
    plat::setClsColor(0, 0, 0);
    listaHintow.clear();
    KasaGracza.reset();
    WorldTime.reset();
    WindowTest::TearDown();
  }
  // Columns of the band y0..y1 holding a pixel of the colour.
  std::vector<int> columnsWith(int y0, int y1, std::uint32_t rgb) {
    std::vector<int> xs;
    for (int x = 0; x < 800; ++x)
      if (anyPixel(x, y0, 1, y1 - y0, rgb)) xs.push_back(x);
    return xs;
  }
  std::shared_ptr<TGorneGui> bar;
};

TEST_F(TopBarPictureTest, MoneyEndsAtTheRightEdge) {
  KasaGracza->cash = 1500;
  plat::cls();
  bar->rysuj("");
  const auto xs = columnsWith(6, 22, 0xFFFFFF);
  ASSERT_FALSE(xs.empty());
  EXPECT_LE(xs.back(), 797);
  EXPECT_GE(xs.back(), 790);
}

TEST_F(TopBarPictureTest, TaskBoxShowsOnlyInTheTutorialOrTheFirstScenario) {
  listaHintow = {"Feed the pony"};
  bar->ustawHint(1);
  struct Case {
    int warunek;
    const char* scenario;
    bool shown;
  } cases[] = {{4, "", true}, {0, "singielka.tsc", true}, {0, "other.tsc", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    WorldTime->warunek = c.warunek;
    WorldTime->scenariuszFileName = c.scenario;
    plat::setClsColor(200, 200, 200);
    plat::cls();
    reset2D();
    plat::setBlend(plat::kBlendAlpha);
    bar->rysuj("PARK");
    const bool dark = near(pixel(799, 48), 0x505050, 6);
    EXPECT_EQ(dark, c.shown) << std::hex << pixel(799, 48);
    EXPECT_EQ(pixel(799, 52), 0xC8C8C8u);
    EXPECT_TRUE(near(pixel(bar->hintX - bar->hintW / 2 - 2, 48), 0xC8C8C8));
  }
}

// On the starter pictures and fonts: the clock's longest text ends left of the first
// speed button, so its minutes are never under the buttons.
class TopBarStarterTest : public TopBarPictureTest {
 protected:
  void SetUp() override {
    TopBarPictureTest::SetUp();
    before = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    savedLang = lang;
    lang = "eng";
    loadFonts();
    bar->setup();
    WorldTime->dni = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  }
  void TearDown() override {
    lang = savedLang;
    plat::changeDir(before);
    TopBarPictureTest::TearDown();
  }
  // The bar at a time: the weekday's text at (560, 6) with every button hidden.
  std::shared_ptr<plat::Pixmap> barAt(int weekday, int hour, int minute) {
    WorldTime->dzisiaj().nrDnia = weekday;
    WorldTime->g = hour;
    WorldTime->m = minute;
    plat::cls();
    reset2D();
    bar->rysuj("");
    return plat::grabPixmap(0, 0, 800, 26);
  }
  std::string before, savedLang;
};

TEST_F(TopBarStarterTest, TheClockEndsLeftOfTheSpeedButtons) {
  auto stop = bar->gorneMenu->GetItem(8);
  ASSERT_TRUE(stop && stop->dim);
  const int firstButton = int(stop->dim->x);
  for (auto& b : bar->gorneMenu->items)
    if (b) b->visible = 0;
  // Where "We 23:59" and a shorter time differ: up to the longer text's right edge.
  const auto longest = barAt(2, 23, 59), shorter = barAt(2, 1, 0);
  int right = -1;
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 800; ++x)
      if (longest->readPixel(x, y) != shorter->readPixel(x, y)) right = std::max(right, x);
  EXPECT_GT(right, 590);
  EXPECT_LT(right, firstButton);
}

// On the starter plate and font a large sum stands on the plate's face: each column the
// money's text inks, and the one right of it, is the plate's face, not its border.
TEST_F(TopBarStarterTest, LargeMoneyStandsOnItsPlate) {
  ASSERT_TRUE(bar->kasa);
  plat::cls();
  reset2D();
  plat::drawImage(bar->kasa, 722, 3, 0);
  const auto plate = plat::grabPixmap(0, 0, 800, 26);
  // The face shades down its upper half: compared row by row with its middle.
  const auto onFace = [&](int x, int y) {
    return x >= 800 ||
           near(plate->readPixel(x, y) & 0xFFFFFF, plate->readPixel(760, y) & 0xFFFFFF, 24);
  };
  KasaGracza->cash = 9876543;
  for (auto& b : bar->gorneMenu->items)
    if (b) b->visible = 0;
  plat::cls();
  reset2D();
  bar->rysuj("");
  const auto shown = plat::grabPixmap(0, 0, 800, 26);
  int ink = 0;
  for (int y = 4; y < 22; ++y)
    for (int x = 700; x < 800; ++x) {
      const std::uint32_t c = shown->readPixel(x, y) & 0xFFFFFF;
      if (!near(c, 0xFFFFFF, 40)) continue;
      ++ink;
      EXPECT_TRUE(onFace(x, y) && onFace(x + 1, y)) << x << "," << y;
    }
  EXPECT_GT(ink, 40);
}

}  // namespace

// The calendar window's picture: where the days stand, how they are tinted and marked,
// what a click selects, and the information column of a wedding day.
#include "economy/budowanie.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/window_fixture.h"
#include "park/park.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "world/kalendarz.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace kalendarz_gltest {

namespace {

using windowtest::WindowTest;

constexpr int kW = 74, kH = 68;
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kEvent = 0xFF00FF, kHover = 0xC8C8C8,
                        kToday = 0x6464FF, kPink = 0xFFC8C8;
// Icon colours by event kind - 1.
constexpr std::uint32_t kIcon[4] = {0xE000E0, 0x00A000, 0xE0A000, 0x0060E0};

class CalendarWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    solid("gfx/sklep/pole2.png", kW, kH, 0xFFFFFFFFu);
    const char* icons[4] = {"kon-piek.png", "plotek-caly2.png", "slub-kal.png", "kon-pam.png"};
    for (int i = 0; i < 4; ++i)
      solid(std::string("gfx/kalendarz/") + icons[i], 40, 40, 0xFF000000u | kIcon[i]);
    Teksty = CreateTSCFile();
    Teksty->Load(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/teksty.tsc");
    WorldTime = std::make_shared<TWorldTime>();
    WorldTime->setup();
    WorldTime->oczyscDni();
    WorldTime->ustawDate(1, 1, 1, 10, 0);
    // The calendar borrows the building window's second list field.
    budowanie = std::make_shared<TBudowanie>();
    budowanie->pole[1] = plat::loadImage("gfx/sklep/pole2.png");
    kalendarz = std::make_shared<TKalendarz>();
    kalendarz->setup();
    listaSlubow.clear();
  }
  void TearDown() override {
    listaSlubow.clear();
    kalendarz.reset();
    budowanie.reset();
    WorldTime.reset();
    Teksty.reset();
    WindowTest::TearDown();
  }
  void solid(const std::string& rel, int w, int h, std::uint32_t argb) {
    auto pm = plat::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, argb);
    ASSERT_TRUE(plat::createDirs(plat::parentDir(dir.file(rel))));
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file(rel)));
  }
  // Top-left corner of grid cell (column 1-7, row 0-5).
  static int cellX(int column) { return (column - 1) * kW + 30; }
  static int cellY(int row) { return row * kH + 126; }
  // A spot of the field that neither its number nor its icon covers.
  std::uint32_t field(int column, int row) { return pixel(cellX(column) + 6, cellY(row) + kH - 6); }
  std::uint32_t centre(int column, int row) {
    return pixel(cellX(column) + kW / 2, cellY(row) + kH / 2);
  }
  // One frame of the window with the pointer at (x, y).
  void drawWith(int x, int y, int pressed = 0) {
    plat::cls();
    mouse->x = x;
    mouse->y = y;
    mouse->leftPressed = pressed;
    kalendarz->miejsce = "FARMA";
    kalendarz->draw();
  }
};

TEST_F(CalendarWindowTest, DaysFillTheGridFromTheMonthsFirstWeekday) {
  struct Case {
    int first;
    int day1Column, day1Row, day30Column, day30Row;
    int emptyColumn, emptyRow;
  } cases[] = {{0, 1, 0, 2, 4, 1, 5}, {6, 7, 0, 1, 5, 6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    WorldTime->startowyDzienMiesiaca = c.first;
    WorldTime->day = 15;
    drawWith(0, 0);
    EXPECT_EQ(field(c.day1Column, c.day1Row), kWhite);
    EXPECT_EQ(field(c.day30Column, c.day30Row), kWhite);
    EXPECT_EQ(field(c.emptyColumn, c.emptyRow), kBlack);
    EXPECT_EQ(field(c.day30Column + 1, c.day30Row), kBlack);
  }
}

TEST_F(CalendarWindowTest, TodayStaysBlueUnderThePointerAndOtherDaysGreyUnderIt) {
  WorldTime->day = 9;                       // column 2, row 1
  WorldTime->dzien[9]->rodzajKonkursu = 2;  // day 10, column 3, row 1
  WorldTime->dzien[9]->godzinaK = 12;
  drawWith(0, 0);
  EXPECT_EQ(field(2, 1), kToday);
  EXPECT_EQ(field(3, 1), kEvent);
  EXPECT_EQ(centre(3, 1), kIcon[1]);
  EXPECT_EQ(field(4, 1), kWhite);
  drawWith(cellX(2) + 20, cellY(1) + 20);
  EXPECT_EQ(field(2, 1), kToday);
  drawWith(cellX(3) + 20, cellY(1) + 20);
  EXPECT_EQ(field(3, 1), kHover);
  // The icon keeps its own colour on a grey field.
  EXPECT_EQ(centre(3, 1), kIcon[1]);
  drawWith(cellX(4) + 20, cellY(1) + 20);
  EXPECT_EQ(field(4, 1), kHover);
}

TEST_F(CalendarWindowTest, AClickOnAFieldsEdgeSelectsNothing) {
  kalendarz->aktWybranyDzien = 0;
  struct Case {
    int x, y;
    int selected;
    int clicks;
  } cases[] = {
      {cellX(3), cellY(2) + 30, 0, 0},            // left edge of day 17
      {cellX(3) + 30, cellY(2), 0, 0},            // top edge
      {cellX(3) + 1, cellY(2) + 1, 16, 1},        // just inside
      {cellX(3) + kW - 1, cellY(2) + 30, 16, 1},  // last pixel before the next field
      {700, 300, 16, 0},                          // the information column
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    clicks = 0;
    drawWith(c.x, c.y, 1);
    EXPECT_EQ(kalendarz->aktWybranyDzien, c.selected);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(CalendarWindowTest, AWeddingDayShowsItsIconTheCoupleAndFourOClock) {
  auto a = pony("FARMA", 100, 100);
  a->imie = "Ann";
  auto b = pony("FARMA", 200, 100);
  b->imie = "Bob";
  testing::internal::CaptureStdout();
  WorldTime->slub(a, b, {}, 1, 1, 1);
  ASSERT_EQ(WorldTime->dzien[5]->rodzajKonkursu, 3);  // day 6, column 6, row 0
  kalendarz->aktWybranyDzien = 5;
  drawWith(0, 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(field(6, 0), kEvent);
  EXPECT_EQ(centre(6, 0), kIcon[2]);
  // The column: title and names in magenta, the hour in pink.
  EXPECT_TRUE(anyPixel(600, 255, 160, 22, kEvent));
  EXPECT_TRUE(anyPixel(600, 275, 160, 22, kEvent));
  EXPECT_TRUE(anyPixel(600, 295, 160, 22, kEvent));
  EXPECT_TRUE(anyPixel(640, 345, 80, 22, kPink));
  // A plain day shows no event, names or hour.
  kalendarz->aktWybranyDzien = 7;
  drawWith(0, 0);
  EXPECT_FALSE(anyPixel(600, 255, 160, 60, kEvent));
  EXPECT_FALSE(anyPixel(640, 345, 80, 22, kPink));
  EXPECT_TRUE(anyPixel(600, 165, 160, 22, kPink));
}

TEST_F(CalendarWindowTest, OkClosesTheWindowOverItsScene) {
  auto home = pony("FARMA", 50, 60);
  pony("PARK", 5, 5);
  WorldTime->day = 12;
  clickAt(3, 734, 520);
  ASSERT_NO_THROW(EXPECT_EQ(kalendarz->start("FARMA"), 0));
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(kalendarz->aktWybranyDzien, 11);
  EXPECT_EQ(farm->draws, 5);
  EXPECT_EQ(farm->queued, (std::vector<std::shared_ptr<TKucyk>>{home}));
  EXPECT_TRUE(zBuffer->layers[2]->empty());
}

TEST_F(CalendarWindowTest, OtherPlacesDrawNoSceneAndQueueNoPonies) {
  pony("SEN", 50, 60);
  clickAt(2, 734, 520);
  ASSERT_NO_THROW(kalendarz->start("SEN"));
  EXPECT_EQ(farm->draws, 0);
  EXPECT_TRUE(zBuffer->layers[2]->empty());
  // The tutorial game has no calendar.
  frames = 0;
  script.clear();
  WorldTime->warunek = 4;
  ASSERT_NO_THROW(kalendarz->start("FARMA"));
  EXPECT_EQ(frames, 0);
}

}  // namespace

}  // namespace kalendarz_gltest

// A new game's clock on the starter data: the real start-up to the main menu, a new game
// of the first scenario, farm frames with the clock running 1500 ms a frame, a midnight
// at the end of the year, and the calendar opened, a contest day clicked and closed.
// Runs in a process of its own (the start routine runs once per process).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/main_menu.h"
#include "shell/start.h"
#include "support/game_process.h"
#include "support/gl_fixture.h"
#include "world/gazeta.h"
#include "world/kalendarz.h"
#include "world/questy.h"
#include "world/world_time.h"

namespace world_flow_gltest {

namespace {

std::string phase;
int calendarFrames = 0;
int fakeNow = 0;

// One frame of the farm: until the farm's own loop exists, the clock's step and the
// farm's drawing.
void farmFrame() {
  fakeNow += 1500;
  plat::cls();
  WorldTime->update("FARMA");
  farma->rysuj(0);
  plat::flip(-1);
}

// The calendar's frames: click a contest day, look at the picture, press OK.
struct CalendarScript {
  int index = -1;    // the clicked day's calendar index
  int x = 0, y = 0;  // its field's top-left corner
  int w = 74, h = 68;
  bool icon = false, title = false, hour = false;
  int selected = -1;
};
CalendarScript cal;

void onCalendarFrame() {
  ++calendarFrames;
  if (calendarFrames == 2) {
    plat::test::mouseMove(cal.x + 10, cal.y + 10);
    plat::test::mouseButton(1, true);
  } else if (calendarFrames == 3) {
    plat::test::mouseButton(1, false);
  } else if (calendarFrames == 5) {
    // The picture this frame draws, with the pointer moved off the field.
    cal.selected = kalendarz->aktWybranyDzien;
    mouse->x = 0;
    mouse->y = 0;
    plat::cls();
    kalendarz->draw();
    const int kind = WorldTime->dzien[cal.index]->rodzajKonkursu;
    const std::uint32_t icons[4] = {0xD060B0, 0x3A9A40, 0xE0A020, 0x3A70D0};
    cal.icon = GLTest::pixel(cal.x + cal.w / 2, cal.y + cal.h / 2 + 16) == icons[kind - 1];
    cal.title = GLTest::anyPixel(590, 255, 180, 22, 0xFF00FF);
    cal.hour = GLTest::anyPixel(630, 345, 100, 22, 0xFFC8C8);
  } else if (calendarFrames == 6) {
    plat::test::mouseMove(734, 520);
    plat::test::mouseButton(1, true);
  } else if (calendarFrames == 7) {
    plat::test::mouseButton(1, false);
  } else if (calendarFrames > 50) {
    std::fprintf(stderr, "flow: the calendar did not close\n");
    std::_Exit(9);
  }
}

std::string playGame() {
  mainMenu->startNewGame("singielka.tsc", nullptr);
  // No illness notice in the way: the month's illness day comes from a clock-seeded draw.
  WorldTime->choroba = -1;
  std::string out = "file=" + WorldTime->scenariuszFileName;
  // Beside the scenario's ponies: a young one of the player and an older stranger.
  auto own = std::make_shared<TKucyk>();
  own->lokalizacja = "FARMA";
  own->wiek = 5;
  auto stranger = std::make_shared<TKucyk>();
  stranger->obcy = 1;
  stranger->lokalizacja = "FARMA";
  stranger->wiek = 25;
  listaKucykow.push_back(own);
  listaKucykow.push_back(stranger);

  fakeNow = plat::millis();
  plat::setClockSource([] { return fakeNow; });
  WorldTime->ustawDate(1, 1, 1, 8, 0);
  const int stamp = WorldTime->liczbaMinut();
  for (int i = 0; i < 60; ++i) farmFrame();
  out += " stamp=+" + std::to_string(WorldTime->liczbaMinut() - stamp);
  out += " time=" + WorldTime->Slownie_Dzien();

  const int papers = gazeta->wydania;
  // The jump to the year's end passes the first decision quest's due minute; the quest
  // window is another flow's.
  questyD->nastepny = 1 << 30;
  WorldTime->ustawDate(30, 12, 1, 23, 59);
  farmFrame();
  out += " midnight=" + std::to_string(WorldTime->g) + ":" + std::to_string(WorldTime->m) + " " +
         std::to_string(WorldTime->day) + "/" + std::to_string(WorldTime->month) + "/" +
         std::to_string(WorldTime->year);
  out += " ages=" + std::to_string(own->wiek) + "," + std::to_string(stranger->wiek);
  out += " papers=+" + std::to_string(gazeta->wydania - papers);

  // A contest day other than today.
  for (int i = 1; i < TWorldTime::kDays && cal.index < 0; ++i) {
    const int kind = WorldTime->dzien[i]->rodzajKonkursu;
    if (kind == 1 || kind == 2 || kind == 4) cal.index = i;
  }
  const int n = cal.index + WorldTime->startowyDzienMiesiaca + 1;
  cal.w = kalendarz->fieldWidth();
  cal.h = kalendarz->fieldHeight();
  cal.x = ((n - 1) % 7) * cal.w + 30;
  cal.y = ((n - 1) / 7) * cal.h + 126;
  const int before = WorldTime->liczbaMinut();
  phase = "calendar";
  kalendarz->start("FARMA");
  phase.clear();
  out += std::string(" calendar: selected=") + (cal.selected == cal.index ? "1" : "0") +
         " icon=" + (cal.icon ? "1" : "0") + " title=" + (cal.title ? "1" : "0") +
         " hour=" + (cal.hour ? "1" : "0") + " frames=" + std::to_string(calendarFrames) +
         " clockStill=" + (WorldTime->liczbaMinut() == before ? "1" : "0");
  plat::setClockSource({});
  wyczyscKucyki();
  return out;
}

TEST(WorldFlow, ANewGamesClockRunsThroughTheYearAndTheCalendarShowsItsContests) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playGame,
                                         [] {
                                           if (phase == "calendar") onCalendarFrame();
                                         })),
      ::testing::ExitedWithCode(0),
      "flow: file=singielka.tsc stamp=\\+60 time=Mo 9:00 midnight=0:0 1/1/2 ages=6,26 "
      "papers=\\+1 calendar: selected=1 icon=1 title=1 hour=1 frames=8 clockStill=1 boxes=0 "
      "leaks=0\n");
}

}  // namespace

}  // namespace world_flow_gltest

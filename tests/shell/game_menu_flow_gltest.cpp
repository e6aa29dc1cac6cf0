// The farm's game menu and its way back to the main menu, through the real start-up, a new
// game and the farm's own loop: a mare of the player's falls due at the hour the player
// leaves by "Main menu", and the game minute that came due in the menu is added in the
// farm's first frame after it, which is shorter than a millisecond (its fade does not move).
// The farm fades out to the main menu; the birth waits for the game's next start.
// Runs in a process of its own (the start routine runs once per process).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "shell/game_menu.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace game_menu_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::stepClock;
using gameprocess::tap;

bool onFarm = false;
int step = 0, waited = 0;
int menuHour = -1, hourFade = -1;
std::shared_ptr<TKucyk> mare;

// A frame of the farm's loop or of a window over it.
void farmFrame() {
  if (!onFarm) return;
  gameprocess::holdQuestsAndEvents();
  if (farma && farma->celPoFade == 3) {
    std::fprintf(stderr, "flow: a birth on the way out to the main menu\n");
    std::_Exit(9);
  }
  const bool menuGone = gameMenu && gameMenu->fade == 0 && gameMenu->dFade == 0;
  switch (step) {
    case 0:  // the farm faded in: Escape
      stepClock(20);
      if (farma->wPetli == 1 && farma->fade == 0 && menuGone) {
        tap(27);
        step = 1;
      }
      break;
    case 1:  // the menu in: at a minute to the hour, "Main menu" after a game minute
      stepClock(20);
      if (gameMenu->fade >= 1) {
        WorldTime->m = 59;
        menuHour = WorldTime->g;
        mare->godzinaCiazy = menuHour + 1;
        press(400, 337);
        stepClock(1500);
        step = 2;
      } else if (gameMenu->dFade <= 0 && ++waited % 20 == 0) {
        tap(27);
      }
      break;
    case 2:
      stepClock(20);
      release();
      step = 3;
      break;
    case 3:  // the menu fading out; the farm's first frame after it takes no time
      if (!menuGone) {
        stepClock(20);
        break;
      }
      step = 4;
      break;
    default:
      if (hourFade < 0 && WorldTime->g != menuHour) hourFade = static_cast<int>(farma->fade * 100);
      stepClock(20);
      break;
  }
}

std::string playGame() {
  mainMenu->startNewGame("singielka.tsc", nullptr);
  wyczyscKucyki();
  mare = kucykManager->dodajKucyka(0.3f, 0, 0, "FARMA");
  mare->wiek = 30;
  mare->imie = "Bella";
  mare->plec = "K";
  mare->akcja = mare->akcja2 = "noaction";
  for (auto& c : mare->Cechy) c = 100;
  mare->ciaza = 9;
  mare->godzinaCiazy = 23;
  WorldTime->ustawDate(3, 1, 1, 10, 30);
  gameprocess::clearCalendar();
  WorldTime->warunek = 0;
  WorldTime->hintNumber = 8;
  gameprocess::useSteppedClock();
  onFarm = true;
  mainMenu->jedziem(0);
  onFarm = false;
  char at[8];
  std::snprintf(at, sizeof at, "%d:%02d", WorldTime->g, WorldTime->m);
  std::string out = "steps=" + std::to_string(step) +
                    " target=" + std::to_string(farma->celPoFade) +
                    " menuAt=" + std::to_string(menuHour) + ":59 clock=" + at +
                    " hourFade=" + std::to_string(hourFade) + " due=" + std::to_string(mare->ciaza);
  mare.reset();
  wyczyscKucyki();
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  if (mouse) mouse->clearMouse();
  return out;
}

TEST(GameMenuFlow, TheFarmsWayToTheMainMenuIsNotTurnedIntoABirthFallingDue) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playGame, farmFrame)),
              ::testing::ExitedWithCode(0),
              "flow: steps=4 target=0 menuAt=10:59 clock=11:00 hourFade=0 due=9 boxes=0 "
              "leaks=0\n");
}

}  // namespace

}  // namespace game_menu_flow_gltest

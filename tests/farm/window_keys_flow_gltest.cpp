// A key struck in a window that does not read it never acts after the window closes: Escape
// struck in the calendar or in the pony list does nothing there, and once the window is
// closed with its own button the farm must neither open the in-game menu nor lose the next
// click to it. Each window runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "contests/lista_kucykow.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "shell/game_menu.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "world/kalendarz.h"
#include "world/world_time.h"

namespace window_keys_flow_gltest {

namespace {

// A window of the top bar: where its bar button and its closing button lie, and whether it
// is open.
struct Window {
  const char* name;
  int openX, openY;
  int closeX, closeY;
  bool (*isOpen)();
};

const Window kWindows[] = {
    {"calendar", 544, 12, 752, 526, [] { return kalendarz && kalendarz->miejsce == "FARMA"; }},
    {"ponies", 134, 12, 143, 451, [] { return panelKucykow && panelKucykow->visible == 1; }},
};

const Window* window = nullptr;
int frames = 0;
int stage = 0;
int wait = 0;
int windowFrames = 0;
bool stayedOpen = false;
bool menuOpened = false;
bool clickReached = false;
std::shared_ptr<TKucyk> pony;

void onFrame() {
  if (++frames > 8000) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", stage);
    std::_Exit(9);
  }
  if (stage > 0) gameprocess::stepClock(17);
  if (stage == 2 && tutorial && tutorial->fade > 0) {
    if (frames % 10 == 0) gameprocess::tap(13);
    return;
  }
  switch (stage) {
    case 0:
      gameprocess::useSteppedClock();
      plat::seedRandom(53);
      stage = 1;
      break;
    case 1:
      if (gameprocess::leaveCreator()) break;
      if (gameprocess::newGameStep() && farma && farma->wPetli == 1 && farma->fade == 0) {
        gameprocess::holdQuestsAndEvents();
        plat::seedRandom(53);
        WorldTime->choroba = -1;
        for (auto& d : WorldTime->dzien)
          if (d) d->rodzajKonkursu = 0;
        stage = 2;
      }
      break;
    case 2:
      // The farm settled, no pony selected; the one the later click is to select.
      if (++wait < 30) break;
      farma->kucyk.reset();
      for (const auto& k : listaKucykow)
        if (k && k->obcy == 0 && k->lokalizacja == "FARMA") pony = k;
      if (!pony) {
        std::fprintf(stderr, "flow: no pony on the farm\n");
        std::_Exit(9);
      }
      centrujNaKucyka(pony);
      if (kalendarz) kalendarz->miejsce.clear();
      if (gameMenu) gameMenu->miejsce.clear();
      gameprocess::press(window->openX, window->openY);
      stage = 3;
      break;
    case 3:
      gameprocess::release();
      stage = 4;
      break;
    case 4:
      // Escape on the window's third frame, its closing button from the sixth.
      if (!window->isOpen()) break;
      ++windowFrames;
      if (windowFrames == 3) gameprocess::tap(27);
      if (windowFrames == 6) {
        stayedOpen = true;
        gameprocess::press(window->closeX, window->closeY);
      }
      if (windowFrames == 7) {
        gameprocess::release();
        wait = 0;
        stage = 5;
      }
      break;
    case 5:
      // The farm's frames after the window, then a click on the pony; the pointer rests on
      // it first, as a press that moves the pointer drags the view.
      if (++wait == 39) plat::test::mouseMove(pony->screenx, pony->screeny - 10);
      if (wait == 40) gameprocess::press(pony->screenx, pony->screeny - 10);
      if (wait == 41) gameprocess::release();
      if (wait == 60) {
        menuOpened = gameMenu && !gameMenu->miejsce.empty();
        clickReached = farma->kucyk == pony;
        pony.reset();
        stage = 6;
      }
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

}  // namespace

TEST(WindowKeysFlow, EscapeInAWindowThatIgnoresItDoesNotReachTheFarmAfterItCloses) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    const auto run = [&w] {
      window = &w;
      gameprocess::markTutorialPlayed();
      return gameprocess::runFlow(GAME_BUILD_DIR, onFrame, [] {
        return "stayed=" + std::to_string(stayedOpen) + " menu=" + std::to_string(menuOpened) +
               " click=" + std::to_string(clickReached);
      });
    };
    EXPECT_EXIT(std::exit(run()), ::testing::ExitedWithCode(0),
                "flow: stayed=1 menu=0 click=1 boxes=0 leaks=0\n");
  }
}

}  // namespace window_keys_flow_gltest

// A new game on the starter data as a player starts it on a fresh machine: New game in the
// main menu, a scenario picked on the chooser (or the tutorial on a first game), the pony
// creator, the farm fading in with its music, scrolling, its map and a sale from its
// storage, then back to the main menu through the game menu. Each flow runs in a process
// of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "economy/artykuly.h"
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "farm/farma.h"
#include "farm/windows/mini_map.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/sound/music.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/game_menu.h"
#include "shell/main_menu.h"
#include "shell/scenariusze.h"
#include "shell/start.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "support/storage_sale.h"
#include "world/world_time.h"

namespace new_game_flow_gltest {

namespace {

constexpr int kFrameMs = 16;
int stage = 0;
int frames = 0;
int menuFrames = 0;
std::string phase;
std::string state = "none";
// How much of the standard output the game had written when the farm was entered.
long outputAtEntry = -1;
int originAt = 0;
int farmFrames = 0;
std::string farmState;
gameprocess::StorageSale sale;

int originX() { return farma->ox * 128 + farma->osx; }

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

using gameprocess::count;

// The farm and ponies against the scenario file they came from.
std::string describeGame() {
  std::fflush(stdout);
  outputAtEntry = std::ftell(stdout);
  const std::string file = WorldTime->scenariuszFileName;
  auto tsc = CreateTSCFile();
  LoadTSCFile(tsc, "dane/scenario/lang/eng/" + file);
  auto n = [&](const char* group, const char* key) {
    return plat::trunc32(GetTSCNumberKey(tsc, group, key, 0));
  };
  const bool lists =
      static_cast<int>(farma->dekory.size()) == n("Farma::Dekory", "ilosc") &&
      static_cast<int>(farma->rosliny.size()) == n("Farma::Rosliny", "ilosc") &&
      static_cast<int>(farma->listaKolektorow.size()) == n("Farma::Kolektory", "ilosc") &&
      static_cast<int>(farma->plotki.size()) == n("Farma::Plotki", "ilosc") &&
      static_cast<int>(farma->specjale.size()) == n("Farma::Specjalne", "ilosc") &&
      static_cast<int>(farma->plamy.size()) == n("Farma::Plamy", "ilosc") &&
      static_cast<int>(farma->stajnie.size()) == n("Farma::stajnie", "ilosc") &&
      static_cast<int>(farma->listaKupionejZywnosci.size()) == n("Farma::kupionaZywnosc", "Ilosc");
  const bool size = farma->szerokosc == n("Farma", "szerokosc") &&
                    farma->wysokosc == n("Farma", "wysokosc");
  const bool ponies = static_cast<int>(listaKucykow.size()) == n("Kucyki", "LiczbaKucykow");
  const auto loaded = farma->VA;
  farma->sprawdzVA();
  const bool fresh = loaded == farma->VA;
  return "file=" + file + " size=" + std::to_string(size) + " lists=" + std::to_string(lists) +
         " ponies=" + std::to_string(ponies) + " va=" + std::to_string(fresh) +
         " date=" + std::to_string(WorldTime->day) + "/" + std::to_string(WorldTime->month) + "/" +
         std::to_string(WorldTime->year) + " cel=" + std::to_string(farma->celPoFade) +
         " goal=" + std::to_string(WorldTime->warunek);
}

// Escape on the farm: the game menu opens.
void toGameMenu(const std::string& note) {
  farmState += note;
  tap(27);
  stage = 20;
}

// New game on the fifth menu frame; on the chooser, once it has faded in, the first row
// and OK; on the farm a drag, Right held, the map and a sale in the storage, then Escape
// and the game menu's way back to the main menu; there Escape and "no" to the save question.
void onFrame() {
  if (++frames > 4000) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", stage);
    std::_Exit(9);
  }
  if (phase != "mainMenu.start") {
    if (phase == "profileManager.check" && frames % 3 == 0) tap(32);
    return;
  }
  // From New game on, time moves by the frame: the creator's and the farm's tips open on
  // the same frames however slow the machine is.
  if (stage > 0) gameprocess::stepClock(kFrameMs);
  // The pony creator: confirm any name it asks for, then leave it by its exit button.
  if (gameprocess::leaveCreator()) return;
  // A tutorial tip may open over the farm at any time (its timer runs on the clock):
  // Enter closes it, and the flow goes on where it was.
  if (tutorial && tutorial->fade > 0) {
    if (frames % 10 == 0) tap(13);
    return;
  }
  const bool entered = farma && farma->wPetli == 1;
  switch (stage) {
    case 0:
      if (++menuFrames == 5) {
        gameprocess::useSteppedClock();
        press(400, 189);
        stage = 1;
      }
      break;
    case 1:
      release();
      stage = 2;
      break;
    case 2:
      if (entered) {
        stage = 6;
      } else if (scenariusze && scenariusze->fade >= 1) {
        press(200, 150);
        stage = 3;
      }
      break;
    case 3:
      release();
      stage = 4;
      break;
    case 4:
      press(692, 471);
      stage = 5;
      break;
    case 5:
      release();
      stage = 2;
      break;
    default:
      break;
  }
  if (stage == 6) {
    state = describeGame();
    const std::string song = farma->muzyka && farma->muzyka->mf ? farma->muzyka->mf->name : "";
    farmState = " song=" + song + " owner=" + muzykaLokalizacja;
    plat::test::mouseMove(370, 300);
    originAt = originX();
    stage = 30;
  } else if (stage == 30) {
    // A drag of 30 pixels to the right in one frame.
    plat::test::mouseButton(1, true);
    stage = 31;
  } else if (stage == 31) {
    plat::test::mouseMove(400, 300);
    stage = 32;
  } else if (stage == 32) {
    release();
    farmState += " drag=" + std::to_string(originX() - originAt);
    originAt = originX();
    plat::test::keyEvent(39, true);
    farmFrames = 0;
    stage = 33;
  } else if (stage == 33) {
    if (++farmFrames == 10) {
      plat::test::keyEvent(39, false);
      stage = 34;
    }
  } else if (stage == 34) {
    farmState += " right=" + std::to_string(originX() - originAt);
    // The top bar's map button.
    press(490, 12);
    stage = 40;
  } else if (stage == 40) {
    release();
    stage = 41;
  } else if (stage == 41) {
    if (miniMap && miniMap->Miejsce == "FARMA") {
      originAt = originX();
      // A press on the map: the farm view's corner goes to the map point under it.
      press(miniMap->xm + 100, 200);
      stage = 42;
    } else if (++farmFrames > 200) {
      farmState += " map=none";
      stage = 42;
    }
  } else if (stage == 42) {
    // The picture of the map's previous frame: dark green around the map.
    farmState += " mapSurround=" + std::to_string(gameprocess::shownPixel(5, 300) == 0x006400u);
    const int expected =
        static_cast<int>(100.0f * (1 / miniMap->sc) - static_cast<float>(miniMap->xSz));
    farmState += " mapMoved=" + std::to_string(originX() == std::max(0, expected) && originX() != originAt);
    release();
    farmFrames = 0;
    stage = 43;
  } else if (stage == 43) {
    // The release closed the map: farm frames again. The tutorial's farm has no storage.
    if (++farmFrames == 3) {
      farmState += " mapClosed=" + std::to_string(gameprocess::shownPixel(5, 300) != 0x006400u);
      if (WorldTime->warunek == 4)
        toGameMenu("");
      else
        stage = 50;
    }
  } else if (stage == 50) {
    if (sale.step()) toGameMenu(sale.result());
  } else if (stage == 20) {
    // The game menu, once shown: its way back to the main menu.
    if (gameMenu && gameMenu->fade >= 1) {
      press(400, 337);
      stage = 21;
    }
  } else if (stage == 21) {
    release();
    stage = 22;
  } else if (stage == 22) {
    if (!farma->wPetli && mainMenu->cel == 0) {
      farmState += " stopped=" + std::to_string(farma->muzykaGra == 0 && farma->fade == 1);
      tap(27);
      stage = 7;
    }
  } else if (stage >= 7 && stage < 12) {
    // The save question: Escape answers no.
    if (++stage == 12) tap(27);
  }
}

void report() {
  std::string out = gameprocess::capturedStdout();
  if (outputAtEntry >= 0) out.resize(std::min(out.size(), static_cast<std::size_t>(outputAtEntry)));
  std::fprintf(stderr, "flow: %s%s path=%d aktywne=%d ile1=%d missing=%d\n", state.c_str(),
               farmState.c_str(),
               count(out, "dane/scenario/lang/eng/" + (WorldTime ? WorldTime->scenariuszFileName
                                                                  : std::string("?")) + "\n"),
               count(out, "AKTYWNE OKULARY ODCZYTANE : "), count(out, "ile: 1\n"),
               count(out, "does not exist"));
  std::fflush(stderr);
  gameprocess::finish(gameprocess::leakCheck());
}

int runNewGame(bool tutorialPlayed) {
  const std::string user = plat::userDataRoot() + "/Saddlebrook-Lustrine";
  plat::createDirs(user);
  if (tutorialPlayed) {
    std::FILE* f = std::fopen((user + "/tutorial-played.txt").c_str(), "w");
    std::fputs("tutorial played!", f);
    std::fclose(f);
  }
  gameprocess::captureStdout();
  plat::onEnd(report);
  plat::setMessageBoxHandler([](const std::string& text, bool) {
    std::fprintf(stderr, "message box: %s\n", text.c_str());
  });
  setStartStepObserver([](const std::string& name) { phase = name; });
  modal::frameHook = onFrame;
  return gameprocess::runStart(GAME_BUILD_DIR);
}

TEST(NewGameFlow, ChosenScenarioBecomesTheFarmAndItsPonies) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // singielka.tsc: four pony blocks, one of them the player's.
  EXPECT_EXIT(std::exit(runNewGame(true)), ::testing::ExitedWithCode(0),
              "flow: file=singielka.tsc size=1 lists=1 ponies=1 va=1 date=1/1/1 cel=-1 goal=0 "
              "song=sfx/ponys-song6.ogg owner=FARMA drag=45 right=100 mapSurround=1 mapMoved=1 "
              "mapClosed=1 sold=1 stopped=1 "
              "path=1 aktywne=4 ile1=1 missing=0\n");
}

TEST(NewGameFlow, FirstGameIsTheTutorial) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The tutorial's tips open on their own timer; a tip that opens while Right is held lets
  // go of the key, so the held-key scroll is checked exactly by the test above.
  EXPECT_EXIT(std::exit(runNewGame(false)), ::testing::ExitedWithCode(0),
              "flow: file=tutorialscenario.tsc size=1 lists=1 ponies=1 va=1 date=1/1/1 cel=-1 "
              "goal=4 song=sfx/ponys-song6.ogg owner=FARMA drag=45 right=[1-9][0-9]* "
              "mapSurround=1 mapMoved=1 mapClosed=1 "
              "stopped=1 path=1 aktywne=2 ile1=1 missing=0\n");
}

}  // namespace

}  // namespace new_game_flow_gltest

// A player names a profile at the first start, plays a new game, saves it from the game menu,
// and at the next start is resumed, chooses the profile in the chooser and plays on. Two runs
// of the whole game in one home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "farm/farma.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "profiles/profile_manager.h"
#include "shell/game_menu.h"
#include "shell/main_menu.h"
#include "shell/scenariusze.h"
#include "shell/tutorial.h"
#include "shell/user_folders.h"
#include "support/game_process.h"
#include "support/profile_flow.h"
#include "support/temp_dir.h"

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;
using profileflow::holds;
using profileflow::note;
using profileflow::read;
using profileflow::run;
using profileflow::saveOf;

// ---- first start -----------------------------------------------------------------

void firstStart() {
  profileflow::countFrame();
  if (run.stage > 0) gameprocess::stepClock(run.stage == 2 ? 100 : 17);
  if (gameprocess::leaveCreator()) return;
  // A tip over the farm: Enter closes it, and the flow goes on.
  if (tutorial && tutorial->fade > 0) {
    if (run.frames % 10 == 0) tap(13);
    return;
  }
  switch (run.stage) {
    case 0: {
      const std::string prof = saveOf("Ann.prof");
      const std::string index = read(myDocsFolder + "/profiles/profile.tsc");
      note(std::string("new=") + (holds(prof, "rodzaj=\"niePelny\"") ? "1" : "0"));
      note(std::string("index=") + (holds(index, "profil1=\"Ann.prof\",\"Ann\"") ? "1" : "0"));
      note("welcome=" + profileName());
      gameprocess::useSteppedClock();
      run.stage = 1;
      break;
    }
    case 1:
      if (gameprocess::newGameStep()) {
        if (farma && farma->wPetli == 1) run.stage = 2;
      }
      break;
    case 2:
      // A minute of game on the farm.
      gameprocess::stepClock(100);
      if (++run.wait == 600) run.stage = 3;
      break;
    case 3:
      if (profileflow::saveFromFarmStep()) {
        note(std::string("saved=") +
             (holds(saveOf("Ann.prof"), "miejsce=\"FARMA\"") ? "FARMA" : "?"));
        run.stage = 6;
      }
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

// ---- second start ----------------------------------------------------------------

void secondStart() {
  profileflow::countFrame();
  if (gameprocess::leaveCreator()) return;
  if (tutorial && tutorial->fade > 0) {
    if (run.frames % 10 == 0) tap(13);
    return;
  }
  switch (run.stage) {
    case 0:
      note(std::string("resumed=") +
           (run.printed("/profiles/Ann.prof") && run.printed("ZWROT : FARMA") ? "1" : "0"));
      press(400, 349);  // profiles
      run.stage = 1;
      break;
    case 1:
      release();
      run.stage = 2;
      break;
    case 2:
      if (profileManager && profileManager->fade >= 1) {
        note("chosen=" + std::to_string(profileManager->wybrany));
        press(400, 130);  // Ann's row
        run.stage = 3;
      }
      break;
    case 3:
      release();
      run.stage = 4;
      break;
    case 4:
      // The frame after a click takes no press: one frame with the button up.
      run.stage = 5;
      break;
    case 5:
      press(335, 401);  // choose
      run.stage = 50;
      break;
    case 50:
      release();
      run.stage = 6;
      break;
    case 6:
      // Back in the menu once the chosen profile has been loaded.
      if (profileManager && profileManager->fade == 0 && run.count("ZWROT : FARMA") == 2) {
        note(std::string("loaded=") + (profileManager->fade2 == 0 ? "1" : "0"));
        press(400, 243);  // play
        run.stage = 7;
      }
      break;
    case 7:
      release();
      run.stage = 8;
      break;
    case 8:
      // Until the ponies are saved, Play finds no pony and starts a new game.
      if (farma && farma->wPetli == 1) {
        note("farm=1");
        run.stage = 9;
      } else if (scenariusze && scenariusze->fade >= 1) {
        press(200, 150);  // the first scenario
        run.stage = 20;
      }
      break;
    case 20:
      release();
      run.stage = 23;
      break;
    case 23:
      run.stage = 21;
      break;
    case 21:
      press(692, 471);  // OK
      run.stage = 22;
      break;
    case 22:
      release();
      run.stage = 8;
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

TEST(ProfileFlow, APlayerNamesAProfileSavesAndIsResumed) {
  profileflow::expectTwoStarts(firstStart, "new=1 index=1 welcome=Ann saved=FARMA", secondStart,
                               "resumed=1 chosen=1 loaded=1 farm=1");
}

}  // namespace

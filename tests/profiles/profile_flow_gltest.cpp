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
#include "support/temp_dir.h"
#include "support/two_starts.h"

namespace profile_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

const char* const kHomeVar = "SLT_PROFILE_FLOW_HOME";

std::string read(const std::string& path) {
  return plat::fileType(path) == plat::kFile ? testutil::readFile(path) : std::string();
}
bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
std::string saveOf(const char* file) { return read(myDocsFolder + "/profiles/" + file); }

gameprocess::FlowLog run;

void note(const std::string& what) { run.note(what); }

// ---- first start -----------------------------------------------------------------

void firstStart() {
  if (++run.frames > 20000) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", run.stage);
    std::_Exit(9);
  }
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
        if (farma && farma->wPetli == 1) {
          // The farm's hour passes under the flow: no window the new game drew for it (the
          // month's illness, a contest, a quest or an event) takes the Escape meant for the
          // game menu.
          gameprocess::holdQuestsAndEvents();
          gameprocess::clearCalendar();
          run.stage = 2;
        }
      }
      break;
    case 2:
      // A minute of game on the farm.
      gameprocess::stepClock(100);
      if (++run.wait == 600) {
        tap(27);
        run.stage = 3;
      }
      break;
    case 3:
      if (gameMenu && gameMenu->fade >= 1) {
        press(400, 297);
        run.stage = 4;
      }
      break;
    case 4:
      release();
      run.stage = 5;
      break;
    case 5: {
      const std::string prof = saveOf("Ann.prof");
      if (holds(prof, "rodzaj=\"pelny\"") && farma && farma->wPetli == 1) {
        note(std::string("saved=") + (holds(prof, "miejsce=\"FARMA\"") ? "FARMA" : "?"));
        run.stage = 6;
      }
      break;
    }
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

// ---- second start ----------------------------------------------------------------

void secondStart() {
  if (++run.frames > 20000) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", run.stage);
    std::_Exit(9);
  }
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

int runGame(void (*frame)()) { return gameprocess::runInSharedHome(kHomeVar, "Ann", run, frame); }

TEST(ProfileFlow, APlayerNamesAProfileSavesAndIsResumed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  gameprocess::SharedHome home(kHomeVar);
  EXPECT_EXIT(std::exit(runGame(firstStart)), ::testing::ExitedWithCode(0),
              "flow: new=1 index=1 welcome=Ann saved=FARMA boxes=0 leaks=0\n");
  EXPECT_EXIT(std::exit(runGame(secondStart)), ::testing::ExitedWithCode(0),
              "flow: resumed=1 chosen=1 loaded=1 farm=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace profile_flow_gltest

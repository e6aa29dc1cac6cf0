/*
 * Drives a whole-game flow frame by frame and checks two starts that share one home.
 * expectTwoStarts runs each start in a death-test child, where runGame passes the frame callback
 * and the log `run` on to the game. The callback can count frames, add notes and step through a
 * save. `run` and the save's step live as long as the process, so each start begins with fresh
 * ones.
 */
#include "support/profile_flow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "farm/farma.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "shell/game_menu.h"
#include "shell/user_folders.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace profileflow {

namespace {

const char* const kHomeVar = "SLT_PROFILE_FLOW_HOME";

}  // namespace

Run run;

void countFrame() {
  // The 20000th frame still passes and the next one ends the process; _Exit skips the exit
  // handlers, and status 9 fails the expected 0.
  if (++run.frames > 20000) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", run.stage);
    std::_Exit(9);
  }
}

void note(const std::string& what) { run.note(what); }

std::string read(const std::string& path) {
  return plat::fileType(path) == plat::kFile ? testutil::readFile(path) : std::string();
}

bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string saveOf(const char* file) { return read(myDocsFolder + "/profiles/" + file); }

bool saveFromFarmStep() {
  static int step = 0;
  switch (step) {
    case 0:
      gameprocess::tap(27);
      step = 1;
      break;
    case 1:
      if (gameMenu && gameMenu->fade >= 1) {
        gameprocess::press(400, 297);
        step = 2;
      }
      break;
    case 2:
      gameprocess::release();
      step = 3;
      break;
    default:
      // Asked again each frame until the save is on disk; the file name goes with the profile name
      // "Ann" that runGame gives.
      return holds(saveOf("Ann.prof"), "rodzaj=\"pelny\"") && farma && farma->wPetli == 1;
  }
  return false;
}

void expectTwoStarts(void (*first)(), const std::string& firstReport, void (*second)(),
                     const std::string& secondReport, void (*setUp)()) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testutil::TempDir home;
  // A death test's child runs the test body again: it keeps the home its parent made, so
  // the second start finds what the first saved.
  const char* parentHome = std::getenv(kHomeVar);
  setenv(kHomeVar, parentHome ? parentHome : home.path().c_str(), 1);
  const auto start = [setUp](void (*frame)()) {
    if (setUp) setUp();
    return runGame(frame);
  };
  // The report is matched as a regular expression against the child's standard error.
  EXPECT_EXIT(std::exit(start(first)), ::testing::ExitedWithCode(0),
              "flow: " + firstReport + " boxes=0 leaks=0\n");
  EXPECT_EXIT(std::exit(start(second)), ::testing::ExitedWithCode(0),
              "flow: " + secondReport + " boxes=0 leaks=0\n");
  unsetenv(kHomeVar);
}

int runGame(void (*frame)()) { return gameprocess::runInSharedHome(kHomeVar, "Ann", run, frame); }

}  // namespace profileflow

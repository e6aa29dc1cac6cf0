// The whole start-up on the starter data, as a player meets it on a fresh machine: the
// load screen, the splash, the main menu, and quitting from the menu. Each flow runs in
// a fresh process of its own (the start routine runs once per process) with input
// injected frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "farm/catalogues/catalogue_lists.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "shell/load_screen.h"
#include "shell/main_menu.h"
#include "shell/start.h"
#include "support/game_process.h"

namespace startup_flow_gltest {

namespace {

const std::vector<std::string> kStartOrder = {
    "createClassLevelState",
    "createSharedObjects",
    "setupFoldersSettingsAndLanguage",
    "createFirstScreenObjects",
    "createRemainingScreenObjects",
    "seedRandom",
    "setAppTitle",
    "grafika",
    "loadScreen.start",
    "InitMaxModStream",
    "loadScreen.dodaj",
    "globalSnd.Load",
    "wgrajTytulowaMuzyczke",
    "loadFonts",
    "loadScreen.dodaj",
    "setupAll",
    "pasek.loadGfx",
    "Use2D",
    "debugMarker",
    "profileManager.check",
    "mainMenu.start",
    "showPointer",
};

// The catalogue files the element loader and then the shop read, in their order.
const std::vector<std::string> kCatalogues = [] {
  auto all = kCataloguePaths;
  all.push_back("dane/lang/eng/artykuly.tsc");
  return all;
}();
// Standard output of the child goes to this file, read back by the report.
std::string stdoutFile;

// "ok" when the catalogue paths among the printed lines are exactly those, in order, and
// no line while they are read reports a missing key, a cut size or a missing picture;
// else what differs.
std::string cataloguesSeen() {
  std::fflush(stdout);
  std::FILE* f = std::fopen(stdoutFile.c_str(), "r");
  if (!f) return "unread";
  std::vector<std::string> seen;
  std::string bad;
  bool reading = false;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, f)) {
    std::string line(buf);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    const bool path = line.size() > 4 && line.compare(line.size() - 4, 4, ".tsc") == 0;
    if (path) {
      reading = std::find(kCatalogues.begin(), kCatalogues.end(), line) != kCatalogues.end();
      if (reading) seen.push_back(line);
    } else if (reading && (line.find("does not exist") != std::string::npos ||
                           line.find("cut to") != std::string::npos ||
                           line.find("No picture") != std::string::npos)) {
      bad += "[" + line + "]";
    }
  }
  std::fclose(f);
  if (!bad.empty()) return bad;
  if (seen == kCatalogues) return "ok";
  std::string order;
  for (const auto& l : seen) order += l + ",";
  return order.empty() ? "none" : order;
}

// What the child saw, written to standard error when the process ends.
struct Seen {
  std::vector<std::string> steps;
  std::string phase;
  int litAfterSetup = -1;
  int nrAfterSetup = -1;
  int hiddenAfterSetup = -1;
  int splashFrames = 0;
  int menuFrames = 0;
  float menuFirstFade = -1;
  int hiddenInMenu = -1;
  int fullScreenInMenu = -1;
  int frames = 0;
  int messageBoxes = 0;
  int loadImages = 0;
};
Seen seen;

void tap(int key) {
  plat::test::keyEvent(key, true);
  plat::test::keyEvent(key, false);
}

// Segments of the load screen's bar that show the lit image (green) in the frame.
int litSegmentsOnScreen() {
  int lit = 0;
  for (int i = 1; i <= TLoadScreen::kSegments; ++i) {
    auto pm = plat::grabPixmap(TLoadScreen::segmentX(i) + 10, TLoadScreen::kSegmentY + 10, 1, 1);
    if (!pm) return -1;
    const std::uint8_t* p = pm->pixels();
    if (p[1] - p[0] > 60) ++lit;
  }
  return lit;
}

void onStep(const std::string& name) {
  seen.steps.push_back(name);
  seen.phase = name;
  if (name == "pasek.loadGfx") {
    // setupAll has just returned: the load screen's last frame is still the picture.
    seen.litAfterSetup = litSegmentsOnScreen();
    seen.nrAfterSetup = loadScreen ? loadScreen->nr : -1;
    seen.loadImages = loadScreen && loadScreen->img && loadScreen->on && loadScreen->off;
    seen.hiddenAfterSetup = plat::pointerVisible() ? 0 : 1;
  }
  // An unchanged menu frame is not presented again and, unpaced, costs next to nothing:
  // the menu's fade would then wait on the real clock for thousands of frames.
  if (name == "mainMenu.start") gameprocess::useSteppedClock();
}

// Space skips the splash on its third frame; Escape leaves the menu on its fifth.
void onFrame() {
  if (++seen.frames > 5000) {
    std::fprintf(stderr, "flow: stuck in %s\n", seen.phase.c_str());
    std::_Exit(9);
  }
  if (seen.phase == "profileManager.check") {
    if (++seen.splashFrames == 3) tap(32);
  } else if (seen.phase == "mainMenu.start") {
    ++seen.menuFrames;
    gameprocess::stepClock(16);
    if (seen.menuFrames == 1) {
      seen.menuFirstFade = mainMenu->fade;
      seen.hiddenInMenu = plat::pointerVisible() ? 0 : 1;
      seen.fullScreenInMenu = plat::fullScreen() ? 1 : 0;
    }
    // Escape, then Escape again to the save question.
    if (seen.menuFrames % 5 == 0) tap(27);
  }
}

// Runs after every other end-of-program callback (the first registered runs last), while
// the graphics libraries are still loaded, so that the leak check can name them.
void report() {
  const int shownAtEnd = plat::pointerVisible() ? 1 : 0;  // before the check closes the window
  const int leaks = gameprocess::leakCheck();
  std::string order = seen.steps == kStartOrder ? "ok" : "";
  if (order.empty())
    for (const std::string& s : seen.steps) order += s + ",";
  std::fprintf(
      stderr,
      "flow: order=%s images=%d lit=%d nr=%d hiddenAfterSetup=%d splash=%d menu=%d fade=%.2f "
      "hiddenInMenu=%d full=%d debug=%d shownAtEnd=%d boxes=%d leaks=%d title=%s catalogues=%s\n",
      order.c_str(), seen.loadImages, seen.litAfterSetup, seen.nrAfterSetup, seen.hiddenAfterSetup,
      seen.splashFrames > 0 ? 1 : 0, seen.menuFrames > 0 ? 1 : 0, seen.menuFirstFade,
      seen.hiddenInMenu, seen.fullScreenInMenu, debugOptions, shownAtEnd,
      seen.messageBoxes, leaks, plat::appTitle().c_str(), cataloguesSeen().c_str());
  std::fflush(stderr);
  gameprocess::finish(leaks);
}

std::string gameFolder = GAME_BUILD_DIR;

// `prepare` gets the per-user folder before anything of the game runs.
int runStartUp(void (*prepare)(const std::string& userFolder)) {
  const std::string user = plat::userDataRoot() + "/Saddlebrook-Lustrine";
  if (prepare) prepare(user);
  plat::createDirs(plat::userDataRoot());
  stdoutFile = plat::userDataRoot() + "/stdout.txt";
  if (!std::freopen(stdoutFile.c_str(), "w", stdout)) stdoutFile.clear();
  plat::onEnd(report);
  plat::setMessageBoxHandler([](const std::string& text, bool) {
    ++seen.messageBoxes;
    std::fprintf(stderr, "message box: %s\n", text.c_str());
  });
  setStartStepObserver(onStep);
  modal::frameHook = onFrame;
  // The start routine runs in the game's folder, where the executable would stand.
  return gameprocess::runStart(gameFolder);
}

TEST(StartupFlow, StartReachesTheMenuAndQuitsWithThePointerShown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    void (*prepare)(const std::string& userFolder);
    const char* expected;
  } cases[] = {
      // A fresh machine: no settings (full screen by default), no profile: the splash,
      // then the menu at once without fading in.
      {"fresh", nullptr,
       "flow: order=ok images=1 lit=20 nr=20 hiddenAfterSetup=1 splash=1 menu=1 fade=0.00 "
       "hiddenInMenu=1 full=1 debug=0 shownAtEnd=1 boxes=0 leaks=0 "
       "title=Saddlebrook Lustrine demo catalogues=ok\n"},
      // Window mode chosen, and the developer marker as a folder.
      {"windowed, developer",
       [](const std::string& user) {
         plat::createDirs(user + "/data");
         plat::createDirs(user + "/grid.txt");
         std::FILE* f = std::fopen((user + "/data/opcje.tsc").c_str(), "w");
         std::fputs("opcje{\n\thints=0\n\tdzwiek=5\n\tmuzyka=5\n\twindowed=0\n}\n", f);
         std::fclose(f);
       },
       "flow: order=ok images=1 lit=20 nr=20 hiddenAfterSetup=1 splash=1 menu=1 fade=0.00 "
       "hiddenInMenu=1 full=0 debug=1 shownAtEnd=1 boxes=0 leaks=0 "
       "title=Saddlebrook Lustrine demo catalogues=ok\n"},
  };
  for (const Case& c : cases) {
    // Quitting from the menu ends the process with status 0.
    EXPECT_EXIT(std::exit(runStartUp(c.prepare)), ::testing::ExitedWithCode(0), c.expected)
        << c.name;
  }
}

// A folder without the game's texts: the start-up goes as far as loading them, then ends
// with the error as a line on standard error and in a message box, and status 255; the
// end-of-program callbacks run.
TEST(StartupFlow, MissingTextsEndTheProgramWithTheirMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        gameFolder = plat::userDataRoot() + "/empty-game";
        plat::createDirs(gameFolder);
        std::exit(runStartUp(nullptr));
      },
      ::testing::ExitedWithCode(255),
      "Error reading from stream: dane/lang/eng/teksty.tsc\n"
      "message box: Error reading from stream: dane/lang/eng/teksty.tsc\n(.|\n)*"
      "flow: order=createClassLevelState,(.*,)?loadFonts,loadScreen.dodaj,setupAll, images=0 "
      "lit=-1 nr=-1 .* shownAtEnd=1 boxes=[0-9]+ leaks=0 ");
}

}  // namespace

}  // namespace startup_flow_gltest

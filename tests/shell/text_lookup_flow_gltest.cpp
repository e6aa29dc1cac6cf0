// No screen looks up a text the starter data lacks, frame after frame: the pony creator and
// a tip over it, the farm, and a tip window over each scene it can stand on, each held for
// 300 frames of a new game while the lines "The key ... does not exist" are counted. Runs
// in a process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "farm/farma.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/start.h"
#include "shell/tutorial.h"
#include "support/game_process.h"

namespace text_lookup_flow_gltest {

namespace {

constexpr int kFrames = 300;
using plat::keys::kEnter;

std::string phase;
int frames = 0;
int missing = 0;
std::string counts;
// A screen being held: its name, the missing lines when it began and its frames so far.
std::string held;
int heldFrom = 0;
int heldFrames = 0;
bool creatorDone = false;
bool farmDone = false;
// The scenes a tip window can stand on while the farm runs, in turn.
const std::vector<std::string> kScenes = {"FARMA",      "JEDZENIE", "BUDOWANIE",
                                          "STATYSTYKI", "MAGAZYN",  "SEN"};
std::size_t scene = 0;

void begin(const std::string& name) {
  held = name;
  heldFrom = missing;
  heldFrames = 0;
}

// One frame of the held screen; true once it has had its frames (and is noted).
bool hold() {
  if (++heldFrames < kFrames) return false;
  counts += " " + held + "=" + std::to_string(missing - heldFrom);
  held.clear();
  return true;
}

// A tip over `place`, opened from inside a frame: its frames come back here, held and
// then closed with Enter.
void tipOver(const std::string& name, const std::string& place) {
  begin(name);
  if (tutorial) tutorial->start(3, place, nullptr, 0);
}

void onFrame() {
  if (++frames > 20000) {
    std::fprintf(stderr, "flow: stuck after%s\n", counts.c_str());
    std::_Exit(9);
  }
  if (phase != "mainMenu.start") {
    if (phase == "profileManager.check" && frames % 3 == 0) gameprocess::tap(32);
    return;
  }
  gameprocess::stepClock(16);
  if (gameprocess::tipOpen()) {
    if (!held.empty() && hold()) gameprocess::tap(kEnter);
    return;
  }
  if (tworzenie && tworzenie->camera) {
    if (!creatorDone) {
      if (held.empty()) begin("creator");
      if (!hold()) return;
      tipOver("creatorTip", "GARDEROBA");
      creatorDone = true;
      return;
    }
    gameprocess::leaveCreator();
    return;
  }
  if (scene == kScenes.size()) {
    gameprocess::quitFromFarmStep();
    return;
  }
  if (!gameprocess::newGameStep()) return;
  if (!(farma && farma->wPetli == 1 && farma->fade == 0)) return;
  if (!farmDone) {
    if (held.empty()) begin("farm");
    if (hold()) farmDone = true;
    return;
  }
  const std::string place = kScenes[scene++];
  tipOver(place, place);
}

void report() {
  std::fprintf(stderr, "flow:%s\n", counts.c_str());
  std::fflush(stderr);
  gameprocess::finish(gameprocess::leakCheck());
}

int run() {
  gameprocess::markTutorialPlayed();
  plat::setPrintSink([](const std::string& line) {
    if (line.find("does not exist") != std::string::npos) ++missing;
  });
  plat::onEnd(report);
  plat::setMessageBoxHandler([](const std::string& text, bool) {
    std::fprintf(stderr, "message box: %s\n", text.c_str());
  });
  setStartStepObserver([](const std::string& name) {
    phase = name;
    if (name == "mainMenu.start") gameprocess::useSteppedClock();
  });
  modal::frameHook = onFrame;
  return gameprocess::runStart(GAME_BUILD_DIR);
}

TEST(TextLookupFlow, NoScreenLooksUpAMissingTextEveryFrame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(run()), ::testing::ExitedWithCode(0),
              "flow: creator=0 creatorTip=0 farm=0 FARMA=0 JEDZENIE=0 BUDOWANIE=0 "
              "STATYSTYKI=0 MAGAZYN=0 SEN=0\n");
}

}  // namespace

}  // namespace text_lookup_flow_gltest

// A key struck on one screen does not act on the next: the Return that goes with the click
// leaving the pony creator is never read there, and must not answer the save question the
// main menu asks when the player quits later; an Escape struck in the creator must not reach
// the main menu that opened it. Each flow runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "farm/farma.h"
#include "platform/random.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/save_question.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace screen_keys_flow_gltest {

namespace {

int frames = 0;
int stage = 0;
int questionFrames = 0;
int answer = -2;

void onFrame() {
  if (++frames > 6000) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", stage);
    std::_Exit(9);
  }
  if (stage > 0) gameprocess::stepClock(17);
  if (TOknoTakNie* question = TOknoTakNie::otwarte) {
    // Nothing is struck on the question's first frames; then Escape, its "no".
    if (++questionFrames == 3) gameprocess::tap(27);
    answer = question->odpowiedz.answer;
    return;
  }
  // A tip over the farm is closed by its own key.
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
      // The creator's exit: its last frame strikes Return as well.
      if (gameprocess::leaveCreator()) break;
      if (gameprocess::newGameStep() && farma && farma->wPetli == 1 && farma->fade == 0) {
        gameprocess::holdQuestsAndEvents();
        plat::seedRandom(53);
        gameprocess::clearCalendar();
        stage = 2;
      }
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

TEST(ScreenKeysFlow, TheCreatorsLastKeyDoesNotAnswerTheMainMenusSaveQuestion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    gameprocess::markTutorialPlayed();
    return gameprocess::runFlow(GAME_BUILD_DIR, onFrame, [] {
      return "asked=" + std::to_string(questionFrames >= 3) + " answer=" + std::to_string(answer);
    });
  };
  EXPECT_EXIT(std::exit(run()), ::testing::ExitedWithCode(0),
              "flow: asked=1 answer=0 boxes=0 leaks=0\n");
}

// Escape does nothing in the creator. The creator runs inside a frame of the main menu, whose
// frame goes on to read Escape once the creator is left: the new game must come up on the
// farm, not behind the quit question.
namespace escape_in_creator {

int frames = 0;
int stage = 0;
int creatorFrames = 0;
int questionFrames = 0;
bool askedFirst = false;
bool farm = false;

void onFrame() {
  if (++frames > 6000) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", stage);
    std::_Exit(9);
  }
  if (stage > 0) gameprocess::stepClock(17);
  if (TOknoTakNie::otwarte) {
    askedFirst = askedFirst || !farm;
    if (++questionFrames == 3) gameprocess::tap(27);
    return;
  }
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
      if (tworzenie && tworzenie->camera) {
        // Escape on the creator's third frame; Done from its sixth.
        if (++creatorFrames == 3) gameprocess::tap(27);
        if (creatorFrames >= 6) gameprocess::leaveCreator();
        break;
      }
      if (gameprocess::newGameStep() && farma && farma->wPetli == 1 && farma->fade == 0) {
        farm = true;
        gameprocess::holdQuestsAndEvents();
        plat::seedRandom(53);
        gameprocess::clearCalendar();
        stage = 2;
      }
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

}  // namespace escape_in_creator

TEST(ScreenKeysFlow, EscapeInTheCreatorThenDoneLeadsToTheFarmNotTheQuitQuestion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    gameprocess::markTutorialPlayed();
    return gameprocess::runFlow(GAME_BUILD_DIR, escape_in_creator::onFrame, [] {
      return "escaped=" + std::to_string(escape_in_creator::creatorFrames >= 6) +
             " farm=" + std::to_string(escape_in_creator::farm) +
             " askedFirst=" + std::to_string(escape_in_creator::askedFirst);
    });
  };
  EXPECT_EXIT(std::exit(run()), ::testing::ExitedWithCode(0),
              "flow: escaped=1 farm=1 askedFirst=0 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace screen_keys_flow_gltest

// A key struck on one screen does not act on the next: the Return that goes with the click
// leaving the pony creator is never read there, and must not answer the save question the
// main menu asks when the player quits later. Runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "farm/farma.h"
#include "platform/random.h"
#include "shell/save_question.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "world/world_time.h"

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
        WorldTime->choroba = -1;
        for (auto& d : WorldTime->dzien)
          if (d) d->rodzajKonkursu = 0;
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

}  // namespace

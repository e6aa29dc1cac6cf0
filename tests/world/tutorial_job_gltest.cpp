// The tutorial's job lesson on the starter data: a new tutorial game, brought to the step
// that sends the player to the newspaper, offers in its first slot (the one the job arrow
// points at) a job the tutorial pony can take, whatever the paper drew for the others.
// Runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "farm/farma.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/text/teksty.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "world/gazeta.h"
#include "world/world_time.h"
#include "world/zatrudnij.h"

namespace tutorial_job_gltest {

namespace {

constexpr int kGames = 12;

std::string playGames() {
  const std::string ok = GetTSCStringKey(Teksty, "teksty::oferty", "ok", 0);
  int fits = 0;
  std::string refused;
  for (int seed = 1; seed <= kGames; ++seed) {
    plat::seedRandom(seed);
    mainMenu->startNewGame("tutorialscenario.tsc", nullptr);
    WorldTime->lekcja = 2;
    WorldTime->krokTutoriala = 9;
    farma->kucyk = nullptr;
    // Opening the paper at this step selects the tutorial pony.
    gazeta->startTutorial();
    zatrudnijKucyka->setup();
    zatrudnijKucyka->miejsce = "FARMA";
    zatrudnijKucyka->getReady(1);
    if (farma->kucyk == WorldTime->kucykTutoriala() && zatrudnijKucyka->moznaZatrudnic == 1 &&
        zatrudnijKucyka->tekst == ok)
      ++fits;
    else
      refused += " [" + std::to_string(gazeta->drzewo[0]) + "/" +
                 std::to_string(gazeta->stopien[0]) + ": " + zatrudnijKucyka->tekst + "]";
  }
  farma->kucyk = nullptr;
  return "firstOfferFits=" + std::to_string(fits) + "/" + std::to_string(kGames) + refused;
}

TEST(TutorialJob, TheOfferUnderTheJobArrowIsOneTheTutorialPonyCanTake) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playGames, nullptr)),
              ::testing::ExitedWithCode(0), "flow: firstOfferFits=12/12 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace tutorial_job_gltest

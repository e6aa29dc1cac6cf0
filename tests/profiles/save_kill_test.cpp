// A process killed while it saves leaves the save and the profile index whole: each holds
// the text of the last save made before the kill or of the one being made, byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/clock.h"
#include "profile_fixture.h"
#include "support/temp_dir.h"

namespace {

using profiletest::ProfileTest;

class SaveKillTest : public ProfileTest {
 protected:
  // A save of some size whose keys say which of two games it holds.
  void bigSaves() {
    saveSteps().zapiszFarme = [this](SaveState& s) {
      s.out.group("Profile", "Farma");
      for (int i = 0; i < 3000; ++i)
        s.out.number("Profile::Farma", "k" + std::to_string(i), static_cast<float>(game * i));
    };
  }
  int game = 1;
};

TEST_F(SaveKillTest, AKilledSaveLeavesTheOldOrTheNewFilesWhole) {
  bigSaves();
  TProfile p;
  p.fileName = "Ann.prof";
  p.miejsceStartu = "FARMA";
  std::string saves[2], indexes[2];
  for (int g = 0; g < 2; ++g) {
    game = g + 1;
    ASSERT_EQ(p.SaveProfile("pelny", ""), 0);
    saves[g] = testutil::readFile(saveFile("Ann.prof"));
    TProfileManager::listaProfili = {profile("Ann", "Ann.prof")};
    manager->wybrany = g;
    ASSERT_EQ(manager->saveProfiles(), 0);
    indexes[g] = testutil::readFile(TProfileManager::indexPath());
  }
  ASSERT_NE(saves[0], saves[1]);
  ASSERT_NE(indexes[0], indexes[1]);

  std::mt19937 rng(20);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const int until = plat::millis() + 10000;
      for (int n = 0; plat::millis() < until; ++n) {
        game = n % 2 + 1;
        p.SaveProfile("pelny", "");
        manager->wybrany = n % 2;
        manager->saveProfiles();
      }
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 30000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string save = testutil::readFile(saveFile("Ann.prof"));
    const std::string index = testutil::readFile(TProfileManager::indexPath());
    EXPECT_TRUE(save == saves[0] || save == saves[1]) << save.size() << " bytes";
    EXPECT_TRUE(index == indexes[0] || index == indexes[1]) << index;
  }
}

}  // namespace

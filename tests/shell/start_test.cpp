// The start routine's run-once rule and its developer marker.
#include "shell/start.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/random.h"
#include "shell/user_folders.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace start_test {

namespace {

// Exit status of `body` run in a forked child (the routine runs once per process).
int inChild(const std::function<int()>& body) { return testutil::runInChild(body).status; }

TEST(StartTest, ACallWhileItRunsReturnsAtOnce) {
  // From inside the first step: the nested call must return 0 without running a step.
  const int status = inChild([] {
    int steps = 0;
    setStartStepObserver([&steps](const std::string& name) {
      ++steps;
      if (steps > 1) _exit(20);
      if (name != "createClassLevelState") _exit(21);
      if (start() != 0) _exit(22);
      _exit(steps == 1 ? 0 : 23);
    });
    start();
    return 24;
  });
  EXPECT_EQ(status, 0);
}

// The seeding row seeds from the millisecond clock: runs at different moments draw
// different numbers, runs at the same moment the same ones.
TEST(StartTest, SeedComesFromTheClock) {
  auto draws = [](int now) {
    plat::setClockSource([now] { return now; });
    for (const StartupStep& s : startSteps())
      if (std::string(s.name) == "seedRandom") s.run();
    plat::setClockSource(nullptr);
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(plat::randInt(0, 1000000));
    return out;
  };
  const std::uint64_t state = plat::randState();
  EXPECT_EQ(draws(5000), draws(5000));
  EXPECT_NE(draws(5000), draws(5001));
  plat::setRandState(state);
}

TEST(StartTest, DeveloperMarkerIsAFileOrAFolder) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    int expected;
  } cases[] = {
      {"nothing", [](const std::string&) {}, 0},
      {"file", [](const std::string& p) { testutil::writeFile(p, ""); }, 1},
      {"folder", [](const std::string& p) { plat::createDir(p); }, 1},
      {"other name", [](const std::string& p) { testutil::writeFile(p + ".bak", "x"); }, 0},
  };
  const std::string old_folder = myDocsFolder;
  for (const Case& c : cases) {
    testutil::TempDir dir;
    myDocsFolder = dir.path();
    debugOptions = 0;
    c.make(dir.file("grid.txt"));
    EXPECT_EQ(gridMarkerPath(), dir.file("grid.txt"));
    checkDeveloperMarker();
    EXPECT_EQ(debugOptions, c.expected) << c.name;
  }
  debugOptions = 0;
  myDocsFolder = old_folder;
}

}  // namespace

}  // namespace start_test

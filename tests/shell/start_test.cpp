// The start routine's run-once rule and its developer marker.
#include "shell/start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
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

// Every entry below `folder`: a folder as such, a file as its bytes and the time of its
// last change.
std::map<std::string, std::string> everyEntry(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    struct stat st;
    if (lstat(e.path().c_str(), &st) != 0) continue;
    entries[e.path().string().substr(folder.size())] =
        S_ISDIR(st.st_mode)
            ? "folder"
            : testutil::readFile(e.path()) + " @" + std::to_string(st.st_mtim.tv_sec) + "." +
                  std::to_string(st.st_mtim.tv_nsec);
  }
  return entries;
}

// A second start while a game runs on the same per-user folder says so and ends before it
// reads or writes anything there, even a save the running game is in the middle of. Once
// the first game is gone (killed: no stale lock) the next start takes the folder and
// clears what the killed game's save left.
TEST(StartTest, SecondStartWhileAGameRunsSaysSoAndTouchesNoFile) {
  testutil::TempDir root;
  const std::string folder = root.path() + "/Saddlebrook-Lustrine";
  const std::string settings = "opcje{\n\thints=1\n\tdzwiek=3\n\tmuzyka=4\n\twindowed=0\n}\n";
  testutil::writeFile(folder + "/data/opcje.tsc", settings);
  testutil::writeFile(folder + "/profiles/profile.tsc", "profile{\n\tilosc=1\n}\n");
  testutil::writeFile(folder + "/profiles/Anna.prof", "Profile{\n\tnazwa=\"Anna\"\n}\n");
  auto atHome = [&root] { setenv("XDG_DATA_HOME", root.path().c_str(), 1); };

  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  std::fflush(nullptr);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    close(ready[0]);
    close(go[1]);
    atHome();
    GetDataFolders();
    (void)!write(ready[1], "y", 1);
    char c;
    (void)!read(go[0], &c, 1);  // runs until killed
    _exit(0);
  }
  close(ready[1]);
  close(go[0]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  // The running game's save in progress.
  testutil::writeFile(folder + "/profiles/Anna.prof.tmp-Ab12Cd", "Profile{\n\tnaz");
  const auto before = everyEntry(folder);
  ASSERT_EQ(before.count("/running.lock"), 1u);

  const testutil::ChildResult second = testutil::runInChild([&] {
    atHome();
    plat::setMessageBoxHandler([](const std::string& text, bool) { plat::print("box: " + text); });
    bool foldersDone = false;
    setStartStepObserver([&foldersDone](const std::string& name) {
      if (foldersDone) _exit(30);  // the start went on past the folders
      foldersDone = name == "setupFoldersSettingsAndLanguage";
    });
    return plat::run(start);
  });
  EXPECT_EQ(second.status, 0) << second.out << second.err;
  EXPECT_NE(second.out.find(std::string("box: ") + kAlreadyRunningText + "\n"), std::string::npos)
      << second.out;
  EXPECT_EQ(everyEntry(folder), before);

  kill(first, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  close(go[1]);
  const testutil::ChildResult third = testutil::runInChild([&] {
    atHome();
    GetDataFolders();
    return 0;
  });
  EXPECT_EQ(third.status, 0);
  EXPECT_EQ(third.out, "");
  auto after = before;
  after.erase("/profiles/Anna.prof.tmp-Ab12Cd");
  EXPECT_EQ(everyEntry(folder), after);
}

}  // namespace

}  // namespace start_test

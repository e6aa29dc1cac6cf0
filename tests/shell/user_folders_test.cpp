// Per-user folders and the settings file at start-up, with the data root pointed at a
// fresh temporary folder for each test.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "foundation/xml/options.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "shell/user_folders.h"
#include "shell/ustawienia.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace {

class UserFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_DATA_HOME");
    oldRoot = old ? old : "";
    // Two missing parents above the per-user folder.
    root = tmp.path() + "/missing/share";
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    folder = root + "/Saddlebrook-Lustrine";
    lang = "pl";
    myDocsFolder.clear();
  }
  void TearDown() override {
    setenv("XDG_DATA_HOME", oldRoot.c_str(), 1);
    options.reset();
    ustawienia.reset();
    myDocsFolder.clear();
    lang = "pl";
  }

  // The settings file with the given lines inside the group.
  void writeSettings(const std::string& body) {
    testutil::writeFile(folder + "/data/opcje.tsc", "opcje{\n" + body + "}\n");
  }

  testutil::TempDir tmp;
  std::string oldRoot, root, folder;
};

TEST_F(UserFoldersTest, FirstStartCreatesTheFoldersAndTheDefaultSettingsFile) {
  setupFoldersSettingsAndLanguage();
  EXPECT_EQ(myDocsFolder, folder);
  EXPECT_EQ(plat::fileType(folder + "/data"), plat::kFolder);
  EXPECT_EQ(plat::fileType(folder + "/profiles"), plat::kFolder);
  EXPECT_EQ(testutil::readFile(folder + "/data/opcje.tsc"),
            "opcje{\n\thints=0.00000000\n\tdzwiek=5.00000000\n\tmuzyka=5.00000000\n"
            "\twindowed=1.00000000\n\tlang=\"pl\"\n}\n");
  ASSERT_TRUE(options && ustawienia);
  EXPECT_FLOAT_EQ(options->musicVol, 0.5f);
  EXPECT_FLOAT_EQ(options->soundVol, 0.5f);
  EXPECT_EQ(ustawienia->okno, 1);
  EXPECT_EQ(ustawienia->hints, 0);
  EXPECT_EQ(lang, "eng");
}

TEST_F(UserFoldersTest, PresentSettingsFileIsReadAndNotRewritten) {
  const std::string text = "opcje{ muzyka=7.9 DZWIEK = 3 windowed=0 hints=1 lang=\"de\" }";
  testutil::writeFile(folder + "/data/opcje.tsc", text);
  plat::createDir(folder + "/profiles");
  setupFoldersSettingsAndLanguage();
  EXPECT_EQ(testutil::readFile(folder + "/data/opcje.tsc"), text);
  EXPECT_EQ(ustawienia->glosnoscMuzyki, 7);
  EXPECT_EQ(ustawienia->glosnoscDzwieku, 3);
  EXPECT_EQ(ustawienia->okno, 0);
  EXPECT_EQ(ustawienia->hints, 1);
  EXPECT_FLOAT_EQ(options->musicVol, 0.7f);
  EXPECT_FLOAT_EQ(options->soundVol, 0.3f);
  EXPECT_EQ(lang, "eng");
}

TEST_F(UserFoldersTest, FileInPlaceOfDataStaysAndTheGameRunsOnDefaults) {
  testutil::writeFile(folder + "/data", "not a folder");
  testing::internal::CaptureStdout();
  setupFoldersSettingsAndLanguage();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(testutil::readFile(folder + "/data"), "not a folder");
  EXPECT_EQ(plat::fileType(folder + "/profiles"), plat::kFolder);
  // One line names the file that could not be written; nothing ends the program.
  EXPECT_NE(out.find(folder + "/data/opcje.tsc"), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_EQ(ustawienia->glosnoscMuzyki, 5);
  EXPECT_EQ(ustawienia->glosnoscDzwieku, 5);
  EXPECT_EQ(ustawienia->okno, 1);
  EXPECT_FLOAT_EQ(options->musicVol, 0.5f);
}

TEST_F(UserFoldersTest, FolderInPlaceOfTheSettingsFileGivesDefaults) {
  plat::createDirs(folder + "/data/opcje.tsc");
  testing::internal::CaptureStdout();
  setupFoldersSettingsAndLanguage();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("opcje.tsc"), std::string::npos) << out;
  EXPECT_EQ(ustawienia->glosnoscDzwieku, 5);
  EXPECT_EQ(ustawienia->okno, 1);
}

TEST_F(UserFoldersTest, VolumesAreClampedToZeroToTen) {
  struct Case {
    const char* name;
    const char* value;
    int volume;
  } cases[] = {
      {"in range", "4", 4},     {"fraction cut", "7.9", 7}, {"too loud", "15", 10},
      {"negative", "-3", 0},    {"huge", "99999999999999", 10},       {"not a number", "\"loud\"", 0},
      {"top", "10.0000000", 10}, {"zero", "0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeSettings(std::string("\tdzwiek=") + c.value + "\n\tmuzyka=" + c.value +
                  "\n\twindowed=1\n\thints=0\n");
    options = std::make_shared<TOptions>();
    myDocsFolder = folder;
    TUstawienia s;
    s.wczytaj();
    EXPECT_EQ(s.glosnoscDzwieku, c.volume);
    EXPECT_EQ(s.glosnoscMuzyki, c.volume);
    EXPECT_FLOAT_EQ(options->soundVol, c.volume / 10.0f);
    EXPECT_FLOAT_EQ(options->musicVol, c.volume / 10.0f);
  }
}

// A damaged file keeps the values it still holds; every other one takes its first-start
// default, is named on one line, and is what the next save writes.
TEST_F(UserFoldersTest, DamagedSettingsKeepWhatCanBeReadAndDefaultTheRest) {
  const std::string good =
      "opcje{\n\thints=1.00000000\n\tdzwiek=8.00000000\n\tmuzyka=3.00000000\n"
      "\twindowed=0.00000000\n\tlang=\"eng\"\n}\n";
  std::string noise(512, '\0');
  std::mt19937 rng(30);
  for (char& c : noise) c = static_cast<char>(rng());
  std::string utf16;  // little-endian, without its mark
  for (char c : good) utf16 += std::string{c, '\0'};
  struct Case {
    const char* name;
    std::string bytes;
    int hints, sound, music, window;
    const char* missing;  // keys named on the line, "" for no line
  } cases[] = {
      {"random bytes", noise, 0, 5, 5, 1, "hints, dzwiek, muzyka, windowed"},
      {"cut at 40 bytes", good.substr(0, 40), 1, 8, 5, 1, "muzyka, windowed"},
      {"UTF-16 without its mark", utf16, 0, 5, 5, 1, "hints, dzwiek, muzyka, windowed"},
      {"one key missing", "opcje{ hints=1 dzwiek=8 windowed=0 }", 1, 8, 5, 0, "muzyka"},
      {"value rejected", "opcje{ hints=1 dzwiek=8 muzyka=, windowed=0 }", 1, 8, 5, 0, "muzyka"},
      {"huge values",
       "opcje{ hints=7 dzwiek=99999999999999999999 muzyka=-99999999999999999999 "
       "windowed=99999999999999999999 }",
       7, 10, 0, 1000000000, ""},
      {"whole file", good, 1, 8, 3, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder + "/data/opcje.tsc";
    testutil::writeFile(path, c.bytes);
    options = std::make_shared<TOptions>();
    myDocsFolder = folder;
    TUstawienia s;
    testing::internal::CaptureStdout();
    s.wczytaj();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s.hints, c.hints);
    EXPECT_EQ(s.glosnoscDzwieku, c.sound);
    EXPECT_EQ(s.glosnoscMuzyki, c.music);
    EXPECT_EQ(s.okno, c.window);
    EXPECT_FLOAT_EQ(options->soundVol, c.sound / 10.0f);
    EXPECT_FLOAT_EQ(options->musicVol, c.music / 10.0f);
    const std::string line =
        std::string("Settings: no value for ") + c.missing + " in " + path + "; defaults used\n";
    if (*c.missing)
      EXPECT_NE(out.find(line), std::string::npos) << out;
    else
      EXPECT_EQ(out.find("Settings:"), std::string::npos) << out;
    // Leaving the settings screen writes the values as they now stand.
    s.zapisz();
    auto number = [](int v) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(static_cast<float>(v)));
      return std::string(buf);
    };
    EXPECT_EQ(testutil::readFile(path), "opcje{\n\thints=" + number(c.hints) + "\n\tdzwiek=" +
                                            number(c.sound) + "\n\tmuzyka=" + number(c.music) +
                                            "\n\twindowed=" + number(c.window) +
                                            "\n\tlang=\"pl\"\n}\n");
  }
}

TEST_F(UserFoldersTest, SettingsRoundTripWithTheLanguageOfTheMoment) {
  setupFoldersSettingsAndLanguage();
  ustawienia->glosnoscMuzyki = 10;
  ustawienia->glosnoscDzwieku = 0;
  ustawienia->okno = 0;
  ustawienia->hints = 1;
  ustawienia->zapisz();
  EXPECT_EQ(testutil::readFile(folder + "/data/opcje.tsc"),
            "opcje{\n\thints=1.00000000\n\tdzwiek=0.00000000\n\tmuzyka=10.0000000\n"
            "\twindowed=0.00000000\n\tlang=\"eng\"\n}\n");
  // Written beside and renamed over the old file: nothing else is left in the folder.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder + "/data"))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"opcje.tsc"});
  TUstawienia again;
  again.wczytaj();
  EXPECT_EQ(again.glosnoscMuzyki, 10);
  EXPECT_EQ(again.glosnoscDzwieku, 0);
  EXPECT_EQ(again.okno, 0);
  EXPECT_EQ(again.hints, 1);
}

TEST_F(UserFoldersTest, FailedSaveIsReportedOnOneLineAndKeepsTheValues) {
  setupFoldersSettingsAndLanguage();
  // The folder goes away behind the game's back; a file takes its name.
  std::filesystem::remove_all(folder + "/data");
  testutil::writeFile(folder + "/data", "x");
  ustawienia->glosnoscMuzyki = 9;
  testing::internal::CaptureStdout();
  ustawienia->zapisz();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("opcje.tsc"), std::string::npos) << out;
  EXPECT_EQ(ustawienia->glosnoscMuzyki, 9);
}

TEST_F(UserFoldersTest, OnlyMissingFoldersAreCreated) {
  plat::createDirs(folder + "/data");
  testutil::writeFile(folder + "/data/keep.txt", "k");
  GetDataFolders();
  EXPECT_EQ(testutil::readFile(folder + "/data/keep.txt"), "k");
  EXPECT_EQ(plat::fileType(folder + "/profiles"), plat::kFolder);
  EXPECT_NE(myDocsFolder.back(), '/');
}

// What killed saves left beside the game's own files goes at start-up; everything else
// stays, the saves themselves first of all.
TEST_F(UserFoldersTest, StartRemovesLeftoverTemporariesOfTheGamesOwnFiles) {
  const std::vector<std::string> leftovers = {
      "/tutorial-played.txt.tmp-a1B2c3",
      "/data/opcje.tsc.tmp-Zz9Yy8",
      "/data/opcje.tsc.tmp",
      "/data/errorLog.txt.tmp-000000",
      "/data/newbody.png.tmp812-3",
      "/profiles/profile.tsc.tmp-q1w2e3",
      "/profiles/Anna.prof.tmp-r4t5y6",
      "/profiles/Anna.prof.tmp",
      "/profiles/Bea.PROF.tmp-z1x2c3",
      // Copies kept of damaged files are written through temporaries too.
      "/profiles/Anna.prof.bad.tmp-u7i8o9",
      "/profiles/Anna.prof.bad.12.tmp-p0a1s2",
      "/profiles/profile.tsc.bad.tmp-d3f4g5",
  };
  const std::vector<std::string> kept = {
      "/data/notes.txt.tmp-abcdef",           "/grid.txt.tmp-abcdef",
      "/profiles/Anna.prof",                  "/profiles/Anna.prof.bad",
      "/profiles/Anna.prof.tmp-abc",          "/tutorial-played.txt",
      "/profiles/Anna.prof.bad.012.tmp-h6j7k8", "/profiles/notes.txt.bad.tmp-l9z0x1",
  };
  for (const auto& name : leftovers) testutil::writeFile(folder + name, "left");
  for (const auto& name : kept) testutil::writeFile(folder + name, "kept");
  GetDataFolders();
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.is_regular_file()) files.push_back(e.path().string().substr(folder.size()));
  std::sort(files.begin(), files.end());
  std::vector<std::string> expected = kept;
  expected.push_back("/running.lock");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected);
  for (const auto& name : kept) EXPECT_EQ(testutil::readFile(folder + name), "kept") << name;
}

// A link (dangling or not) or an empty folder at the lock's name gives way to the lock
// file, which then keeps a second game on the folder out; what cannot give way stays, and
// the player is told that saves are not protected.
TEST_F(UserFoldersTest, TheLockFileTakesThePlaceOfALinkOrAnEmptyFolder) {
  const std::string lock = folder + "/running.lock";
  const std::string outside = tmp.path() + "/outside.txt";
  struct Case {
    const char* what;
    std::function<void()> make;
    bool taken;
  } cases[] = {
      {"nothing", [] {}, true},
      {"a link to a file", [&] { ASSERT_EQ(symlink(outside.c_str(), lock.c_str()), 0); }, true},
      {"a link to a folder", [&] { ASSERT_EQ(symlink(tmp.path().c_str(), lock.c_str()), 0); }, true},
      {"a dangling link",
       [&] { ASSERT_EQ(symlink((tmp.path() + "/nowhere").c_str(), lock.c_str()), 0); }, true},
      {"an empty folder", [&] { ASSERT_TRUE(plat::createDir(lock)); }, true},
      {"a folder holding a file", [&] { testutil::writeFile(lock + "/note", "n"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(plat::createDirs(folder + "/profiles"));
    testutil::writeFile(outside, "outside");
    c.make();
    // The first game: tells what it was shown, then runs until killed.
    int told[2], go[2];
    ASSERT_EQ(pipe(told), 0);
    ASSERT_EQ(pipe(go), 0);
    std::fflush(nullptr);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
      close(told[0]);
      close(go[1]);
      std::string boxes;
      plat::setMessageBoxHandler([&boxes](const std::string& text, bool) { boxes += text + "|"; });
      GetDataFolders();
      // Ended by a NUL: a box's text may hold line feeds.
      (void)!write(told[1], boxes.data(), boxes.size() + 1);
      char ch;
      (void)!read(go[0], &ch, 1);
      _exit(0);
    }
    close(told[1]);
    close(go[0]);
    std::string boxes;
    char ch;
    while (read(told[0], &ch, 1) == 1 && ch != '\0') boxes += ch;
    close(told[0]);
    const testutil::ChildResult second = testutil::runInChild([] {
      plat::setMessageBoxHandler([](const std::string& text, bool) { plat::print("box: " + text); });
      GetDataFolders();
      return 7;
    });
    kill(first, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    close(go[1]);

    EXPECT_EQ(testutil::readFile(outside), "outside");
    if (c.taken) {
      EXPECT_EQ(boxes, "");
      EXPECT_EQ(plat::entryType(lock), plat::kFile);
      EXPECT_EQ(second.status, 0);
      EXPECT_EQ(second.out, std::string("box: ") + kAlreadyRunningText + "\n");
    } else {
      const std::string told = unprotectedSavesText(lock);
      EXPECT_EQ(boxes, told + "|");
      EXPECT_EQ(testutil::readFile(lock + "/note"), "n");
      // Not stopped, but told as well.
      EXPECT_EQ(second.status, 7);
      EXPECT_NE(second.out.find("box: " + told + "\n"), std::string::npos) << second.out;
    }
  }
}

// The box a system shows does not wrap: the text comes in lines that fit it, with a long
// lock path broken after its slashes, and nothing of it lost.
TEST_F(UserFoldersTest, TheUnprotectedSavesBoxComesInLinesThatFit) {
  for (const std::string& lock :
       {std::string("/home/ann/.local/share/Saddlebrook-Lustrine/running.lock"),
        "/srv/" + std::string(80, 'u') + "/Saddlebrook-Lustrine/running.lock"}) {
    SCOPED_TRACE(lock);
    const std::string told = unprotectedSavesText(lock);
    std::size_t lines = 0;
    for (std::size_t at = 0; at <= told.size(); ++lines) {
      const std::size_t end = std::min(told.find('\n', at), told.size());
      EXPECT_LE(end - at, static_cast<std::size_t>(plat::kBoxLineChars))
          << told.substr(at, end - at);
      at = end + 1;
    }
    EXPECT_GE(lines, 4u);
    const auto letters = [](std::string s) {
      std::erase_if(s, [](char c) { return c == ' ' || c == '\n'; });
      return s;
    };
    EXPECT_EQ(letters(told), letters("Saddlebrook Lustrine cannot lock " + lock +
                                     ", so your saved games are not protected from a second "
                                     "game using them at the same time. Run only one game at "
                                     "a time."));
  }
}

// Games started together on a folder whose lock's name is a link: one takes the folder, the
// others are stopped as by a running game; none removes the lock file another has taken.
TEST_F(UserFoldersTest, GamesStartedTogetherOverALinkLeaveOneRunning) {
  ASSERT_TRUE(plat::createDirs(folder));
  const std::string lock = folder + "/running.lock";
  ASSERT_EQ(symlink((tmp.path() + "/nowhere").c_str(), lock.c_str()), 0);
  constexpr int kGames = 6;
  int told[2], go[2];
  ASSERT_EQ(pipe(told), 0);
  ASSERT_EQ(pipe(go), 0);
  std::fflush(nullptr);
  std::vector<pid_t> games;
  for (int i = 0; i < kGames; ++i) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(told[0]);
      close(go[1]);
      char ch;
      (void)!read(go[0], &ch, 1);  // all start at once, when the pipe closes
      plat::setMessageBoxHandler([&told](const std::string& text, bool) {
        (void)!write(told[1], text == kAlreadyRunningText ? "n" : "?", 1);
        _exit(0);
      });
      myDocsFolder = folder;
      if (claimUserFolder()) (void)!write(told[1], "y", 1);
      for (;;) pause();  // runs until killed
    }
    games.push_back(pid);
  }
  close(told[1]);
  close(go[0]);
  close(go[1]);
  std::string answers;
  char ch;
  while (answers.size() < static_cast<std::size_t>(kGames) && read(told[0], &ch, 1) == 1)
    answers += ch;
  close(told[0]);
  for (const pid_t pid : games) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  EXPECT_EQ(std::count(answers.begin(), answers.end(), 'y'), 1) << answers;
  EXPECT_EQ(std::count(answers.begin(), answers.end(), 'n'), kGames - 1) << answers;
  EXPECT_EQ(plat::entryType(lock), plat::kFile);
}

TEST_F(UserFoldersTest, WithoutAFolderNothingIsWrittenAndDefaultsHold) {
  // No per-user folder: the settings must not land at the file-system root.
  myDocsFolder.clear();
  options = std::make_shared<TOptions>();
  TUstawienia s;
  s.wczytaj();
  s.glosnoscMuzyki = 2;
  s.zapisz();
  EXPECT_EQ(plat::fileType("/data/opcje.tsc"), plat::kNoFile);
  EXPECT_EQ(s.okno, 1);
  EXPECT_FLOAT_EQ(options->musicVol, 0.5f);
}

}  // namespace

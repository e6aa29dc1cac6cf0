// Per-user folders and the settings file at start-up, with the data root pointed at a
// fresh temporary folder for each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/xml/options.h"
#include "platform/fs.h"
#include "shell/user_folders.h"
#include "shell/ustawienia.h"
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

TEST_F(UserFoldersTest, MissingKeysReadAsZero) {
  writeSettings("\tlang=\"eng\"\n");
  options = std::make_shared<TOptions>();
  myDocsFolder = folder;
  TUstawienia s;
  s.wczytaj();
  EXPECT_EQ(s.okno, 0);
  EXPECT_EQ(s.glosnoscMuzyki, 0);
  EXPECT_FLOAT_EQ(options->soundVol, 0.0f);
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

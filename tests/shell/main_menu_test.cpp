// The main menu's place and marker rules, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/fs.h"
#include "shell/main_menu.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"

namespace {

TEST(MainMenuPlaceTest, ParkNumberComesFromTheLastDigitWithinTheThreeMaps) {
  struct Case {
    const char* place;
    int park;
  } cases[] = {{"PARK", 0}, {"PARK0", 0}, {"PARK1", 1}, {"PARK2", 2},
               {"PARK3", 0}, {"PARK9", 0}, {"", 0},     {"PARKX", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    EXPECT_EQ(parkNumberOf(c.place), c.park);
  }
}

class TutorialMarkerTest : public ::testing::Test {
 protected:
  void TearDown() override { myDocsFolder.clear(); }
  testutil::TempDir dir;
};

TEST_F(TutorialMarkerTest, WrittenOnceAndFoundByItsExistence) {
  myDocsFolder = dir.path();
  EXPECT_FALSE(tutorialPlayed());
  EXPECT_TRUE(writeTutorialMarker());
  EXPECT_TRUE(tutorialPlayed());
  EXPECT_EQ(testutil::readFile(dir.file("tutorial-played.txt")), "tutorial played!");
}

TEST_F(TutorialMarkerTest, AFolderOfThatNameCountsAsPlayed) {
  myDocsFolder = dir.path();
  ASSERT_TRUE(plat::createDir(dir.file("tutorial-played.txt")));
  EXPECT_TRUE(tutorialPlayed());
}

TEST_F(TutorialMarkerTest, FailedWriteIsReportedOnOneLine) {
  // The per-user folder is a plain file: the marker cannot be written.
  testutil::writeFile(dir.file("user"), "x");
  myDocsFolder = dir.file("user");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(writeTutorialMarker());
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("tutorial-played.txt"), std::string::npos) << out;
  EXPECT_FALSE(tutorialPlayed());
}

TEST_F(TutorialMarkerTest, NothingIsWrittenWithoutAPerUserFolder) {
  myDocsFolder.clear();
  testing::internal::CaptureStdout();
  EXPECT_FALSE(writeTutorialMarker());
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(plat::fileType("/tutorial-played.txt"), plat::kNoFile);
}

}  // namespace

// The main menu's place and marker rules, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/artykuly.h"
#include "farm/stawiacz.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/fs.h"
#include "shell/main_menu.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"

namespace {

// After a save the player is told what the toys still waiting to be placed cost, as the
// saved game keeps that money instead of them; with none waiting nothing is told.
TEST(UnplacedToysTest, TheNoticeNamesWhatTheWaitingToysCost) {
  const auto oldPlacer = stawiacz;
  const auto oldTexts = Teksty;
  stawiacz = std::make_shared<TStawiacz>();
  Teksty = CreateTSCFile();
  SetTSCStringKey(Teksty, "Teksty::profileManager", "zwrotZabawek", "Kept as money: ", 0, 0);
  EXPECT_EQ(unplacedToysNotice(), "");
  auto toy = [](int price) {
    auto t = std::make_shared<TZabawka>();
    t->typ = "rakieta";
    t->Cena = price;
    return t;
  };
  stawiacz->przekaz(toy(60));
  stawiacz->przekaz(toy(45));
  stawiacz->Check();
  EXPECT_EQ(unplacedToysNotice(), "Kept as money: 105 $.");
  stawiacz = oldPlacer;
  Teksty = oldTexts;
}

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

// Screenshot names and the pause's quick return, without a window.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/random.h"
#include "shell/pause.h"
#include "support/temp_dir.h"

namespace {

// Checks how screenshot names are made from two random draws, how taken names are passed over, and
// that an active game isn't paused. A fixed seed makes the draws repeatable: nextNames() works out
// the coming names and then rewinds the generator, so the code under test draws the same numbers.
// The tests run in a temporary current directory, where taken names are looked for.
class ScreenshotNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    plat::seedRandom(20240611);
    state = plat::randState();
  }
  void TearDown() override { plat::changeDir(oldDir); }

  // The names the next `n` pairs of draws give, the generator left where it was.
  std::vector<std::string> nextNames(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
      int first = plat::randInt(0, 1000);
      int second = plat::randInt(0, 1000);
      names.push_back("screenshot" + std::to_string(second) + "_" + std::to_string(first) +
                      ".png");
    }
    // Goes back to the state saved in SetUp(), not to the one on entry, so the names are right
    // only if nothing was drawn before the call.
    plat::setRandState(state);
    return names;
  }

  testutil::TempDir dir;
  std::string oldDir;
  std::uint64_t state = 0;
};

TEST_F(ScreenshotNameTest, TheFirstNumberDrawnStandsAfterTheUnderscore) {
  EXPECT_EQ(screenshotName(17, 503), "screenshot503_17.png");
  EXPECT_EQ(screenshotName(0, 1000), "screenshot1000_0.png");
  auto expected = nextNames(1);
  EXPECT_EQ(unusedScreenshotName(), expected[0]);
}

TEST_F(ScreenshotNameTest, NamesTakenByFilesOrFoldersAreSkipped) {
  auto names = nextNames(3);
  // Were the third name equal to the first, it would be taken too and could not be the expected
  // answer.
  ASSERT_NE(names[0], names[2]);
  testutil::writeFile(dir.file(names[0]), "older screenshot");
  ASSERT_TRUE(plat::createDir(dir.file(names[1])));
  EXPECT_EQ(unusedScreenshotName(), names[2]);
  EXPECT_EQ(testutil::readFile(dir.file(names[0])), "older screenshot");
}

TEST_F(ScreenshotNameTest, NamesKeepTheirFormOverManyDraws) {
  // Each number runs from 0 to 1000, both ends included, without leading zeros.
  const std::regex form("screenshot(0|[1-9][0-9]{0,2}|1000)_(0|[1-9][0-9]{0,2}|1000)\\.png");
  for (int i = 0; i < 2000; ++i) {
    std::string name = unusedScreenshotName();
    ASSERT_TRUE(std::regex_match(name, form)) << name;
  }
}

TEST_F(ScreenshotNameTest, WithoutAPictureNothingIsWrittenAndTheFailureIsPrinted) {
  // The name the failed screenshot would have used, so its absence can be checked below.
  auto names = nextNames(1);
  testing::internal::CaptureStdout();
  EXPECT_EQ(makescreenshot(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Nie zapisano zrzutu ekranu!\n");
  EXPECT_EQ(plat::fileType(dir.file(names[0])), plat::kNoFile);
}

TEST(PauseTest, AnActiveGameIsNotPaused) {
  ASSERT_FALSE(plat::appSuspended());
  int frames = 0;
  // Counts passes of the modal loop; 0 shows that checkSusp() returned without entering it.
  modal::frameHook = [&] { ++frames; };
  EXPECT_EQ(checkSusp(), 0);
  modal::frameHook = nullptr;
  EXPECT_EQ(frames, 0);
}

}  // namespace

// The scenario list file and the list rows' titles.
#include "shell/scenariusze.h"

#include <gtest/gtest.h>

#include "foundation/slider/suwak.h"
#include "platform/fs.h"
#include "shell/user_folders.h"
#include "support/temp_dir.h"

namespace {

class ScenarioListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listaScenariuszy.clear();
    lang_ = lang;
    lang = "eng";
    // The list is read by a path relative to the current directory, so the test has to stand in
    // the temporary folder that listFile() writes to.
    ASSERT_TRUE(plat::changeDir(dir.path()));
  }
  void TearDown() override {
    plat::changeDir(cwd_);
    lang = lang_;
    listaScenariuszy.clear();
  }
  // A list of n scenarios "s<i>.tsc", titled "Title <i>".
  void listFile(int n, int written) {
    std::string text = "scenariusze{\n\ttytul=\"Pick\"\n\tilosc=" + std::to_string(n) + "\n";
    // Groups go into the file from the highest number down, so a reader that kept file order would
    // put the last scenario first and fail the front and back checks. The count n is written
    // separately from the number of groups, which lets the two disagree.
    for (int i = written; i >= 1; --i)
      text += "\tscenario" + std::to_string(i) + "{\n\t\tfile=\"s" + std::to_string(i) +
              ".tsc\"\n\t\ttytul=\"Title " + std::to_string(i) + "\"\n\t\topis=\"About\"\n\t}\n";
    text += "}\n";
    testutil::writeFile(dir.file("dane/scenario/lang/eng/scenariusze.tsc"), text);
  }
  testutil::TempDir dir;

 private:
  // Taken when the fixture is constructed, before SetUp() changes directory, so TearDown() can go
  // back to where the program stood.
  std::string cwd_ = plat::currentDir();
  std::string lang_;
};

TEST_F(ScenarioListTest, ReadsTheScenariosInNumberOrderAndAddsASliderPastThirteen) {
  struct Case {
    int n;
    bool slider;
    int steps;
  } cases[] = {{0, false, 0}, {13, false, 0}, {14, true, 1}, {20, true, 7}};
  // The slider has one step for each row past thirteen: 14 scenarios give 1 step and 20 give 7,
  // while exactly 13 need no slider.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    listaScenariuszy.clear();
    listFile(c.n, c.n + 2);  // groups past the count are not read
    TScenariusze screen;
    testing::internal::CaptureStdout();
    screen.wczytajScenariusze();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(listaScenariuszy.size(), static_cast<std::size_t>(c.n));
    EXPECT_EQ(screen.tytul, "Pick");
    EXPECT_EQ(static_cast<bool>(screen.suwak), c.slider);
    if (screen.suwak) {
      EXPECT_EQ(screen.suwak->ilosc, c.steps);
    }
    if (c.n == 0) {
      EXPECT_FALSE(screen.wybrany);
      // An empty list has no front() or back() to look at, so the remaining checks are skipped.
      continue;
    }
    EXPECT_EQ(screen.wybrany, listaScenariuszy.front());
    EXPECT_EQ(screen.nr, 1);
    EXPECT_EQ(listaScenariuszy.front()->fileName, "s1.tsc");
    EXPECT_EQ(listaScenariuszy.back()->tytul, "Title " + std::to_string(c.n));
  }
}

TEST(ScenarioRowTitle, CutOnlyPastTwoHundredFortyPixels) {
  // With one pixel a character, width equals length: 240 characters just fit and the 241st forces
  // the cut.
  const TextMeasure onePixelEach = [](const std::string& t) { return static_cast<int>(t.size()); };
  const std::string fits(240, 'a');
  EXPECT_EQ(scenarioRowTitle(fits, onePixelEach), fits);
  const std::string cut = scenarioRowTitle(fits + "b", onePixelEach);
  ASSERT_GE(cut.size(), 3u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  EXPECT_LT(onePixelEach(cut), 240);
}

}  // namespace

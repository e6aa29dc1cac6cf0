// The scenario chooser's loop driven with injected clicks and keys.
#include "shell/scenariusze.h"

#include "platform/font.h"
#include "shell/fonts.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"

namespace scenariusze_gltest {

namespace {

class ScenarioChooserTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    listaScenariuszy.clear();
  }
  void TearDown() override {
    listaScenariuszy.clear();
    ShellTest::TearDown();
  }
  // The chooser over a list of these files.
  std::shared_ptr<TScenariusze> chooser(const std::vector<std::string>& files) {
    std::string text = "scenariusze{\n\ttytul=\"Pick\"\n\tilosc=" + std::to_string(files.size()) + "\n";
    for (std::size_t i = 0; i < files.size(); ++i)
      text += "\tscenario" + std::to_string(i + 1) + "{\n\t\tfile=\"" + files[i] + "\"\n\t\ttytul=\"" +
              files[i] + "\"\n\t}\n";
    testutil::writeFile(dir.file("dane/scenario/lang/eng/scenariusze.tsc"), text + "}\n");
    auto s = std::make_shared<TScenariusze>();
    s->setup();
    return s;
  }
  // The middle of list row i (from 1) while the top row is the first.
  static int rowY(int i) {
    plat::setImageFont(fontTytul);
    const int h = plat::textHeight();
    return 141 + (i - 1) * h + h / 2;
  }
};

constexpr int kOkX = 680, kOkY = 465, kCancelX = 110, kCancelY = 465;

TEST_F(ScenarioChooserTest, RowClickAndOkGiveThatFile) {
  auto screen = chooser({"a.tsc", "b.tsc"});
  clickAt(25, 200, rowY(2));
  clickAt(28, kOkX, kOkY);
  std::string got;
  ASSERT_NO_THROW(got = screen->start());
  EXPECT_EQ(got, "b.tsc");
  EXPECT_EQ(screen->wybrany, listaScenariuszy.back());
  // 20 frames of fade-out after the OK.
  EXPECT_EQ(frames, 28 + 20);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScenarioChooserTest, CancelAndEscapeGiveNothing) {
  auto screen = chooser({"a.tsc"});
  clickAt(25, kCancelX, kCancelY);
  EXPECT_EQ(screen->start(), "");
  frames = 0;
  script.clear();
  keyAt(5, 27);
  EXPECT_EQ(screen->start(), "");
  EXPECT_EQ(frames, 5);
}

TEST_F(ScenarioChooserTest, OkWithAnEmptyListDoesNothing) {
  auto screen = chooser({});
  ASSERT_FALSE(screen->wybrany);
  clickAt(25, kOkX, kOkY);
  keyAt(40, 27);
  std::string got = "x";
  ASSERT_NO_THROW(got = screen->start());
  EXPECT_EQ(got, "");
  EXPECT_EQ(frames, 40);  // still open when Escape came
}

}  // namespace

}  // namespace scenariusze_gltest

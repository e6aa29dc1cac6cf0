// The main menu's loop driven with injected clicks and keys.
#include "foundation/widgets/menu.h"
#include "platform/app.h"
#include "shell_fixture.h"

namespace {

// Records the veil of every frame and every way into a game.
class RecordingMenu : public TMainMenu {
 public:
  int draw() override {
    fades.push_back(fade);
    return TMainMenu::draw();
  }
  int startNewGame(const std::string& file, const std::shared_ptr<TKucyk>& pony) override {
    newGames.push_back(file);
    return TMainMenu::startNewGame(file, pony);
  }
  int jedziem(int flag) override {
    ++games;
    return TMainMenu::jedziem(flag);
  }
  std::vector<float> fades;
  std::vector<std::string> newGames;
  int games = 0;
};

class MainMenuTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    menu = std::make_shared<RecordingMenu>();
    mainMenu = menu;
    menu->setup();
  }
  std::shared_ptr<RecordingMenu> menu;
};

// Button centres (each 120 x 20 from x 277).
constexpr int kX = 337;
constexpr int kNewGameY = 175, kPlayY = 229, kSettingsY = 282, kQuitY = 389;

TEST_F(MainMenuTest, WaysOutCloseTheVeilAndReturn) {
  struct Case {
    const char* name;
    std::function<void()> input;
  } cases[] = {
      {"quit button",
       [] {
         plat::test::mouseMove(kX, kQuitY);
         plat::test::mouseButton(1, true);
       }},
      {"escape",
       [] {
         plat::test::keyEvent(27, true);
         plat::test::keyEvent(27, false);
       }},
      {"window closed", [] { plat::test::quitEvent(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    clicks = 0;
    script.clear();
    menu->fades.clear();
    script[25] = c.input;
    script[26] = [] { plat::test::mouseButton(1, false); };
    ASSERT_NO_THROW(menu->start(""));
    plat::clearQuitRequest();
    // The veil falls in 20 frames, closes in 20 after the way out, and the loop ends
    // in the frame that shows it black.
    ASSERT_EQ(menu->fades.size(), 45u);
    EXPECT_FLOAT_EQ(menu->fades[0], 0.95f);
    EXPECT_FLOAT_EQ(menu->fades[19], 0.0f);
    EXPECT_FLOAT_EQ(menu->fades.back(), 1.0f);
    EXPECT_EQ(clicks, c.name[0] == 'q' ? 1 : 0);
    EXPECT_EQ(menu->games, 0);
    // The title song was stopped on the way out.
    EXPECT_EQ(muzykaLokalizacja, "");
  }
}

TEST_F(MainMenuTest, NoFadeMarkerShowsTheMenuAtOnce) {
  keyAt(3, 27);
  ASSERT_NO_THROW(menu->start(kNoFadeMarker));
  ASSERT_FALSE(menu->fades.empty());
  EXPECT_FLOAT_EQ(menu->fades[0], 0.0f);
  EXPECT_EQ(menu->miejsce, "");
}

TEST_F(MainMenuTest, PlayAndNewGameWithoutAProfileDoNothing) {
  clickAt(3, kX, kPlayY);
  clickAt(6, kX, kNewGameY);
  script[8] = [this] {
    EXPECT_FLOAT_EQ(menu->dFade, 0);
    EXPECT_EQ(menu->cel, 0);
  };
  keyAt(10, 27);
  ASSERT_NO_THROW(menu->start(kNoFadeMarker));
  EXPECT_TRUE(menu->newGames.empty());
  EXPECT_EQ(menu->games, 0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(MainMenuTest, SettingsOpenOverTheMenuAndAreSavedOnClose) {
  titleSong();
  clickAt(3, kX, kSettingsY);
  // Inside the settings screen (its frames run the same hook): music plus, then back.
  clickAt(6, 510, 168);
  clickAt(9, 470, 455);
  script[60] = [] {
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
  };
  const std::size_t before = menu->fades.size();
  ASSERT_NO_THROW(menu->start(kNoFadeMarker));
  EXPECT_GT(menu->fades.size(), before + 20);  // the settings drew the menu behind them
  EXPECT_EQ(ustawienia->glosnoscMuzyki, 6);
  EXPECT_NE(settingsFile().find("muzyka=6.00000000"), std::string::npos);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

// The settings screen driven with injected clicks and keys.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/panel/panel.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/image.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "shell/credits.h"
#include "shell_fixture.h"

namespace settings_gltest {

namespace {

using SettingsTest = shelltest::ShellTest;

// Centres of the screen's buttons.
int square(int i) { return 271 + 21 * i + 9; }
constexpr int kMusicRow = 187, kSoundRow = 267;

TEST_F(SettingsTest, SquaresAndStepsSetTheVolumesAndCloseSaves) {
  float musicAfterSquare = -1;
  clickAt(2, square(7), kMusicRow);  // music 7
  script[4] = [&] { musicAfterSquare = options->musicVol; };
  clickAt(5, 250, 248);              // sound minus: 4
  clickAt(8, 510, 168);              // music plus: 8
  clickAt(11, square(2), kSoundRow); // sound square 2 (lit): 2
  clickAt(14, 470, 455);             // back
  ASSERT_NO_THROW(ustawienia->start(""));
  EXPECT_FLOAT_EQ(musicAfterSquare, 0.7f);
  EXPECT_EQ(ustawienia->glosnoscMuzyki, 8);
  EXPECT_EQ(ustawienia->glosnoscDzwieku, 2);
  EXPECT_FLOAT_EQ(options->musicVol, 0.8f);
  EXPECT_FLOAT_EQ(options->soundVol, 0.2f);
  EXPECT_FLOAT_EQ(ustawienia->fade, 0);
  // Fade-out after the back click: the loop ended once the window was fully gone.
  EXPECT_GT(frames, 20);
  EXPECT_LT(frames, 40);
  EXPECT_EQ(settingsFile(),
            "opcje{\n\thints=0.00000000\n\tdzwiek=2.00000000\n\tmuzyka=8.00000000\n"
            "\twindowed=0.00000000\n\tlang=\"eng\"\n}\n");
  // No click sound on this screen.
  EXPECT_EQ(clicks, 0);
}

TEST_F(SettingsTest, SquaresShowTheVolumeAndStepsStopAtTheEnds) {
  ustawienia->glosnoscMuzyki = 10;
  ustawienia->glosnoscDzwieku = 0;
  std::vector<int> litMusic, litSound;
  script[3] = [&] {
    for (int i = 1; i <= 10; ++i) {
      if (ustawienia->butt->GetItem(100 + i)->visible) litMusic.push_back(i);
      if (ustawienia->butt->GetItem(200 + i)->visible) litSound.push_back(i);
      // Exactly one of each pair shows.
      EXPECT_NE(ustawienia->butt->GetItem(100 + i)->visible,
                ustawienia->butt->GetItem(110 + i)->visible);
    }
  };
  clickAt(4, 510, 168);  // music plus at 10
  clickAt(7, 250, 248);  // sound minus at 0
  clickAt(10, 470, 455);
  ASSERT_NO_THROW(ustawienia->start(""));
  EXPECT_EQ(litMusic, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(litSound.empty());
  EXPECT_EQ(ustawienia->glosnoscMuzyki, 10);
  EXPECT_EQ(ustawienia->glosnoscDzwieku, 0);
}

TEST_F(SettingsTest, MusicVolumeReachesTheSongThatPlays) {
  titleSong();
  mainMenu = std::make_shared<TMainMenu>();
  mainMenu->playMusic();
  ASSERT_TRUE(mainMenu->muzyka && mainMenu->muzyka->mf && mainMenu->muzyka->mf->c);
  auto channel = mainMenu->muzyka->mf->c;
  EXPECT_FLOAT_EQ(channel->volume(), 0.5f);
  clickAt(2, 510, 168);  // music 6
  clickAt(5, 470, 455);
  ASSERT_NO_THROW(ustawienia->start(""));
  EXPECT_FLOAT_EQ(channel->volume(), 0.6f);
  EXPECT_TRUE(channel->playing());
}

TEST_F(SettingsTest, EscapeDoesNothingButClosingTheWindowLeaves) {
  keyAt(3, 27);
  script[30] = [] { plat::test::quitEvent(); };
  ASSERT_NO_THROW(ustawienia->start(""));
  EXPECT_GT(frames, 30);
  EXPECT_NE(settingsFile().find("muzyka=5.00000000"), std::string::npos);
}

// The screen reads no key, but the keys it lets go of stay up after it: an arrow held down
// since before it opened over the farm does not scroll the farm's frames once it has closed,
// until it is pressed again.
TEST_F(SettingsTest, AnArrowHeldAsTheScreenOpensScrollsTheFarmOnlyOncePressedAgain) {
  struct Case {
    const char* what;
    int key;
    int dx, dy;  // the farm view's step a frame once pressed again
  } cases[] = {
      {"Right held from before", plat::keys::kRight, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frames = 0;
    script.clear();
    farm->szerokosc = farm->wysokosc = 20;
    farm->ox = farm->oy = 4;
    farm->osx = farm->osy = 0;
    plat::test::mouseMove(400, 300);
    plat::test::keyEvent(c.key, true);
    clickAt(5, 470, 455);  // back
    ASSERT_NO_THROW(ustawienia->start("FARMA"));
    // The farm's view after the scrolling step of each of its frames once it has control
    // back: 20 with the key still held, then 5 with it pressed again.
    std::vector<std::pair<int, int>> views;
    for (int f = 1; f <= 25; ++f) {
      if (f == 21) {
        plat::test::keyEvent(c.key, false);
        plat::test::keyEvent(c.key, true);
      }
      farm->przewijanie();
      views.emplace_back(128 * farm->ox + farm->osx, 128 * farm->oy + farm->osy);
    }
    plat::test::keyEvent(c.key, false);
    std::vector<std::pair<int, int>> want(20, {512, 512});
    for (int f = 1; f <= 5; ++f) want.emplace_back(512 + f * c.dx, 512 + f * c.dy);
    EXPECT_EQ(views, want) << "still for 20 frames held, then pressed again";
  }
}

TEST_F(SettingsTest, CreditsOpenFromTheScreenAndItResumesAfterThem) {
  testutil::writeFile(dir.file("dane/lang/eng/credits.tsc"),
                      testutil::readFile(TEST_SOURCE_DIR "/../data/dane/lang/eng/credits.tsc"));
  still("gfx/gui/tlo-quiz.jpg", 800, 600, 0xFF203040u);
  credits = std::make_shared<TCredits>();
  credits->setup();
  int creditFrames = 0;
  clickAt(25, 270, 455);  // credits
  // The credits close on a click; the settings then take the back click.
  script[40] = [&] {
    creditFrames = frames;
    plat::test::mouseMove(10, 10);
    plat::test::mouseButton(1, true);
  };
  script[41] = [] { plat::test::mouseButton(1, false); };
  clickAt(90, 470, 455);
  ASSERT_NO_THROW(ustawienia->start(""));
  credits.reset();
  EXPECT_EQ(creditFrames, 40);
  EXPECT_GT(frames, 90);
  EXPECT_FLOAT_EQ(ustawienia->fade, 0);
}

TEST_F(SettingsTest, ToggleFlipsTheScreenMode) {
  ustawienia->okno = 1;
  std::vector<int> shown;
  script[3] = [&] { shown.push_back(ustawienia->butt->GetItem(10)->visible); };
  script[8] = [&] { shown.push_back(ustawienia->butt->GetItem(10)->visible); };
  clickAt(5, 490, 340);  // the toggle, showing no.png in full screen
  clickAt(10, 470, 455);
  ASSERT_NO_THROW(ustawienia->start(""));
  EXPECT_EQ(shown, (std::vector<int>{0, 1}));
  EXPECT_EQ(ustawienia->okno, 0);
  // The mode was reopened at once as a window, without the start-up's window-first step.
  EXPECT_EQ(modeSwitches, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_NE(settingsFile().find("windowed=0.00000000"), std::string::npos);
}

TEST_F(SettingsTest, PictureShowsTheLitSquaresOverTheSceneOfItsPlace) {
  mainMenu = std::make_shared<TMainMenu>();
  mainMenu->setup();
  struct Case {
    const char* place;
    std::uint32_t behind;
  } cases[] = {{"", 0x305030}, {"SEN", 0x000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    ustawienia->glosnoscMuzyki = 4;
    ustawienia->glosnoscDzwieku = 10;
    ustawienia->miejsce = c.place;
    ustawienia->fade = ustawienia->dFade = 1;
    plat::cls();
    ustawienia->update();
    ustawienia->butt->State();  // buttons take their look from a poll
    ustawienia->draw();
    EXPECT_TRUE(near(pixel(5, 5), c.behind, 4)) << std::hex << pixel(5, 5);
    for (int i = 1; i <= 10; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(near(pixel(square(i), kMusicRow), i <= 4 ? 0x00FF00 : 0x808080, 4))
          << std::hex << pixel(square(i), kMusicRow);
      EXPECT_TRUE(near(pixel(square(i), kSoundRow), 0x00FF00, 4));
    }
  }
}

// The shipped pictures: each caption's lettering stands out from the window behind it.
class ShippedSettingsTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    before = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(GAME_BUILD_DIR));
    oldPanel = TPanel::pGFX;
    TPanel::setup();
    lang = "eng";
    ustawienia = std::make_shared<TUstawienia>();
    ustawienia->setup();
  }
  void TearDown() override {
    ustawienia.reset();
    TPanel::pGFX = oldPanel;
    plat::changeDir(before);
    GLTest::TearDown();
  }
  // sRGB relative luminance of 0xRRGGBB.
  static double luminance(std::uint32_t rgb) {
    double sum = 0;
    const double weight[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
      const double c = ((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
      sum += weight[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
  }
  // The contrast ratio between the box's most common colour (the window behind) and the
  // tenth of its pixels that differ most from it in luminance (the lettering's core).
  static double contrast(int x, int y, int w, int h) {
    std::vector<std::uint32_t> px;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) px.push_back(pixel(x + i, y + j));
    std::vector<std::uint32_t> sorted = px;
    std::sort(sorted.begin(), sorted.end());
    std::uint32_t ground = sorted[0];
    std::size_t best = 0;
    for (std::size_t i = 0; i < sorted.size();) {
      std::size_t j = i;
      while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
      if (j - i > best) best = j - i, ground = sorted[i];
      i = j;
    }
    const double lg = luminance(ground);
    std::vector<double> apart;
    for (std::uint32_t p : px) apart.push_back(std::fabs(luminance(p) - lg));
    std::sort(apart.rbegin(), apart.rend());
    double sum = 0;
    const std::size_t n = std::max<std::size_t>(1, apart.size() / 10);
    for (std::size_t i = 0; i < n; ++i) sum += apart[i];
    const double lt = lg + sum / n > 1 ? lg - sum / n : lg + sum / n;
    return (std::max(lg, lt) + 0.05) / (std::min(lg, lt) + 0.05);
  }

  std::string before;
  std::array<std::shared_ptr<plat::Image>, 9> oldPanel;
};

TEST_F(ShippedSettingsTest, TheCaptionsStandOutFromTheWindow) {
  ustawienia->miejsce = "SEN";
  ustawienia->fade = ustawienia->dFade = 1;
  plat::cls();
  ustawienia->update();
  ustawienia->draw();
  struct Caption {
    const char* name;
    std::shared_ptr<plat::Image> img;
    int x, y;
  };
  const auto& u = *ustawienia;
  ASSERT_TRUE(u.muzyka && u.efekty && u.tryb);
  const Caption captions[] = {{"music", u.muzyka, 400 - u.muzyka->width() / 2, 140},
                              {"sound", u.efekty, 400 - u.efekty->width() / 2, 210},
                              {"window", u.tryb, 460 - u.tryb->width(), 340}};
  for (const auto& c : captions)
    EXPECT_GE(contrast(c.x, c.y, c.img->width(), c.img->height()), 3.0) << c.name;
}

}  // namespace

}  // namespace settings_gltest

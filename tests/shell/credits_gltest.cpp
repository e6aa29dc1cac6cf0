// The credits screen's loop driven frame by frame, and its shadowed lines on screen.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "contests/memory_game.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "shell/credits.h"
#include "shell/fonts.h"
#include "shell/user_folders.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace credits_gltest {

namespace {

// Thrown from the frame hook to break out of a screen loop that fails to close, so a test ends
// with a failed ASSERT_NO_THROW instead of hanging.
struct LoopBound : std::runtime_error {
  LoopBound() : std::runtime_error("credits ran past their bound") {}
};

const std::string kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Each test fills the script with input keyed by frame number and calls start(), which returns
// only once the screen has closed. SetUp gives it a temporary game folder as the current
// directory, because the game's paths are relative, and a clock that moves only when the frame
// hook moves it.
class CreditsGLTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    testutil::writeFile(dir.file("dane/lang/eng/credits.tsc"),
                        "CREDITS{\n ilosc=3\n tytul=\"Credits\"\n"
                        " t1=\"Made_by 2 400 100 SL\"\n t2=\"the_team 1 400 140 SP\"\n"
                        " t3=\"Thanks 1 400 300 L\"\n}\n");
    auto bg = plat::createPixmap(800, 600, plat::PixFormat::RGB888);
    // One flat colour, so a test can tell the bare background from text at any pixel; the
    // comparison needs a small tolerance because JPEG is lossy.
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) bg->writePixel(x, y, 0xFF306040u);
    ASSERT_TRUE(plat::createDirs(dir.file("gfx/gui")));
    ASSERT_TRUE(plat::savePixmapJPEG(*bg, dir.file("gfx/gui/tlo-quiz.jpg")));
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    lang = "eng";
    font = plat::loadImageFont(kFontFile, 16);
    fontTytulSredni = plat::loadImageFont(kFontFile, 20);
    now = 1000;
    plat::setClockSource([this] { return now; });
    deltatime = TDeltaTime::Create(50);  // 20 ms a frame: delta 1
    mouse = std::make_shared<TKucykiMouse>();
    plat::flushKeys();
    plat::flushMouse();
    // The count goes up before the lookup, so the first frame is number 1 and a script entry at 0
    // would never run. With a bound of 300 the throw comes in frame 301.
    modal::frameHook = [this] {
      now += 20;
      if (++frames > bound) throw LoopBound();
      auto it = script.find(frames);
      if (it != script.end()) it->second();
    };
    // The background comes from the memory game, which loads it.
    savedGame = memoryGame;
    memoryGame = std::make_shared<TMemoryGame>();
    memoryGame->img = plat::loadImage("gfx/gui/tlo-quiz.jpg");
    // Built after the memory game has its picture, since setup() takes the background from there.
    screen = std::make_shared<TCredits>();
    screen->setup();
  }
  void TearDown() override {
    // The hook and the clock source both capture this fixture, so they must be gone before it is
    // destroyed.
    modal::frameHook = nullptr;
    // A test that stops between a press and its release would otherwise leave the button or Escape
    // held down for the next one.
    plat::test::mouseButton(1, false);
    plat::test::keyEvent(27, false);
    plat::flushKeys();
    plat::flushMouse();
    plat::setClockSource({});
    deltatime.reset();
    mouse.reset();
    font.reset();
    fontTytulSredni.reset();
    creditTeksty.clear();
    memoryGame = savedGame;
    lang = "pl";
    plat::changeDir(oldDir);
    GLTest::TearDown();
  }

  // Takes two frames: the press in the given one and the release in the next, replacing whatever
  // the script held for either.
  void clickAt(int frame) {
    script[frame] = [] {
      plat::test::mouseMove(400, 300);
      plat::test::mouseButton(1, true);
    };
    script[frame + 1] = [] { plat::test::mouseButton(1, false); };
  }

  testutil::TempDir dir;
  std::string oldDir;
  int now = 0;
  int frames = 0;
  int bound = 300;
  std::map<int, std::function<void()>> script;
  std::shared_ptr<TCredits> screen;
  std::shared_ptr<TMemoryGame> savedGame;
};

TEST_F(CreditsGLTest, AClickWhileFadingInFadesTheScreenOutFromThere) {
  // The clock starts at 1000, so frame 6 is at 1120 and frame 12 at 1240. The first pair, due at
  // 1100, has begun to slide by then, while the third line, due at 1300, has not.
  clickAt(5);
  testing::internal::CaptureStdout();
  ASSERT_NO_THROW(screen->start());
  testing::internal::GetCapturedStdout();
  // 6 frames up by 0.05 (the click is read in frame 6), then 6 down to 0.
  EXPECT_NEAR(frames, 12, 1);
  EXPECT_FLOAT_EQ(screen->alpha, 0);
  EXPECT_FLOAT_EQ(screen->dAlpha, 0);
  ASSERT_EQ(creditTeksty.size(), 3u);
  for (const auto& line : creditTeksty) EXPECT_FLOAT_EQ(line->a, 0) << line->txt;
  // The first pair was due and slid in; the last line was not due yet and stayed put.
  EXPECT_LT(creditTeksty.front()->x, 600);
  EXPECT_FLOAT_EQ(creditTeksty.back()->x, 600);
}

TEST_F(CreditsGLTest, EscapeClosesTheOpenScreenAndASecondOpeningStartsAfresh) {
  script[40] = [] { plat::test::keyEvent(27, true); };
  script[41] = [] { plat::test::keyEvent(27, false); };
  testing::internal::CaptureStdout();
  ASSERT_NO_THROW(screen->start());
  testing::internal::GetCapturedStdout();
  // Open after 20 frames; Escape in frame 40; 20 frames down.
  EXPECT_NEAR(frames, 60, 1);
  const int firstTime = creditTeksty.front()->time;
  EXPECT_EQ(firstTime, 1000 + 100);

  // Script entries and the bound both count from the start of an opening, so the counter returns
  // to 0 and the old Escape entries go.
  frames = 0;
  script.clear();
  clickAt(3);
  testing::internal::CaptureStdout();
  ASSERT_NO_THROW(screen->start());
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(creditTeksty.size(), 3u);  // read again, not added to the old lines
  // About 60 frames of 20 ms have moved the clock from 1000 to 2200, so a fresh reading puts the
  // first line near 2300.
  EXPECT_GT(creditTeksty.front()->time, firstTime);
  EXPECT_FLOAT_EQ(screen->alpha, 0);
}

TEST_F(CreditsGLTest, TheOpenScreenShowsItsBackgroundTitleAndShadowedLines) {
  screen->tytul = "Credits";
  screen->alpha = 1;
  plat::setBlend(plat::kBlendAlpha);
  screen->draw();
  EXPECT_TRUE(near(pixel(5, 590), 0x306040, 6)) << std::hex << pixel(5, 590);
  // Background pixels are not counted as dark, since their green of 0x60 is far more than 30 away
  // from black.
  int titleDark = 0;
  for (int x = 300; x < 500; ++x)
    for (int y = 10; y < 34; ++y) titleDark += near(pixel(x, y), 0x000000, 30) ? 1 : 0;
  EXPECT_GT(titleDark, 20);

  // A line in the medium title font has a black copy 2 pixels right and down.
  TSpecTekst::dodaj("L", 200, 100, 200, fontTytulSredni, "I", 0);
  TSpecTekst::dodaj("L", 400, 100, 400, font, "I", 0);
  // Puts the lines at their targets and fully visible at once, without running the updates that
  // would slide them there.
  for (auto& line : creditTeksty) {
    line->x = line->dX;
    line->a = 1;
  }
  TSpecTekst::drawAll();
  // Counts near-white and near-black pixels in a box of 25 by 30 around the letter. The lines
  // start at rows 200 and 400, so neither box sees the other line.
  auto shadowRows = [&](int y0) {
    int white = 0, black = 0;
    for (int y = y0; y < y0 + 30; ++y)
      for (int x = 95; x < 120; ++x) {
        white += near(pixel(x, y), 0xFFFFFF, 30) ? 1 : 0;
        black += near(pixel(x, y), 0x000000, 30) ? 1 : 0;
      }
    return std::make_pair(white, black);
  };
  auto [w1, b1] = shadowRows(200);
  auto [w2, b2] = shadowRows(400);
  EXPECT_GT(w1, 10);
  EXPECT_GT(b1, 10);
  EXPECT_GT(w2, 10);
  // Zero can be exact here: the soft edges of a white letter blend into the background colour and
  // never come near black.
  EXPECT_EQ(b2, 0);
}

}  // namespace

}  // namespace credits_gltest

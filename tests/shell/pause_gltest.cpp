// Screenshots of the frame being built, and the pause while the window is not active.
#include <GL/glew.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/gfx/deltatime.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/letterbox.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "shell/fonts.h"
#include "shell/pause.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace pause_gltest {

namespace {

// Checks screenshots and the pause against real pixels. The screenshot tests draw a known scene,
// leave it unflipped and load the saved file back from a temporary current directory. The pause
// tests take the focus away and call checkSusp(), whose loop calls the frame hook on each pass;
// the hook moves a fake clock, keeps the first picture and plays the input scripted for that frame
// number. The count of frames then tells which input ended the pause, and this exception stops a
// pause that does not end.
struct LoopBound : std::runtime_error {
  LoopBound() : std::runtime_error("pause ran past its bound") {}
};

class ShotGLTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    oldDir = plat::currentDir();
    // Screenshots go to the current directory, so each test gets an empty one and shots() lists
    // just what the test left there.
    ASSERT_TRUE(plat::changeDir(dir.path()));
  }
  void TearDown() override {
    plat::changeDir(oldDir);
    GLTest::TearDown();
  }
  std::vector<std::string> shots() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    return names;
  }
  void drawScene() {
    plat::setClsColor(0, 0, 255);
    plat::cls();
    plat::setColor(0, 255, 0);
    // Covers x 100 to 149 and y 100 to 139, so 120, 120 is green while 99, 120, one pixel to the
    // left, is still the blue background.
    plat::drawRect(100, 100, 50, 40);
    plat::setColor(255, 255, 255);
    plat::setClsColor(0, 0, 0);
  }

  testutil::TempDir dir;
  std::string oldDir;
};

TEST_F(ShotGLTest, AScreenshotHoldsTheFrameBeingBuilt) {
  drawScene();
  testing::internal::CaptureStdout();
  makescreenshot();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Zapisano zrzut ekranu!\n");
  auto names = shots();
  ASSERT_EQ(names.size(), 1u);
  auto pm = plat::loadPixmap(dir.file(names[0]));
  ASSERT_NE(pm, nullptr) << names[0];
  EXPECT_EQ(pm->width(), 800);
  EXPECT_EQ(pm->height(), 600);
  EXPECT_TRUE(near(pm->readPixel(120, 120) & 0xFFFFFF, 0x00FF00));
  EXPECT_TRUE(near(pm->readPixel(99, 120) & 0xFFFFFF, 0x0000FF));
  EXPECT_TRUE(near(pm->readPixel(799, 599) & 0xFFFFFF, 0x0000FF));
}

TEST_F(ShotGLTest, AnEarlierScreenshotIsNeverReplaced) {
  auto state = plat::randState();
  int first = plat::randInt(0, 1000);
  int second = plat::randInt(0, 1000);
  // Putting the generator back makes makescreenshot() draw the same two numbers, so the first name
  // it tries is the one already taken.
  plat::setRandState(state);
  const std::string taken = screenshotName(first, second);
  testutil::writeFile(dir.file(taken), "the player's earlier screenshot");
  drawScene();
  testing::internal::CaptureStdout();
  makescreenshot();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Zapisano zrzut ekranu!\n");
  EXPECT_EQ(testutil::readFile(dir.file(taken)), "the player's earlier screenshot");
  // The player's file and the new one: the second screenshot went to another name.
  EXPECT_EQ(shots().size(), 2u);
}

TEST_F(ShotGLTest, AFolderThatCannotBeWrittenReportsTheFailure) {
  // The current directory is gone: nothing can be created in it, not even as root.
  testutil::TempDir gone;
  ASSERT_TRUE(plat::changeDir(gone.path()));
  std::filesystem::remove_all(gone.path());
  // There is a frame to save, so the failure can only come from the missing directory.
  drawScene();
  testing::internal::CaptureStdout();
  makescreenshot();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Nie zapisano zrzutu ekranu!\n");
}

class PauseGLTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    const std::string ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    fontTytul = plat::loadImageFont(ttf, 18);
    fontTytulDuzy = plat::loadImageFont(ttf, 30);
    pausedTxt = "Paused";
    hitAnyTxt = "Press a key";
    now = 1000;
    // Time moves only when the hook adds 20 on a pass, so the tests don't depend on the speed of
    // the machine.
    plat::setClockSource([this] { return now; });
    deltatime = TDeltaTime::Create(50);
    modal::frameHook = [this] {
      now += 20;
      if (++frames > 200) throw LoopBound();
      // Taken before the scripted input of the same pass, so it shows the pause untouched by that
      // input.
      if (frames == 1) firstPic = plat::grabPixmap(0, 0, 800, 600);
      auto it = script.find(frames);
      if (it != script.end()) it->second();
    };
  }
  void TearDown() override {
    // The hook and the clock source both hold this fixture's address, so they must be gone before
    // it is destroyed.
    modal::frameHook = nullptr;
    plat::test::focusEvent(true);
    plat::test::mouseButton(1, false);
    plat::test::mouseButton(2, false);
    // Flushed after the releases above, so that neither presses nor releases carry over into the
    // next test.
    plat::flushKeys();
    plat::flushMouse();
    plat::setClockSource({});
    deltatime.reset();
    fontTytul.reset();
    fontTytulDuzy.reset();
    pausedTxt.clear();
    hitAnyTxt.clear();
    GLTest::TearDown();
  }

  // The picture the pause shows, as its first pass found it.
  std::uint32_t shown(int x, int y) const { return firstPic->readPixel(x, y) & 0xFFFFFF; }
  bool magenta(int x, int y) const { return near(shown(x, y), 0xFF00FF, 40); }
  // Magenta pixels (the texts) in the band of rows [y0, y1).
  int magentaIn(int y0, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 800; ++x) n += magenta(x, y) ? 1 : 0;
    return n;
  }

  int now = 0;
  int frames = 0;
  // Stays null when checkSusp() returns without a pass, so tests assert it before they call
  // shown().
  std::shared_ptr<plat::Pixmap> firstPic;
  // Input by frame number, counted from 1.
  std::map<int, std::function<void()>> script;
};

TEST_F(PauseGLTest, TheVeilAndTextsStayUntilAClickEvenAfterTheWindowIsActiveAgain) {
  plat::setColor(0, 0, 0);
  plat::drawRect(0, 0, 800, 600);
  plat::test::focusEvent(false);
  ASSERT_TRUE(plat::appSuspended());
  script[3] = [] { plat::test::focusEvent(true); };
  script[5] = [] { plat::test::keyEvent(65, true); };
  script[6] = [] { plat::test::keyEvent(65, false); };
  script[8] = [] { plat::test::mouseButton(2, true); };
  EXPECT_EQ(checkSusp(), 0);
  // Focus back on frame 3 and a key on frames 5 and 6 leave the pause running; the right button on
  // frame 8 ends it.
  EXPECT_EQ(frames, 8);
  // White at 0.7 over black.
  ASSERT_NE(firstPic, nullptr);
  // 0.7 of 255 is 178.5, which is 0xB3 when rounded up; the tolerance of 3 leaves room for
  // rounding. The point lies far from the texts.
  EXPECT_TRUE(near(shown(20, 20), 0xB3B3B3, 3)) << std::hex << shown(20, 20);
  // Paused text around y 285, the hint around y 330, both centred on x 400.
  EXPECT_GT(magentaIn(285, 320), 50);
  EXPECT_GT(magentaIn(330, 350), 20);
  // Without a magenta pixel these would stay at 800 and 0, whose middle is 400 too, so the counts
  // above are what prove there is text.
  int left = 800, right = 0;
  for (int y = 285; y < 320; ++y)
    for (int x = 0; x < 800; ++x)
      if (magenta(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_NEAR((left + right) / 2.0, 400, 4);
  // A black outline around the letters; the veil itself is grey.
  int black = 0;
  for (int y = 280; y < 350; ++y)
    for (int x = 0; x < 800; ++x) black += near(shown(x, y), 0x000000, 30) ? 1 : 0;
  EXPECT_GT(black, 30);
  // Nothing pressed during the pause reaches the caller's loop.
  EXPECT_EQ(plat::keyHit(65), 0);
  EXPECT_EQ(plat::mouseHit(2), 0);
  EXPECT_FALSE(plat::appSuspended());
}

// Drawn straight into the window, a flipped frame is gone (here the back buffer is made red
// to show it): the pause waits for the loop's next frame, kept offscreen, and veils that.
TEST_F(PauseGLTest, AFrameFlippedIntoTheWindowIsNotVeiledButTheNextOneIs) {
  // The case exists only while frames are drawn straight into the window, so this is checked
  // first.
  ASSERT_TRUE(plat::internal::drawingDirect());
  plat::setColor(0, 0, 0);
  plat::drawRect(0, 0, 800, 600);
  plat::flip(0);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  plat::test::focusEvent(false);
  EXPECT_EQ(checkSusp(), 0);
  EXPECT_EQ(frames, 0) << "no pause over a lost picture";
  EXPECT_TRUE(plat::appSuspended());

  plat::setColor(0, 0, 0);
  plat::drawRect(0, 0, 800, 600);
  plat::flip(0);
  // Scripted only now, as the first call must return without a pass.
  script[2] = [] { plat::test::mouseButton(1, true); };
  EXPECT_EQ(checkSusp(), 0);
  // The first call left the count at 0, so both passes belong to this pause.
  EXPECT_EQ(frames, 2);
  ASSERT_NE(firstPic, nullptr);
  EXPECT_TRUE(near(shown(20, 20), 0xB3B3B3, 3)) << std::hex << shown(20, 20);
  EXPECT_GT(magentaIn(285, 320), 50);
}

TEST_F(PauseGLTest, EscapeOrALeftClickEndThePauseAndAreNotDeliveredAfterIt) {
  struct Case {
    const char* what;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"Escape", [] { plat::test::keyEvent(27, true); }},
      {"left click", [] { plat::test::mouseButton(1, true); }},
  };
  for (const Case& c : cases) {
    // Without the reset the second case would go on from 2, its first pass would be frame 3, the
    // press set for frame 2 would never come and LoopBound would be thrown.
    frames = 0;
    script.clear();
    script[2] = c.press;
    plat::cls();  // the loop's frame the pause veils
    plat::test::focusEvent(false);
    EXPECT_EQ(checkSusp(), 0) << c.what;
    EXPECT_EQ(frames, 2) << c.what;
    EXPECT_EQ(plat::keyHit(27), 0) << c.what;
    EXPECT_EQ(plat::mouseHit(1), 0) << c.what;
    // The script only presses, so key and button are released here, and the focus returned, before
    // the next case.
    plat::test::keyEvent(27, false);
    plat::test::mouseButton(1, false);
    plat::test::focusEvent(true);
  }
}

TEST_F(PauseGLTest, EmptyTextsStillVeilAndWait) {
  pausedTxt.clear();
  hitAnyTxt.clear();
  script[4] = [] { plat::test::keyEvent(27, true); };
  plat::test::focusEvent(false);
  plat::setColor(0, 0, 0);
  plat::drawRect(0, 0, 800, 600);
  EXPECT_EQ(checkSusp(), 0);
  EXPECT_EQ(frames, 4);
  ASSERT_NE(firstPic, nullptr);
  EXPECT_TRUE(near(shown(20, 20), 0xB3B3B3, 3)) << std::hex << shown(20, 20);
  // Rows 280 to 349 take in the places of both texts, so no letter is drawn while the veil is the
  // same as with texts.
  EXPECT_EQ(magentaIn(280, 350), 0);
  // TearDown() releases the mouse buttons but no key, so the test does that itself.
  plat::test::keyEvent(27, false);
}

}  // namespace

}  // namespace pause_gltest

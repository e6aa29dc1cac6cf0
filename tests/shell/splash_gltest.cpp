// The splash in a window: a stage's picture, and Space skipping the whole splash.
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/gfx/deltatime.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/xml/options.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "shell/splash.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace splash_gltest {

namespace {

// Checks the splash by the pixels it leaves in a real window, on a clock the tests move by hand.
// One test draws a single frame at a chosen moment; the other runs the loop through Logo(), with a
// frame hook that advances the clock and presses Space. The fixture writes the pictures to a
// temporary folder and makes it the current one, so relative paths lead there. The hook throws
// LoopBound to leave a loop that does not end by itself.
struct LoopBound : std::runtime_error {
  LoopBound() : std::runtime_error("splash ran past its bound") {}
};

constexpr std::uint32_t kPanel = 0xD02020;
constexpr std::uint32_t kArc = 0xF0D040;
constexpr std::uint32_t kBar = 0x7E91F2;

class SplashGLTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    solid("gfx/logo/czerw z cieniem.png", 560, 110, kPanel);
    solid("gfx/logo/luk.png", 529, 100, kArc);
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    now = 1000;
    plat::setClockSource([this] { return now; });
    deltatime = TDeltaTime::Create(50);
    options = std::make_shared<TOptions>();
    plat::flushKeys();
  }
  void TearDown() override {
    // The hook captures locals of the test body by reference, and those are gone by now.
    modal::frameHook = nullptr;
    // The skipping test presses Space without releasing it; the next test must find it up.
    plat::test::keyEvent(32, false);
    plat::flushKeys();
    plat::setClockSource({});
    deltatime.reset();
    options.reset();
    titleMusic.reset();
    musicChn.reset();
    plat::setClsColor(0, 0, 0);
    plat::changeDir(oldDir);
    GLTest::TearDown();
  }

  void solid(const std::string& rel, int w, int h, std::uint32_t rgb) {
    auto pm = plat::createPixmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pm->writePixel(x, y, 0xFF000000u | rgb);
    ASSERT_TRUE(plat::createDirs(plat::parentDir(dir.file(rel))));
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file(rel)));
  }

  testutil::TempDir dir;
  std::string oldDir;
  int now = 0;
};

TEST_F(SplashGLTest, TheArcIsWipedInFromTheLeft) {
  TLogo logo;
  logo.stage = 3;
  // With the timer restarted at the current clock, the step below makes the elapsed time exactly
  // 500 ms.
  logo.timer->reset();
  now += 500;  // 200 ln 5: the first 321 pixels of the arc are revealed
  plat::cls();
  EXPECT_EQ(logo.Draw(), 0);
  EXPECT_EQ(logo.stage, 3);
  EXPECT_TRUE(near(pixel(125, 175), kPanel)) << std::hex << pixel(125, 175);
  // The arc starts at x 131: offset 300 is inside the 321 revealed pixels, offset 340 is not and
  // still shows the bar. At 529 wide it would end at 660, so 655 is on the bar and 670 on the
  // panel.
  EXPECT_TRUE(near(pixel(131 + 300, 220), kArc)) << std::hex << pixel(431, 220);
  EXPECT_TRUE(near(pixel(131 + 340, 220), kBar)) << std::hex << pixel(471, 220);
  EXPECT_TRUE(near(pixel(655, 265), kBar)) << std::hex << pixel(655, 265);
  EXPECT_TRUE(near(pixel(670, 220), kPanel)) << std::hex << pixel(670, 220);
}

TEST_F(SplashGLTest, SpaceSkipsTheSplashAndStopsTheMusic) {
  std::vector<short> tune(44100, 1000);
  ASSERT_TRUE(plat::createDirs(dir.file("sfx/inne")));
  ASSERT_TRUE(plat::saveOggVorbis(dir.file("sfx/inne/intr.ogg"), tune, 22050, 1));
  wgrajTytulowaMuzyczke();
  // At volume 0 the music would not start and playedDuring would stay false.
  options->musicVol = 1;
  int frames = 0;
  bool playedDuring = false;
  modal::frameHook = [&] {
    now += 20;
    // 600 frames of 20 ms are 12 s, more than the roughly 8.5 s of a full splash.
    if (++frames > 600) throw LoopBound();
    if (frames == 2) playedDuring = musicChn && musicChn->playing();
    if (frames == 30) plat::test::keyEvent(32, true);
  };
  ASSERT_NO_THROW(Logo());
  EXPECT_EQ(frames, 30);
  EXPECT_TRUE(playedDuring);
  ASSERT_NE(musicChn, nullptr);
  EXPECT_FALSE(musicChn->playing());
  // From here on every screen clears to the splash's colour.
  plat::cls();
  EXPECT_TRUE(near(pixel(400, 300), 0xB4C8DC)) << std::hex << pixel(400, 300);
}

}  // namespace

}  // namespace splash_gltest

// The load screen's picture: the background and exactly the first n of 25 bar segments
// lit after n loading steps, on a fixture of plain-coloured images.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/gfx/deltatime.h"
#include "platform/clock.h"
#include "platform/pixmap.h"
#include "shell/load_screen.h"
#include "shell/user_folders.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace load_screen_gltest {

namespace {

// Runs the load screen on a GL fixture and reads pixels back to see which bar segments are lit.
// The fixture makes a temporary folder the working directory, because the pictures are written and
// looked up by relative path, and sets lang to match the background's folder. Each picture has one
// plain colour, so a pixel's colour tells which picture was drawn there. A screen needs start()
// first, which draws the empty bar; each dodaj() then counts one loading step.
std::shared_ptr<plat::Pixmap> solid(int w, int h, std::uint32_t rgb) {
  auto pm = plat::createPixmap(w, h, plat::PixFormat::RGB888);
  // Callers pass only red, green and blue; the alpha is forced to full here.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pm->writePixel(x, y, 0xFF000000u | rgb);
  return pm;
}

class LoadScreenTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    old_dir_ = std::filesystem::current_path();
    old_lang_ = lang;
    lang = "eng";
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override {
    // The working directory belongs to the whole process, and it has to leave the temporary folder
    // before dir_ is destroyed.
    std::filesystem::current_path(old_dir_);
    lang = old_lang_;
    GLTest::TearDown();
  }

  // Green lit segments, red unlit ones, a blue background.
  void writeImages() {
    std::filesystem::create_directories("gfx/gui/mainmenu/lang/eng");
    ASSERT_TRUE(plat::savePixmapPNG(*solid(20, 20, 0x00FF00), "gfx/gui/mainmenu/on.png"));
    ASSERT_TRUE(plat::savePixmapPNG(*solid(20, 20, 0xFF0000), "gfx/gui/mainmenu/off.png"));
    ASSERT_TRUE(plat::savePixmapJPEG(*solid(800, 600, 0x0000FF),
                                     "gfx/gui/mainmenu/lang/eng/load.jpg", 100));
  }

  // 1 lit, 0 unlit, -1 neither, for the segment's middle pixel.
  static int segment(int i) {
    // The segment pictures are 20 x 20, so an offset of 10 lands in the middle.
    const std::uint32_t p = pixel(TLoadScreen::segmentX(i) + 10, TLoadScreen::kSegmentY + 10);
    const int r = (p >> 16) & 255, g = (p >> 8) & 255;
    // Segments are blended over blue, so a lit one reads about (0, 230, 26) and not pure green;
    // the limits of 200 and 40 allow for that. Bare background passes neither test.
    if (g > 200 && r < 40) return 1;
    if (r > 200 && g < 40) return 0;
    return -1;
  }

  testutil::TempDir dir_;
  std::filesystem::path old_dir_;
  std::string old_lang_;
};

TEST_F(LoadScreenTest, StepsLightTheSegmentsFromTheLeft) {
  writeImages();
  // Steps past the last segment, such as 26 or 40, leave the bar at 25.
  struct Case {
    int steps;
    int lit;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {20, 20}, {24, 24}, {25, 25}, {26, 25}, {40, 25}};
  for (const Case& c : cases) {
    TLoadScreen screen;
    screen.start();
    for (int s = 0; s < c.steps; ++s) screen.dodaj();
    EXPECT_EQ(screen.litSegments(), c.lit) << c.steps << " steps";
    for (int i = 1; i <= TLoadScreen::kSegments; ++i)
      EXPECT_EQ(segment(i), i <= c.lit ? 1 : 0) << c.steps << " steps, segment " << i;
  }
}

TEST_F(LoadScreenTest, FirstFrameShowsTheBackgroundAndTheBarAtNineTenths) {
  writeImages();
  TLoadScreen screen;
  screen.start();
  // The background at full alpha, the segments at 0.9 over it.
  EXPECT_TRUE(near(pixel(400, 100), 0x0000FF, 6)) << std::hex << pixel(400, 100);
  // Red at 0.9 over blue gives 0.9 * 255 = 230 (E6) red and 0.1 * 255 = 26 (1A) blue.
  EXPECT_TRUE(near(pixel(TLoadScreen::segmentX(1) + 10, 550), 0xE6001A, 6))
      << std::hex << pixel(TLoadScreen::segmentX(1) + 10, 550);
  // Nothing beside the bar's ends.
  EXPECT_TRUE(near(pixel(TLoadScreen::segmentX(1) - 3, 550), 0x0000FF, 6));
  // The last segment covers 20 pixels from its x, so 23 is just past its right end.
  EXPECT_TRUE(near(pixel(TLoadScreen::segmentX(25) + 23, 550), 0x0000FF, 6));
}

TEST_F(LoadScreenTest, MissingImagesAreLeftOut) {
  TLoadScreen screen;
  screen.start();
  screen.dodaj();
  // The step is counted even when there is nothing to draw.
  EXPECT_EQ(screen.nr, 1);
  EXPECT_FALSE(screen.img);
  EXPECT_EQ(pixel(400, 100), 0x000000u);
  EXPECT_EQ(pixel(TLoadScreen::segmentX(1) + 10, 550), 0x000000u);
}

TEST_F(LoadScreenTest, EachStepTicksTheFrameTimer) {
  writeImages();
  int now = 10000;
  plat::setClockSource([&now] { return now; });
  auto old_timer = deltatime;
  deltatime = TDeltaTime::Create(60);
  // Takes the first reading at 10000, so the first step below measures exactly 30 ms.
  deltatime->Update();
  TLoadScreen screen;
  screen.start();
  now += 30;
  screen.dodaj();
  // delta is in frames of 1000 / 60 ms: 30 ms gives 1.8, and the next 10 ms give 0.6. Had the
  // first step not moved the timer on, the second would measure 40 ms.
  EXPECT_NEAR(delta, 30 / (1000.0f / 60), 1e-4);
  now += 10;
  screen.dodaj();
  EXPECT_NEAR(delta, 10 / (1000.0f / 60), 1e-4);
  deltatime = old_timer;
  // The clock source refers to the local variable now, so it must be removed before the test
  // returns.
  plat::setClockSource(nullptr);
}

}  // namespace

}  // namespace load_screen_gltest

#include <GL/glew.h>

#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace image_gltest {

using plat::PixFormat;
using plat::Pixmap;

namespace {

class ImageGLTest : public GLTest {
 protected:
  static void background(int x, int y, int w, int h, std::uint32_t rgb) {
    plat::setBlend(plat::kBlendSolid);
    plat::setColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    plat::drawRect(float(x), float(y), float(w), float(h));
    plat::setColor(255, 255, 255);
  }

  static Pixmap pixmapOf(const std::vector<std::vector<std::uint32_t>>& rows, PixFormat fmt) {
    Pixmap pm(int(rows[0].size()), int(rows.size()), fmt);
    for (int y = 0; y < pm.height(); ++y)
      for (int x = 0; x < pm.width(); ++x) pm.writePixel(x, y, rows[y][x]);
    return pm;
  }

  static int red(std::uint32_t rgb) { return int(rgb >> 16); }
};

constexpr std::uint32_t kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

TEST_F(ImageGLTest, NearestOrFilteredWhenScaled) {
  const Pixmap pm = pixmapOf({{0xFF000000, 0xFFFFFFFF}}, PixFormat::RGB888);
  struct Case {
    int flags;
    std::uint32_t want[4];
  };
  // Filtered pixels sample a quarter and three quarters of the way between the texels.
  const std::vector<Case> cases = {
      {0, {kBlack, kBlack, kWhite, kWhite}},
      {plat::kFiltered, {kBlack, 0x404040, 0xBFBFBF, kWhite}},
  };
  plat::setBlend(plat::kBlendSolid);
  plat::setScale(2, 2);
  int y = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    plat::drawImage(plat::loadImage(pm, c.flags), 10, float(y));
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(near(pixel(10 + i, y), c.want[i], 3))
          << i << ": " << std::hex << pixel(10 + i, y);
    y += 10;
  }
}

TEST_F(ImageGLTest, MipmappedImagesAverageWhenDrawnSmaller) {
  Pixmap checker(64, 64, PixFormat::RGB888);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) checker.writePixel(x, y, (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u);
  plat::setBlend(plat::kBlendSolid);
  plat::setScale(0.25f, 0.25f);
  struct Case {
    int flags;
    bool grey;
  };
  int x = 10;
  for (const Case& c : {Case{0, false}, Case{plat::kMipmapped, true},
                        Case{plat::kMipmapped | plat::kFiltered, true}}) {
    SCOPED_TRACE(c.flags);
    const auto img = plat::loadImage(checker, c.flags);
    // Unscaled first: the picture's own pixels, and the draw after it still uses the copies.
    plat::setScale(1, 1);
    plat::drawImage(img, float(x), 100);
    for (int i = 0; i < 16; i += 5) {
      EXPECT_EQ(pixel(x + i, 100 + i), kBlack) << i;
      EXPECT_EQ(pixel(x + i + 1, 100 + i), kWhite) << i;
    }
    plat::setScale(0.25f, 0.25f);
    plat::drawImage(img, float(x), 10);
    for (int i = 0; i < 16; i += 5) {
      const std::uint32_t p = pixel(x + i, 10 + i);
      if (c.grey)
        EXPECT_TRUE(near(p, 0x808080, 3)) << std::hex << p;
      else
        EXPECT_TRUE(p == kBlack || p == kWhite) << std::hex << p;
    }
    x += 30;
  }
}

TEST_F(ImageGLTest, MaskedFlagMakesBlackClearOnlyWithoutAlpha) {
  testutil::TempDir dir;
  Pixmap half(16, 16, PixFormat::RGB888);
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) half.writePixel(x, y, 0xFFFFFFFFu);
  ASSERT_TRUE(plat::savePixmapJPEG(half, dir.file("half.jpg"), 100));
  // Opaque black next to a clear white pixel.
  ASSERT_TRUE(plat::savePixmapPNG(pixmapOf({{0xFF000000, 0x00FFFFFF}}, PixFormat::RGBA8888),
                                  dir.file("alpha.png")));
  struct Case {
    const char* name;
    const char* file;
    int flags;
    int px0, px1;  // image pixels to look at (x, row 1)
    std::uint32_t want0, want1;
  };
  const std::vector<Case> cases = {
      {"jpeg default flags", "half.jpg", -1, 2, 13, kBlue, kWhite},
      {"jpeg masked only", "half.jpg", plat::kMasked, 2, 13, kBlue, kWhite},
      {"jpeg flags 6 keeps black", "half.jpg", 6, 2, 13, kBlack, kWhite},
      {"png alpha kept", "alpha.png", -1, 0, 1, kBlack, kBlue},
  };
  int x = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    background(x, 10, 20, 20, kBlue);
    auto img = plat::loadImage(dir.file(c.file), c.flags);
    ASSERT_TRUE(img);
    plat::setBlend(plat::kBlendAlpha);
    plat::drawImage(img, float(x), 10);
    EXPECT_EQ(pixel(x + c.px0, 10), c.want0);
    EXPECT_EQ(pixel(x + c.px1, 10), c.want1);
    x += 30;
  }
}

TEST_F(ImageGLTest, FilteredMaskedEdgesHaveNoDarkFringe) {
  // Red beside the mask colour, stretched: the clear pixel took red, so the edge fades
  // from red to the background instead of through dark red.
  const Pixmap pm = pixmapOf({{0xFFFF0000, 0xFF000000}}, PixFormat::RGB888);
  background(400, 10, 16, 8, 0x00FF00);
  plat::setBlend(plat::kBlendAlpha);
  plat::setScale(8, 8);
  plat::drawImage(plat::loadImage(pm), 400, 10);
  // Pixel 8 samples 7/16 of the red texel: red 0.4375 * 255 over green.
  const std::uint32_t edge = pixel(408, 12);
  EXPECT_TRUE(near(edge, 0x6F8F00, 4)) << std::hex << edge;
  EXPECT_TRUE(near(pixel(400, 12), 0xFF0000, 2));
  EXPECT_TRUE(near(pixel(415, 12), 0x00FF00, 2));
}

TEST_F(ImageGLTest, AnimImageFramesFollowTheCellOrder) {
  // 3 x 2 cells of 2 x 2 pixels: cell n has colour n * 0x20 on every channel.
  Pixmap sheet(6, 4, PixFormat::RGB888);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      sheet.writePixel(x, y, 0xFF000000u | (0x202020u * ((y / 2) * 3 + x / 2 + 1)));
  auto img = plat::loadAnimImage(sheet, 2, 2, 0, 0, 0);
  ASSERT_TRUE(img);
  ASSERT_EQ(img->frameCount(), 6);
  plat::setBlend(plat::kBlendSolid);
  for (int f = 0; f < 6; ++f) plat::drawImage(img, float(10 + 4 * f), 10, f);
  plat::drawImage(img, 40, 10, 6);  // past the last frame: nothing
  plat::drawImage(img, 40, 10, -1);
  for (int f = 0; f < 6; ++f) {
    EXPECT_EQ(pixel(10 + 4 * f, 10), 0x202020u * (f + 1)) << f;
    EXPECT_EQ(pixel(11 + 4 * f, 11), 0x202020u * (f + 1)) << f;
  }
  EXPECT_EQ(pixel(40, 10), kBlack);
}

TEST_F(ImageGLTest, ImagesOutliveTheContextAndLoadWithoutAWindow) {
  const Pixmap redPm = pixmapOf({{0xFFFF0000}}, PixFormat::RGB888);
  const Pixmap greenPm = pixmapOf({{0xFF00FF00}}, PixFormat::RGB888);
  auto drawnBefore = plat::loadImage(redPm, 0);
  auto dropped = plat::loadImage(greenPm, 0);
  plat::setBlend(plat::kBlendSolid);
  plat::drawImage(drawnBefore, 0, 0);
  plat::drawImage(dropped, 1, 0);
  const int gen = plat::contextGeneration();

  pinLoadedLibraries();
  plat::closeGraphics();
  ASSERT_FALSE(plat::graphicsOpen());
  auto loadedClosed = plat::loadImage(pixmapOf({{0xFF0000FF}}, PixFormat::RGB888), 0);
  ASSERT_TRUE(loadedClosed);
  plat::drawImage(loadedClosed, 0, 0);  // no window: nothing happens

  // An X server with no client left resets itself and refuses connections for a moment.
  std::string log;
  plat::setDebugLogSink([&](const std::string& l) { log += l + "\n"; });
  bool reopened = false;
  for (int attempt = 0; attempt < 40 && !reopened; ++attempt) {
    if (attempt) plat::sleepMs(50);
    reopened = plat::openGraphics(kWidth, kHeight, 0, 60);
  }
  plat::setDebugLogSink(nullptr);
  ASSERT_TRUE(reopened) << log;
  EXPECT_NE(plat::contextGeneration(), gen);
  plat::setup2DMatrices(kWidth, kHeight);
  plat::cls();
  plat::drawImage(loadedClosed, 10, 10);
  plat::drawImage(drawnBefore, 11, 10);
  // An image whose texture died with the old context must not delete a new texture that
  // happens to reuse the old name.
  dropped.reset();
  plat::drawImage(loadedClosed, 12, 10);
  plat::drawImage(drawnBefore, 13, 10);
  EXPECT_EQ(pixel(10, 10), kBlue);
  EXPECT_EQ(pixel(11, 10), 0xFF0000u);
  EXPECT_EQ(pixel(12, 10), kBlue);
  EXPECT_EQ(pixel(13, 10), 0xFF0000u);
}

}  // namespace
}  // namespace image_gltest

/*
 * Checks how pictures become images without opening a window: masking, flags, file loading,
 * handles, cell splitting and packing. Pictures are mostly small pixmaps built in memory, and
 * results are read back through frame pixels, sizes, handles and texture rectangles, so no drawing
 * is needed. Larger tests walk a table of cases and use SCOPED_TRACE to tell which case failed.
 * The tests share no state, since each builds its own pixmaps and images, and tests that touch
 * files use a temporary directory of their own.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "support/temp_dir.h"

using plat::PixFormat;
using plat::Pixmap;

namespace {

// Builds an RGB pixmap from rows of 0xRRGGBB values.
Pixmap rgbFrom(const std::vector<std::vector<std::uint32_t>>& rows) {
  // The first row sets the width, so there must be at least one row and no later row may be
  // shorter. The values carry no alpha byte; pixels of this format read back with alpha 255.
  Pixmap pm(int(rows[0].size()), int(rows.size()), PixFormat::RGB888);
  for (int y = 0; y < pm.height(); ++y)
    for (int x = 0; x < pm.width(); ++x) pm.writePixel(x, y, rows[y][x]);
  return pm;
}

}  // namespace

// The mask matches exact black, and a masked pixel gets alpha 0 plus the average colour of its
// non-black neighbours, channel by channel. In the eight-neighbour case each channel sums to 8 +
// 16 + 32 + 2 = 58, and 58 / 8 truncates to 7, giving 0x070707. In the corner case each channel is
// 48 / 3 = 16, or 0x10; the white third column would raise that if it were reached.
TEST(ApplyMask, BlackTurnsClearAndTakesItsNeighboursMeanColour) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::uint32_t>> rows;
    int x, y;
    std::uint32_t want;  // 0xAARRGGBB after the mask
  };
  const std::vector<Case> cases = {
      {"opaque pixel keeps its colour", {{0x102030}}, 0, 0, 0xFF102030},
      {"near-black is not the mask colour", {{0x000001}}, 0, 0, 0xFF000001},
      {"lone black pixel stays black", {{0x000000}}, 0, 0, 0x00000000},
      {"black among black has no colour to take",
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
       1,
       1,
       0x00000000},
      // Mean of 10, 20 and 31 on red is 20.33: truncated to 20.
      {"mean of three neighbours, truncated",
       {{0x0A0000, 0x140000, 0}, {0, 0, 0x1F0000}, {0, 0, 0}},
       1,
       1,
       0x00140000},
      {"all eight neighbours count, diagonals too",
       {{0x080000, 0x000800, 0x000008}, {0x100000, 0, 0x001000}, {0x000010, 0x202020, 0x020202}},
       1,
       1,
       0x00070707},
      {"corner pixel looks at its three neighbours only",
       {{0, 0x300000, 0xFFFFFF}, {0x003000, 0x000030, 0xFFFFFF}},
       0,
       0,
       0x00101010},
      // Neighbours are read from the original pixels: a bled pixel gives no colour on.
      {"bleed reads original pixels", {{0x600000, 0, 0}}, 2, 0, 0x00000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto out = plat::applyMask(rgbFrom(c.rows));
    // The mask result needs an alpha channel even though its source has none, so the format is
    // settled before any pixel is compared.
    ASSERT_EQ(out->format(), PixFormat::RGBA8888);
    EXPECT_EQ(out->readPixel(c.x, c.y), c.want) << std::hex << out->readPixel(c.x, c.y);
  }
}

// The black pixel's one neighbour is 0x405060, so masking turns it into 0x00405060: alpha 0, but
// with the neighbour's colour. Where the mask does not apply it stays 0xFF000000.
TEST(ImageFlags, MaskAppliesOnlyToPicturesWithoutAlpha) {
  Pixmap rgb = rgbFrom({{0x000000, 0x405060}});
  Pixmap rgba(2, 1, PixFormat::RGBA8888);
  rgba.writePixel(0, 0, 0xFF000000u);  // opaque black stays opaque
  rgba.writePixel(1, 0, 0x20405060u);
  struct Case {
    const char* name;
    const Pixmap* pm;
    int flags;
    std::uint32_t px0, px1;
  };
  const std::vector<Case> cases = {
      {"default flags mask", &rgb, -1, 0x00405060, 0xFF405060},
      {"masked", &rgb, 1, 0x00405060, 0xFF405060},
      {"filtered+mipmapped keeps black", &rgb, 6, 0xFF000000, 0xFF405060},
      {"plain keeps black", &rgb, 0, 0xFF000000, 0xFF405060},
      {"alpha picture keeps its own", &rgba, -1, 0xFF000000, 0x20405060},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto img = plat::loadImage(*c.pm, c.flags);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->frame(0).readPixel(0, 0), c.px0);
    EXPECT_EQ(img->frame(0).readPixel(1, 0), c.px1);
  }
  // The image reports the flags that -1 stands for, not -1 itself, while an explicit value comes
  // back unchanged.
  EXPECT_EQ(plat::loadImage(rgb)->flags(), plat::kMasked | plat::kFiltered);
  EXPECT_EQ(plat::loadImage(rgb, 6)->flags(), 6);
}

// The mask needs exact black, which lossy compression could disturb. The edge at x = 8 falls on a
// JPEG block boundary, so each 8 x 8 block is one flat colour. The left half is never written and
// relies on a new pixmap being black.
TEST(ImageFlags, MaskedJpegFileLoadsWithTransparentBlack) {
  testutil::TempDir dir;
  Pixmap pm(16, 16, PixFormat::RGB888);
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) pm.writePixel(x, y, 0xFFFFFFFFu);
  ASSERT_TRUE(plat::savePixmapJPEG(pm, dir.file("half.jpg"), 100));
  auto img = plat::loadImage(dir.file("half.jpg"));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->frame(0).readPixel(1, 1) >> 24, 0u);
  EXPECT_EQ(img->frame(0).readPixel(14, 1) >> 24, 255u);
}

TEST(ImageLoad, MissingOrBrokenFilesGiveNoImage) {
  testutil::TempDir dir;
  // This file exists but cannot be decoded, which must end the same way as a missing file: a null
  // image.
  testutil::writeFile(dir.file("junk.png"), "not a picture");
  EXPECT_FALSE(plat::loadImage(dir.file("missing.png")));
  EXPECT_FALSE(plat::loadImage(dir.file("junk.png")));
  EXPECT_FALSE(plat::loadAnimImage(dir.file("junk.png"), 4, 4));
}

TEST(ImageLoad, KeepsItsOwnCopyOfThePixels) {
  Pixmap pm = rgbFrom({{0x112233}});
  auto img = plat::loadImage(pm, 0);
  pm.writePixel(0, 0, 0xFFFFFFFFu);
  EXPECT_EQ(img->frame(0).readPixel(0, 0), 0xFF112233u);
}

// Odd sizes show that the halves are not truncated: 41 / 2 is 20.5 and 31 / 2 is 15.5. Both are
// exact in a float, so plain equality works.
TEST(ImageHandle, TopLeftByDefaultAndMidHandleIsExactCentre) {
  auto img = plat::loadImage(Pixmap(41, 31, PixFormat::RGBA8888), 0);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->handleX(), 0.0f);
  EXPECT_EQ(img->handleY(), 0.0f);
  img->midHandle();
  EXPECT_EQ(img->handleX(), 20.5f);
  EXPECT_EQ(img->handleY(), 15.5f);
  EXPECT_EQ(img->width(), 41);
  EXPECT_EQ(img->height(), 31);
}

TEST(ImageAnim, CellsGoLeftToRightThenTopToBottom) {
  // 3 x 2 cells of 2 x 1 pixels; each cell's colour is its number; a spare column on the right.
  Pixmap sheet(7, 2, PixFormat::RGBA8888);
  // With three cells to a row, the pixel at x = 5, y = 1 gets 1 * 3 + 5 / 2 = 5, the last cell.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x) sheet.writePixel(x, y, 0xFF000000u | std::uint32_t(y * 3 + x / 2));
  sheet.writePixel(6, 0, 0xFFFFFFFFu);
  struct Case {
    int first, count;
    std::vector<int> cells;
  };
  // A count of 0 takes all cells from the first one to the end.
  const std::vector<Case> cases = {
      {0, 0, {0, 1, 2, 3, 4, 5}},
      {2, 3, {2, 3, 4}},
      {4, 0, {4, 5}},
      {4, 9, {4, 5}},  // clipped to the cells that exist
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    auto img = plat::loadAnimImage(sheet, 2, 1, c.first, c.count, 0);
    ASSERT_TRUE(img);
    // This must stop the test on a mismatch, because the loop below indexes the expected cells by
    // the image's frame count.
    ASSERT_EQ(img->frameCount(), int(c.cells.size()));
    EXPECT_EQ(img->width(), 2);
    EXPECT_EQ(img->height(), 1);
    for (int i = 0; i < img->frameCount(); ++i) {
      EXPECT_EQ(img->frame(i).readPixel(0, 0), 0xFF000000u | std::uint32_t(c.cells[i]));
      EXPECT_EQ(img->frame(i).readPixel(1, 0), 0xFF000000u | std::uint32_t(c.cells[i]));
    }
  }
  // Cells are numbered 0 to 5, so starting at 6 leaves nothing. A zero cell width, or a cell wider
  // than the 7-pixel sheet, gives no image either.
  EXPECT_FALSE(plat::loadAnimImage(sheet, 2, 1, 6, 0, 0));
  EXPECT_FALSE(plat::loadAnimImage(sheet, 0, 1, 0, 0, 0));
  EXPECT_FALSE(plat::loadAnimImage(sheet, 8, 1, 0, 0, 0));
}

TEST(ImageAnim, ClockStripSplitsIntoElevenFrames) {
  auto img = plat::loadAnimImage(Pixmap(220, 24, PixFormat::RGB888), 20, 24);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->frameCount(), 11);
}

TEST(ImageGl, BindWithoutAWindowDoesNothing) {
  ASSERT_FALSE(plat::graphicsOpen());
  auto img = plat::loadImage(Pixmap(2, 2, PixFormat::RGBA8888), 0);
  EXPECT_FALSE(img->bind(0));
  EXPECT_FALSE(img->bind(5));
}

TEST(ImagePack, OnlyPicturesAlikeAndUnmipmappedShareATexture) {
  auto make = [](int w, int h, int flags) {
    return plat::loadImage(Pixmap(w, h, PixFormat::RGBA8888), flags);
  };
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<plat::Image>> images;
    bool packed;
  };
  const int kF = plat::kFiltered;
  // Packing changes the images it accepts, so each case makes fresh ones.
  const std::vector<Case> cases = {
      {"two of a kind", {make(8, 8, kF), make(6, 10, kF)}, true},
      {"flags differ", {make(8, 8, kF), make(8, 8, 0)}, false},
      {"mipmapped", {make(8, 8, kF | plat::kMipmapped), make(8, 8, kF | plat::kMipmapped)}, false},
      {"a missing picture", {make(8, 8, kF), nullptr}, false},
      {"none", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Null pictures get no entry here, yet the check below pairs entries with images by index. A
    // null must therefore come after the real pictures in its case.
    std::vector<const void*> before;
    for (const auto& img : c.images)
      if (img) before.push_back(img->textureOf(0));
    EXPECT_EQ(plat::packImages(c.images), c.packed);
    if (c.packed) {
      EXPECT_EQ(c.images[0]->textureOf(0), c.images[1]->textureOf(0));
    } else {
      // Left as they were: each its own texture, drawn whole.
      for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(c.images[i]->textureOf(0), before[i]);
        float u0, v0, u1, v1;
        c.images[i]->texRect(0, u0, v0, u1, v1);
        EXPECT_EQ(std::vector<float>({u0, v0, u1, v1}), std::vector<float>({0, 0, 1, 1}));
      }
    }
  }
  // Packed once, a picture is not packed again.
  auto a = make(4, 4, kF), b = make(4, 4, kF);
  // A single picture can be packed alone, which leaves a already packed for the next call while b
  // is still untouched.
  ASSERT_TRUE(plat::packImages({a}));
  EXPECT_FALSE(plat::packImages({a, b}));
}

// Each frame keeps its size and handle and its own part of the shared texture, a pixel
// clear of the sheet's edge and of its neighbour.
TEST(ImagePack, FramesKeepTheirOwnPartOfTheTexture) {
  Pixmap red(3, 2, PixFormat::RGBA8888), blue(2, 4, PixFormat::RGBA8888);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) red.writePixel(x, y, 0xFFFF0000u + std::uint32_t(x + 3 * y));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) blue.writePixel(x, y, 0x800000FFu);
  auto a = plat::loadImage(red, plat::kFiltered);
  auto b = plat::loadImage(blue, plat::kFiltered);
  // The handle is set before packing, so the 1.5 checked later shows that packing preserved it.
  a->midHandle();
  ASSERT_TRUE(plat::packImages({a, b}));
  // Sizes and handles as loaded.
  EXPECT_EQ(a->width(), 3);
  EXPECT_EQ(b->height(), 4);
  EXPECT_EQ(a->handleX(), 1.5f);
  // The sheet: (3 + 2) + (2 + 2) wide, 4 + 2 high.
  const float W = 9, H = 6;
  struct Case {
    std::shared_ptr<plat::Image> img;
    float u0, v0, u1, v1;
  };
  // The first picture starts one pixel in and spans x 1 to 4. The second starts after that
  // picture's 3 + 2 pixels plus its own border, at 6, and spans 6 to 8. Both start at y = 1 and
  // end at 1 plus their height: 3 and 5.
  for (const auto& c : {Case{a, 1 / W, 1 / H, 4 / W, 3 / H}, Case{b, 6 / W, 1 / H, 8 / W, 5 / H}}) {
    float u0, v0, u1, v1;
    c.img->texRect(0, u0, v0, u1, v1);
    EXPECT_FLOAT_EQ(u0, c.u0);
    EXPECT_FLOAT_EQ(v0, c.v0);
    EXPECT_FLOAT_EQ(u1, c.u1);
    EXPECT_FLOAT_EQ(v1, c.v1);
  }
}

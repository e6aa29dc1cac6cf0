#include "ponies/garderoba.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/pixmap.h"

namespace {

std::shared_ptr<plat::Pixmap> filled(int w, int h, plat::PixFormat fmt, std::uint32_t argb) {
  auto pm = plat::createPixmap(w, h, fmt);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pm->writePixel(x, y, argb);
  return pm;
}

TEST(Blend, OneChannelIsCutTowardZero) {
  struct Case {
    int overlay, alpha, base, result;
  } cases[] = {{0, 128, 255, 126}, {255, 128, 0, 128}, {200, 128, 100, 150}, {0, 1, 255, 253},
               {0, 254, 255, 0},   {77, 255, 200, 77}, {90, 0, 33, 33}};
  for (const Case& c : cases) {
    const std::uint32_t grey = std::uint32_t(c.base) * 0x010101u;
    auto base = filled(1, 1, plat::PixFormat::RGB888, 0xFF000000u | grey);
    auto over = filled(1, 1, plat::PixFormat::RGBA8888,
                       std::uint32_t(c.alpha) << 24 | std::uint32_t(c.overlay) << 16 | 0x00FF00u);
    EXPECT_EQ(TGarderoba::polaczObrazki(base, over), base);
    const std::uint32_t px = base->readPixel(0, 0);
    EXPECT_EQ(int((px >> 16) & 0xFF), c.result) << c.overlay << " " << c.alpha << " " << c.base;
    // The other channels blend by the same weight.
    if (c.alpha == 255) {
      EXPECT_EQ(int((px >> 8) & 0xFF), 255);
    }
    if (c.alpha == 0) {
      EXPECT_EQ(px & 0xFFFFFFu, grey);
    }
  }
}

TEST(Blend, ASmallerOverlayChangesOnlyItsCorner) {
  auto base = filled(8, 6, plat::PixFormat::RGB888, 0xFF102030u);
  auto over = filled(3, 2, plat::PixFormat::RGBA8888, 0xFFF0E0D0u);
  TGarderoba::polaczObrazki(base, over);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(base->readPixel(x, y) & 0xFFFFFFu, x < 3 && y < 2 ? 0xF0E0D0u : 0x102030u)
          << x << "," << y;
  // A larger overlay is cut at the base's edges; the base keeps its size.
  auto big = filled(20, 20, plat::PixFormat::RGBA8888, 0xFF000000u);
  TGarderoba::polaczObrazki(base, big);
  EXPECT_EQ(base->width(), 8);
  EXPECT_EQ(base->readPixel(7, 5) & 0xFFFFFFu, 0u);
}

TEST(Blend, AnOverlayWithoutAlphaReplacesWhatItCovers) {
  auto base = filled(2, 2, plat::PixFormat::RGBA8888, 0x80102030u);
  auto over = filled(1, 1, plat::PixFormat::RGB888, 0xFF405060u);
  TGarderoba::polaczObrazki(base, over);
  EXPECT_EQ(base->readPixel(0, 0), 0x80405060u);  // the base keeps its own alpha
  EXPECT_EQ(base->readPixel(1, 1), 0x80102030u);
  EXPECT_EQ(TGarderoba::polaczObrazki(base, nullptr), base);
}

}  // namespace

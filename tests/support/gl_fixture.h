// Picture tests: one 800 x 600 window for the whole test process, the 2D matrices set,
// the picture cleared to black before each test, and pixel reads of what was drawn.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

class GLTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  void SetUp() override;
  void TearDown() override { reset2D(); }

 public:
  // The 2D layer's start state: mask blend, white, opaque, unscaled, unrotated, full view.
  static void reset2D();

  // 0xRRGGBB of the picture being built (top-left origin).
  static std::uint32_t pixel(int x, int y);
  // Whether any pixel of the w x h box at (x, y) is exactly `rgb` (0xRRGGBB).
  static bool anyPixel(int x, int y, int w, int h, std::uint32_t rgb);
  // Each channel of a and b (0xRRGGBB) within tol.
  static bool near(std::uint32_t a, std::uint32_t b, int tol = 2);
};

// Closing the last window unloads the GL driver, and the leak checker can then no longer
// name (or suppress) the driver's own leaks: a test that closes the window first keeps
// every loaded library loaded.
void pinLoadedLibraries();

// Before a leak check: every library stays loaded (see above), the game's globals let go
// (releaseGameGlobals), then the window and the sound device close, so the checker stops
// none of the renderer's and mixer's threads.
void closeLibrariesForLeakCheck();

// After a drawn and presented frame, checks that the renderer is Mesa's software one and that
// it runs no rasteriser thread ("llvmpipe-N") of its own.
void expectNoRasteriserThreads();

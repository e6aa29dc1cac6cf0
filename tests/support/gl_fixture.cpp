#include "support/gl_fixture.h"

#include <GL/glew.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "support/game_release.h"

void GLTest::SetUp() {
  if (!plat::graphicsOpen() || plat::fullScreen() || plat::graphicsWidth() != kWidth ||
      plat::graphicsHeight() != kHeight) {
    ASSERT_TRUE(plat::openGraphics(kWidth, kHeight, 0, 60)) << "no display for picture tests";
    // A new window gets focus, enter and motion events from the X server over the next
    // moments; take them all now so they cannot move a pointer a test has injected.
    for (int i = 0; i < 20; ++i) {
      plat::pumpEvents();
      plat::sleepMs(5);
    }
    plat::flushMouse();
    plat::flushKeys();
  }
  plat::setFramePacing(false);
  plat::setClsColor(0, 0, 0);

  // The 2D matrices as the 2D switch leaves them, and the 2D layer's start state.
  plat::setup2DMatrices(kWidth, kHeight);
  glViewport(0, 0, kWidth, kHeight);
  const GLenum off[] = {GL_LIGHTING,     GL_DEPTH_TEST, GL_FOG,        GL_CULL_FACE,
                        GL_SCISSOR_TEST, GL_BLEND,      GL_ALPHA_TEST, GL_TEXTURE_2D};
  for (GLenum cap : off) glDisable(cap);
  reset2D();
  plat::cls();
}

void GLTest::reset2D() {
  plat::setBlend(plat::kBlendMask);
  plat::setColor(255, 255, 255);
  plat::setAlpha(1.0f);
  plat::setScale(1.0f, 1.0f);
  plat::setRotation(0.0f);
  plat::setViewport(0, 0, kWidth, kHeight);
  plat::setImageFont(nullptr);
}

std::uint32_t GLTest::pixel(int x, int y) {
  auto pm = plat::grabPixmap(x, y, 1, 1);
  if (!pm) return 0xFFFFFFFFu;
  const std::uint8_t* p = pm->pixels();
  return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

bool GLTest::anyPixel(int x0, int y0, int w, int h, std::uint32_t rgb) {
  auto pm = plat::grabPixmap(x0, y0, w, h);
  if (!pm) return false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((pm->readPixel(x, y) & 0xFFFFFFu) == rgb) return true;
  return false;
}

bool GLTest::near(std::uint32_t a, std::uint32_t b, int tol) {
  for (int shift = 0; shift <= 16; shift += 8) {
    int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > tol) return false;
  }
  return true;
}

void pinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && info->dlpi_name[0])
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

void closeLibrariesForLeakCheck() {
  pinLoadedLibraries();
  // While the context is still there for the textures to go with.
  releaseGameGlobals();
  plat::closeGraphics();
  plat::shutdownAudio();
}

// The picture tests run with LP_NUM_THREADS=0 (tests/CMakeLists.txt): with a rasteriser
// thread, llvmpipe's thread can still unlock a fence's mutex after the main thread, which
// reads the fence's count without that lock, has freed it at a flip.
void expectNoRasteriserThreads() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(std::strstr(renderer, "llvmpipe"), nullptr) << renderer;
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(0, 128, 255);
  plat::drawRect(100, 100, 200, 150);
  plat::flip(0);
  glFinish();
  std::vector<std::string> threads;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream in(task.path() / "comm");
    std::string name;
    if (std::getline(in, name) && name.rfind("llvmpipe-", 0) == 0) threads.push_back(name);
  }
  EXPECT_EQ(threads, std::vector<std::string>{})
      << "the picture tests' renderer has rasteriser threads (LP_NUM_THREADS="
      << (std::getenv("LP_NUM_THREADS") ? std::getenv("LP_NUM_THREADS") : "unset") << ")";
}

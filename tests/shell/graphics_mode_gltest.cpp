// The graphics mode: which openings each setting makes, and 2D drawing after each.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine3d/global.h"
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "shell/graphics_mode.h"
#include "support/gl_fixture.h"

namespace {

class GraphicsModeTest : public GLTest {
 protected:
  void TearDown() override {
    plat::setDebugLogSink(nullptr);
    GLTest::TearDown();
  }
  // The platform's line for every opening during `fn`.
  static std::vector<std::string> openings(const std::function<void()>& fn) {
    std::vector<std::string> lines;
    plat::setDebugLogSink([&lines](const std::string& line) {
      if (line.rfind("Graphics(", 0) == 0) lines.push_back(line);
    });
    fn();
    plat::setDebugLogSink(nullptr);
    return lines;
  }
  // A red square drawn at (10, 10) lands there only with the 2D matrices in place.
  static bool drawsIn2D() {
    plat::setViewport(0, 0, 800, 600);
    plat::cls();
    plat::setBlend(plat::kBlendSolid);
    plat::setColor(255, 0, 0);
    plat::drawRect(10, 10, 20, 20);
    plat::setColor(255, 255, 255);
    return near(pixel(20, 20), 0xFF0000) && near(pixel(40, 40), 0x000000);
  }
};

TEST_F(GraphicsModeTest, OpeningsForEachSetting) {
  const std::string window = "Graphics(800,600,0,60) window";
  const std::string full = "Graphics(800,600,32,60) full screen";
  struct Case {
    int mode, first;
    std::vector<std::string> expected;
    bool fullScreen;
  } cases[] = {
      {1, 1, {window, full}, true},                           // start-up: through a window
      {0, 1, {window}, false},      {2, 1, {window}, false},  // a hand-edited setting is a window
      {1, 0, {full}, true},  // the settings screen: full screen directly
      {0, 0, {window}, false},
  };
  for (const Case& c : cases) {
    // The projection a 3D pass would leave.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    int result = -1;
    EXPECT_EQ(openings([&] { result = grafika(c.mode, c.first); }), c.expected)
        << "mode " << c.mode << ", first " << c.first;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(plat::fullScreen(), c.fullScreen) << "mode " << c.mode;
    EXPECT_EQ(plat::graphicsWidth(), 800);
    EXPECT_EQ(plat::graphicsHeight(), 600);
    EXPECT_EQ(TGlobal::rate, 60);
    EXPECT_TRUE(drawsIn2D()) << "mode " << c.mode << ", first " << c.first;
  }
  grafika(0, 0);
}

}  // namespace

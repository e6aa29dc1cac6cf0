/*
 * Checks the engine's start-up on the test window: the OpenGL state it leaves, the stack levels it
 * pushes, the wireframe switch and the log of its steps. The scene fixture has already run
 * TGlobal::GraphicsInit() when a test body starts, so the first test only reads state back and the
 * second calls it again to measure the difference. The log tests point the log at a temporary
 * folder and empty TGlobal::_ttt before and after each test, because both are static state that
 * other tests share.
 */
#include <GL/glew.h>

#include <string>
#include <vector>

#include "engine3d/global.h"
#include "engine3d/texture.h"
#include "gl_scene_fixture.h"
#include "platform/app.h"
#include "support/temp_dir.h"

namespace {

using GraphicsStart = Scene3DTest;

TEST_F(GraphicsStart, InitLeavesTheStateTheRendererReliesOn) {
  // The fixture ran the start-up on the test window.
  for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST,
                     GL_NORMALIZE, GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_NORMAL_ARRAY})
    EXPECT_TRUE(glIsEnabled(cap)) << std::hex << cap;
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));  // switched per texture

  GLint v = 0;
  glGetIntegerv(GL_LIGHT_MODEL_COLOR_CONTROL, &v);
  EXPECT_EQ(v, GL_SEPARATE_SPECULAR_COLOR);
  glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &v);
  EXPECT_EQ(v, 1);
  glGetIntegerv(GL_DEPTH_FUNC, &v);
  EXPECT_EQ(v, GL_LEQUAL);
  glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &v);
  EXPECT_EQ(v, GL_NICEST);
  glGetIntegerv(GL_ALPHA_TEST_FUNC, &v);
  EXPECT_EQ(v, GL_GEQUAL);
  GLfloat f = 0;
  glGetFloatv(GL_ALPHA_TEST_REF, &f);
  EXPECT_FLOAT_EQ(f, 0.5f);
  glGetFloatv(GL_DEPTH_CLEAR_VALUE, &f);
  EXPECT_FLOAT_EQ(f, 1.0f);
  // A query that OpenGL rejects leaves v or f at its old value, so the error flag is checked as
  // well.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GraphicsStart, InitAddsTheMipmapRuleAndSavesTheStacks) {
  GLint before = 0, after = 0, proj_before = 0, proj_after = 0;
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &before);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &proj_before);
  // The depths are measured around this second call, so the levels the fixture's own start-up
  // pushed do not count.
  TGlobal::GraphicsInit();
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &after);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &proj_after);
  EXPECT_EQ(after, before + 1);
  EXPECT_EQ(proj_after, proj_before + 1);
  // The fixture clears the filters after its start-up, so the one rule found here comes from the
  // call above.
  ASSERT_EQ(TTextureFilter::filter_list.size(), 1u);
  EXPECT_EQ(TTextureFilter::filter_list.front()->text, "");
  EXPECT_EQ(TTextureFilter::filter_list.front()->flags, 9);

  // Opening the mode again and again never overflows a stack.
  for (int i = 0; i < 40; ++i) TGlobal::GraphicsInit();
  // A push onto a full stack would be reported here as GL_STACK_OVERFLOW.
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GraphicsStart, WireframeSetsOnlyFrontFaces) {
  struct Case {
    int enable;
    GLint front;
  };
  // 1, 2 and -1 all give lines, only 0 gives filled faces. The zeros come after line cases, so
  // they prove the switch back.
  for (Case c : {Case{1, GL_LINE}, Case{0, GL_FILL}, Case{2, GL_LINE}, Case{-1, GL_LINE},
                 Case{0, GL_FILL}}) {
    EXPECT_EQ(Wireframe(c.enable), 0);
    GLint modes[2] = {};
    // OpenGL answers with two values, front first and back second.
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], c.front) << c.enable;
    EXPECT_EQ(modes[1], GL_FILL) << c.enable;
  }
}

class GraphicsLog : public Scene3DTest {
 protected:
  void SetUp() override {
    Scene3DTest::SetUp();
    TGlobal::SetLogFolder(dir_.path());
    TGlobal::_ttt.clear();
  }
  void TearDown() override {
    // The sink a test sets refers to locals of its body, which are gone by now, so it is dropped
    // before the later steps can log anything.
    plat::setDebugLogSink(nullptr);
    TGlobal::SetLogFolder("");
    TGlobal::_ttt.clear();
    Scene3DTest::TearDown();
  }
  std::string logFile() const { return testutil::readFile(dir_.file("data/errorLog.txt")); }

  testutil::TempDir dir_;
};

TEST_F(GraphicsLog, EachStepIsWrittenBeforeItRuns) {
  const std::string driver = "SetGraphicsDriver(GLGraphicsDriver())\n";
  const std::string graphics =
      "Graphics(width,height,depth,rate,GRAPHICS_BACKBUFFER|GRAPHICS_DEPTHBUFFER)\n";
  const std::string init = "GraphicsInit()\n";
  // While the mode opens, the file already names that step last.
  std::vector<std::string> seen;
  // The callback runs in the middle of Graphics3D and reads the file as it is on disk at that
  // moment.
  plat::setDebugLogSink([&](const std::string& line) {
    // This is a starts-with test; the bracket keeps "GraphicsInit()" from matching.
    if (line.rfind("Graphics(", 0) == 0) seen.push_back(logFile());
  });

  EXPECT_EQ(Graphics3D(800, 600, 32, 0, 60), 0);
  EXPECT_EQ(TGlobal::width, 800);
  EXPECT_EQ(TGlobal::height, 600);
  EXPECT_EQ(TGlobal::depth, 0);  // a window takes the desktop's depth
  EXPECT_EQ(TGlobal::mode, 0);
  EXPECT_EQ(TGlobal::rate, 60);
  EXPECT_EQ(logFile(), driver + graphics + init);
  ASSERT_EQ(seen.size(), 1u);
  // The third line is still absent, so the file was written before the step ran and not at the
  // end.
  EXPECT_EQ(seen[0], driver + graphics);

  // A second opening appends its three lines; the log is never cleared during a run.
  Graphics3D(800, 600, 16, 2, 0);
  // Asking for 16 bits in mode 2 also ends at depth 0, like 32 bits in mode 0 above.
  EXPECT_EQ(TGlobal::depth, 0);
  EXPECT_EQ(logFile(), driver + graphics + init + driver + graphics + init);
  EXPECT_EQ(TGlobal::_ttt, logFile());
}

TEST_F(GraphicsLog, EveryLineRewritesTheWholeFile) {
  // The old lines are in the file but not in _ttt, so the first write drops them; "one" survives
  // the second write because _ttt still holds it.
  testutil::writeFile(dir_.file("data/errorLog.txt"), "left from the last run\nmore\n");
  TGlobal::_dodajLog("one");
  EXPECT_EQ(logFile(), "one\n");
  TGlobal::_dodajLog("two");
  EXPECT_EQ(logFile(), "one\ntwo\n");
}

}  // namespace

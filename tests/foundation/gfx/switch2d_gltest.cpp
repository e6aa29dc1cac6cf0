/*
 * Checks the switch between a 3D camera and 2D pixel drawing against the live GL state. Use2D
 * saves the camera's matrices and sets up pixel coordinates with lighting, depth test, fog and
 * culling off; EnableStates puts the saved matrices and the 3D states back. The saved matrices
 * outlive a single test, so the fixture resets them on both sides. GLEW's header comes first
 * because it refuses to follow gl.h.
 */
#include <GL/glew.h>
#include <GL/glu.h>

#include <array>

#include "foundation/gfx/switch2d.h"
#include "platform/draw2d.h"
#include "support/gl_fixture.h"

namespace {

using Mat = std::array<GLfloat, 16>;

// GL writes 16 floats for a matrix, so the array must hold that many. Being a std::array, two
// results can be compared with ==.
Mat current(GLenum which) {
  Mat m{};
  glGetFloatv(which, m.data());
  return m;
}

// What a frame's camera pass does: its own projection and view, no pushes.
void cameraPass(float frame) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The frame number goes into both matrices, so a matrix left over from an earlier frame cannot
  // pass for this one.
  gluPerspective(45 + frame * 0.01, 800.0 / 600.0, 1, 5000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(frame, -2 * frame, -500);
}

GLint depth(GLenum which) {
  GLint d = 0;
  glGetIntegerv(which, &d);
  return d;
}

class Switch2DTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    resetSavedMatrices();
    // GL keeps an error flag until it is read. Draining them here makes a later glGetError speak
    // for the test alone.
    while (glGetError() != GL_NO_ERROR) {
    }
  }
  void TearDown() override {
    resetSavedMatrices();
    for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST})
      glDisable(cap);
    plat::setViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_MODELVIEW);
  }
};

TEST_F(Switch2DTest, PixelCoordinatesWhateverTheCamera) {
  cameraPass(3);
  Use2D();
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(255, 0, 0);
  plat::drawRect(0, 0, 1, 1);
  plat::setColor(0, 255, 0);
  // One pixel in each of two opposite corners: a flipped y axis or a shifted projection would miss
  // them.
  plat::drawRect(799, 599, 1, 1);
  EXPECT_TRUE(near(pixel(0, 0), 0xFF0000));
  EXPECT_TRUE(near(pixel(799, 599), 0x00FF00));
  EXPECT_TRUE(near(pixel(1, 1), 0x000000));
  EXPECT_TRUE(near(pixel(798, 598), 0x000000));
  for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE})
    EXPECT_FALSE(glIsEnabled(cap)) << cap;
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Switch2DTest, PartialViewportKeepsItsScissorBox) {
  plat::setViewport(100, 50, 200, 100);
  Use2D();
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  GLint box[4] = {};
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(box[0], 100);
  // GL measures the scissor box from the bottom of the window: 600 - (50 + 100) = 450.
  EXPECT_EQ(box[1], 450);
  EXPECT_EQ(box[2], 200);
  EXPECT_EQ(box[3], 100);
  plat::setBlend(plat::kBlendSolid);
  plat::setColor(0, 0, 255);
  plat::drawRect(0, 0, 800, 600);
  // The rectangle covers the whole window, but only x 100 to 299 and y 50 to 149 may show it. The
  // next two probes lie one pixel outside.
  EXPECT_TRUE(near(pixel(150, 100), 0x0000FF));
  EXPECT_TRUE(near(pixel(99, 100), 0x000000));
  EXPECT_TRUE(near(pixel(150, 150), 0x000000));

  plat::setViewport(0, 0, 800, 600);
  Use2D();
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
}

TEST_F(Switch2DTest, EnableStatesRestoresTheCameraAndThe3DState) {
  cameraPass(7);
  const Mat proj = current(GL_PROJECTION_MATRIX);
  const Mat view = current(GL_MODELVIEW_MATRIX);
  Use2D();
  // Without this, the checks below would also pass if Use2D changed nothing.
  EXPECT_NE(current(GL_PROJECTION_MATRIX), proj);
  EnableStates();
  EXPECT_EQ(current(GL_PROJECTION_MATRIX), proj);
  EXPECT_EQ(current(GL_MODELVIEW_MATRIX), view);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_FOG, GL_CULL_FACE, GL_SCISSOR_TEST})
    EXPECT_TRUE(glIsEnabled(cap)) << cap;
}

TEST_F(Switch2DTest, ManyFarmFramesStayBalancedAndUseThisFramesCamera) {
  // GL promises only two entries on the projection stack, so a push without its pop would soon
  // raise an error as well as change the depth.
  const GLint projDepth = depth(GL_PROJECTION_STACK_DEPTH);
  const GLint viewDepth = depth(GL_MODELVIEW_STACK_DEPTH);
  for (int frame = 1; frame <= 300; ++frame) {
    cameraPass(static_cast<float>(frame));
    const Mat proj = current(GL_PROJECTION_MATRIX);
    const Mat view = current(GL_MODELVIEW_MATRIX);
    Use2D();
    // Each mesh drawn inside the 2D pass is switched around.
    for (int mesh = 0; mesh < 3; ++mesh) {
      EnableStates();
      ASSERT_EQ(current(GL_PROJECTION_MATRIX), proj) << "frame " << frame;
      ASSERT_EQ(current(GL_MODELVIEW_MATRIX), view) << "frame " << frame;
      Use2D();
    }
    // A window that switches to 2D again while already there.
    if (frame % 5 == 0) Use2D();
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "frame " << frame;
  }
  EXPECT_EQ(depth(GL_PROJECTION_STACK_DEPTH), projDepth);
  EXPECT_EQ(depth(GL_MODELVIEW_STACK_DEPTH), viewDepth);
  // Each frame ends in 2D with one switch not taken back, and every fifth adds another: 300 + 60
  // saves in all. They must not pile up.
  EXPECT_LE(savedMatrixDepth(), 16);
}

TEST_F(Switch2DTest, SwitchingBackWithNothingSavedKeepsTheProjection) {
  cameraPass(2);
  const Mat proj = current(GL_PROJECTION_MATRIX);
  // With nothing saved there is nothing to pop; the matrix must stay and no stack underflow may be
  // raised.
  EnableStates();
  EXPECT_EQ(current(GL_PROJECTION_MATRIX), proj);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace

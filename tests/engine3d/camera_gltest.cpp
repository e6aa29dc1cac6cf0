/*
 * Runs cameras against a real GL context and checks what they leave there: projection, viewport,
 * scissor box, clears and fog, read back through glGet calls and pixels. A test sets up a camera,
 * calls Update or UpdateISO, then compares GL state or the camera's stored matrices with
 * worked-out values. Because GL state outlives a camera, tests plant known values first, so that a
 * setting left untouched can be told from one written, and some put the state back at the end.
 */
#include <GL/glew.h>

#include <cmath>

#include "engine3d/camera.h"
#include "engine3d/mesh.h"
#include "gl_scene_fixture.h"
#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace {

using CameraGL = Scene3DTest;

// In a perspective matrix, element 5 is the cotangent of half the vertical angle, so the arc
// tangent of its inverse, doubled, gives the angle in degrees. Call it only after Update has
// filled proj_mat.
double fovyOf(const TCamera& cam) { return 2 * std::atan(1 / cam.proj_mat[5]) * 180 / M_PI; }

TEST_F(CameraGL, PerspectiveFieldOfViewFollowsZoomAndAspect) {
  struct Case {
    float zoom;
    int w, h;
    double fovy, hfov;
  };
  // Zoom divides the half-width tangent, which is 1 at zoom 1, and the height follows the aspect.
  // At 800 x 600 and zoom 2 the tangents are 0.5 and 0.375, giving 53.13 degrees across and 41.11
  // down.
  const Case cases[] = {
      {1, 800, 600, 73.7398, 90}, {2, 800, 600, 41.1121, 53.1301}, {1, 400, 400, 90, 90}};
  for (const Case& c : cases) {
    auto cam = camera();
    cam->CameraViewport(0, 0, c.w, c.h);
    cam->CameraZoom(c.zoom);
    cam->Update();
    EXPECT_NEAR(fovyOf(*cam), c.fovy, 1e-3) << c.zoom;
    EXPECT_NEAR(2 * std::atan(1 / cam->proj_mat[0]) * 180 / M_PI, c.hfov, 1e-3) << c.zoom;
    cam->FreeEntity();
  }
}

TEST_F(CameraGL, ViewportAndScissorAreFlippedAgainstTheWindowHeight) {
  auto cam = camera();
  // GL counts rows from the bottom, so y becomes 600 - 50 - 100 = 450.
  cam->CameraViewport(100, 50, 200, 100);
  cam->CameraClsColor(255, 0, 0);
  cam->Update();
  GLint vp[4] = {}, box[4] = {};
  glGetIntegerv(GL_VIEWPORT, vp);
  glGetIntegerv(GL_SCISSOR_BOX, box);
  EXPECT_EQ(std::vector<int>(vp, vp + 4), (std::vector<int>{100, 450, 200, 100}));
  EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{100, 450, 200, 100}));
  EXPECT_EQ(std::vector<int>(cam->viewport.begin(), cam->viewport.end()),
            (std::vector<int>{100, 450, 200, 100}));
  // Only the viewport, counted from the top of the picture, is cleared.
  EXPECT_EQ(pixel(150, 100), 0xFF0000u);
  // The last pixel inside: columns run from 100 to 299 and rows from 50 to 149.
  EXPECT_EQ(pixel(299, 149), 0xFF0000u);
  EXPECT_EQ(pixel(150, 45), 0x000000u);
  // Without the flip the red box would cover rows 450 to 549 from the top, and this pixel would be
  // red.
  EXPECT_EQ(pixel(150, 500), 0x000000u);
}

TEST_F(CameraGL, ClearModesClearWhatIsExactlyOne) {
  struct Case {
    int color, depth;
    bool colour_cleared, depth_cleared;
  };
  const Case cases[] = {{1, 1, true, true},
                        {1, 0, true, false},
                        {0, 1, false, true},
                        {0, 0, false, false},
                        {2, 2, false, false}};
  for (const Case& c : cases) {
    // A grey picture with a near depth and depth writes off.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClearDepth(0.25);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Back to the usual clear depth, so that a depth clear by the camera reads 1 and an untouched
    // buffer reads 0.25.
    glClearDepth(1.0);
    // glClear skips the depth buffer while its mask is off, so the rows that expect cleared depth
    // pass only if Update turns writing on again.
    glDepthMask(GL_FALSE);

    auto cam = camera();
    cam->CameraClsColor(0, 0, 255);
    cam->CameraClsMode(c.color, c.depth);
    cam->Update();
    GLfloat depth = 0;
    glReadPixels(400, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_EQ(pixel(400, 300) == 0x0000FFu, c.colour_cleared) << c.color << c.depth;
    EXPECT_NEAR(depth, c.depth_cleared ? 1.0f : 0.25f, 1e-3) << c.color << c.depth;
    cam->FreeEntity();
  }
  glDepthMask(GL_TRUE);
}

TEST_F(CameraGL, FogModeTurnsLinearFogOnOrOff) {
  struct Case {
    int mode;
    bool on;
  };
  for (Case c : {Case{0, false}, Case{-1, false}, Case{1, true}, Case{5, true}}) {
    auto cam = camera();
    cam->CameraFogMode(c.mode);
    cam->CameraFogRange(10, 40);
    cam->CameraFogColor(255, 0, 0);
    // Fog is switched on beforehand, so the rows for modes 0 and -1 prove that Update turns it off
    // and does not merely leave it alone.
    glEnable(GL_FOG);
    cam->Update();
    EXPECT_EQ(bool(glIsEnabled(GL_FOG)), c.on) << c.mode;
    if (c.on) {
      GLint mode = 0;
      GLfloat start = 0, end = 0, colour[4] = {};
      glGetIntegerv(GL_FOG_MODE, &mode);
      glGetFloatv(GL_FOG_START, &start);
      glGetFloatv(GL_FOG_END, &end);
      glGetFloatv(GL_FOG_COLOR, colour);
      EXPECT_EQ(mode, GL_LINEAR);
      EXPECT_EQ(start, 10.0f);
      EXPECT_EQ(end, 40.0f);
      EXPECT_EQ(colour[0], 1.0f);
    }
    cam->FreeEntity();
  }
}

TEST_F(CameraGL, OrthographicBoxIsFixedAndKeepsThePerspectiveReadBack) {
  auto cam = camera();
  // A wide viewport and a zoom would both change a perspective matrix; here neither may show.
  cam->CameraViewport(0, 0, 400, 100);
  cam->CameraZoom(4);
  cam->UpdateISO();
  GLfloat proj[16];
  glGetFloatv(GL_PROJECTION_MATRIX, proj);
  // The scale is 2 / 2000 = 0.001.
  EXPECT_FLOAT_EQ(proj[0], 0.001f);  // 2000 units across whatever the shape
  EXPECT_FLOAT_EQ(proj[5], 0.001f);
  EXPECT_FLOAT_EQ(proj[10], -0.001f);
  EXPECT_EQ(cam->proj_mat[0], 0.0);
  EXPECT_EQ(cam->viewport[2], 0);
  // The box reaches 1000 units sideways and 1000 deep in front of the camera.
  EXPECT_GT(cam->SphereInFrustum(990, 0, -500, 1), 0.0f);
  // The nearest point of this sphere is at 1002 - 1 = 1001, just past the side at 1000.
  EXPECT_EQ(cam->SphereInFrustum(1002, 0, -500, 1), 0.0f);
  EXPECT_EQ(cam->SphereInFrustum(0, 0, -1002, 1), 0.0f);
  // Projection through the never-read matrices fails to zero.
  cam->CameraProject(0, 0, -10);
  EXPECT_EQ(TCamera::ProjectedX(), 0.0f);
  EXPECT_EQ(TCamera::ProjectedY(), 0.0f);
  EXPECT_EQ(TCamera::ProjectedZ(), 0.0f);
}

TEST_F(CameraGL, HiddenCameraOrParentLeavesTheOrthographicSetUpAlone) {
  auto parent = TMesh::CreateMesh();
  auto cam = camera();
  cam->EntityParent(parent);
  cam->CameraClsColor(255, 0, 0);
  for (int hide_parent = 0; hide_parent < 2; ++hide_parent) {
    // An unlikely viewport as a marker: its height of 4 survives only if UpdateISO sets none.
    glViewport(1, 2, 3, 4);
    parent->hidden = hide_parent;
    // Exactly one of the two is hidden in each pass, first the camera and then the parent, so
    // either alone must be enough.
    cam->hidden = 1 - hide_parent;
    cam->UpdateISO();
    GLint vp[4] = {};
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[3], 4);
    EXPECT_EQ(pixel(400, 300), 0x000000u);
  }
  glViewport(0, 0, kWidth, kHeight);
}

TEST_F(CameraGL, ProjectAndFrustumFollowThePlacedCamera) {
  auto cam = camera();
  cam->Update();
  cam->CameraProject(0, 0, -10);  // internal frame: straight ahead
  EXPECT_NEAR(TCamera::ProjectedX(), 400, 1e-3);
  EXPECT_NEAR(TCamera::ProjectedY(), 300, 1e-3);
  EXPECT_GT(TCamera::ProjectedZ(), 0.0f);
  EXPECT_LT(TCamera::ProjectedZ(), 1.0f);
  // At zoom 1 the half-width equals the distance, so x = 10 at depth 10 lands at 400 + 400 = 800.
  cam->CameraProject(10, 0, -10);  // 45 degrees right: the right edge
  EXPECT_NEAR(TCamera::ProjectedX(), 800, 1e-2);

  auto ahead = TMesh::CreateMesh();
  ahead->PositionEntity(0, 0, 10);
  ahead->MeshCullRadius(1);
  auto behind = TMesh::CreateMesh();
  behind->PositionEntity(0, 0, -10);
  behind->MeshCullRadius(1);
  EXPECT_NEAR(cam->EntityInFrustum(*ahead), 10.0f, 1e-3);  // 9 past the near plane + 1
  EXPECT_EQ(cam->EntityInFrustum(*behind), 0.0f);

  // Turned round, the camera sees the other one.
  cam->RotateEntity(0, 180, 0);
  // The frustum planes are stored in the camera, so Update runs again to rebuild them after the
  // turn.
  cam->Update();
  EXPECT_EQ(cam->EntityInFrustum(*ahead), 0.0f);
  EXPECT_GT(cam->EntityInFrustum(*behind), 0.0f);
}

// A picture drawn in 2D before a camera renders lies under the camera's clear.
TEST_F(CameraGL, PicturesDrawnBeforeARenderLieUnderIt) {
  plat::Pixmap pm(4, 4, plat::PixFormat::RGBA8888);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pm.writePixel(x, y, 0xFFFF0000u);
  auto img = plat::loadImage(pm, 0);
  plat::setup2DMatrices(kWidth, kHeight);
  plat::setBlend(plat::kBlendSolid);
  // The 4 x 4 red picture covers the pixel read below, which would stay red if the camera's clear
  // did not reach it.
  plat::drawImage(img, 400, 300);
  auto cam = camera();
  cam->CameraClsColor(0, 0, 255);
  TGlobal::RenderWorld();
  EXPECT_EQ(pixel(401, 301), 0x0000FFu);
  cam->FreeEntity();
  reset2D();
}

}  // namespace

/*
 * Checks the camera's bookkeeping without drawing: settings as stored, the sphere test against
 * hand-made planes, copying, freeing and the order of the camera list. Cameras sit in two static
 * lists, the general entity list and cam_list, and the tests follow both. The screen size in
 * TGlobal is static too and feeds the viewport flip, so the fixture sets it before each camera
 * test. The last test covers the global ambient light and uses no fixture.
 */
#include "engine3d/camera.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine3d/global.h"
#include "engine3d/pivot.h"
#include "scene_fixture.h"

namespace {

// Fixes the screen at 800 x 600 and demands an empty camera list before and after each test, since
// a camera left behind would upset the order and size checks of the next one.
class Camera : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ASSERT_TRUE(TCamera::cam_list.empty());
    TGlobal::width = 800;
    TGlobal::height = 600;
  }
  void TearDown() override {
    // The base class cleans up first; only then can the camera list be expected to be empty.
    SceneTest::TearDown();
    EXPECT_TRUE(TCamera::cam_list.empty());
  }
  static bool listed(const TEntityPtr& e) {
    return std::find(TEntity::entity_list.begin(), TEntity::entity_list.end(), e) !=
           TEntity::entity_list.end();
  }
  static bool inCameraList(const std::shared_ptr<TCamera>& c) {
    return std::find(TCamera::cam_list.begin(), TCamera::cam_list.end(), c) !=
           TCamera::cam_list.end();
  }
};

TEST_F(Camera, NewCameraCoversTheScreenWithTheDefaults) {
  auto cam = TCamera::CreateCamera();
  EXPECT_EQ(cam->vx, 0);
  EXPECT_EQ(cam->vy, 0);
  EXPECT_EQ(cam->vwidth, 800);
  EXPECT_EQ(cam->vheight, 600);
  EXPECT_EQ(cam->EntityClass(), "CAMERA");
  EXPECT_EQ(cam->range_near, 1.0f);
  EXPECT_EQ(cam->range_far, 1000.0f);
  EXPECT_EQ(cam->zoom, 1.0f);
  EXPECT_EQ(cam->cls_r + cam->cls_g + cam->cls_b, 0.0f);
  EXPECT_EQ(cam->cls_color, 1);
  EXPECT_EQ(cam->cls_zbuffer, 1);
  EXPECT_EQ(cam->fog_mode, 0);
  EXPECT_TRUE(listed(cam));
  EXPECT_TRUE(inCameraList(cam));
  EXPECT_EQ(cam->mat.grid[0][0], 1.0f);  // identity without a parent
}

TEST_F(Camera, ViewportIsFlippedAgainstTheScreenHeightWhenSet) {
  auto cam = TCamera::CreateCamera();
  cam->CameraViewport(10, 20, 100, 50);
  EXPECT_EQ(cam->vx, 10);
  // 600 - 20 - 50 = 530, the distance of the lower edge from the bottom of the screen.
  EXPECT_EQ(cam->vy, 530);
  EXPECT_EQ(cam->vwidth, 100);
  EXPECT_EQ(cam->vheight, 50);
  // Set before the mode opened, it keeps the flip of height 0.
  TGlobal::height = 0;
  cam->CameraViewport(0, 0, 800, 600);
  // 0 - 0 - 600 = -600. The flip uses the height known at the time of the call, so a later change
  // of mode does not correct it.
  EXPECT_EQ(cam->vy, -600);
}

TEST_F(Camera, ColourSettingsAreDividedBy255WithoutClamping) {
  auto cam = CreateCamera();
  // The free functions must reach the same fields as the methods of the same names.
  CameraClsColor(cam, 255, 51, 510);
  CameraFogColor(cam, 0, 255, -255);
  EXPECT_FLOAT_EQ(cam->cls_r, 1.0f);
  EXPECT_FLOAT_EQ(cam->cls_g, 0.2f);
  EXPECT_FLOAT_EQ(cam->cls_b, 2.0f);
  EXPECT_FLOAT_EQ(cam->fog_g, 1.0f);
  EXPECT_FLOAT_EQ(cam->fog_b, -1.0f);
  CameraRange(cam, 2, 50);
  CameraFogRange(cam, 10, 20);
  CameraZoom(cam, 3);
  // Modes are stored as given, so 2 here and 5 below are not reduced to 1.
  CameraClsMode(cam, 0, 2);
  CameraFogMode(cam, 5);
  EXPECT_EQ(cam->range_near, 2.0f);
  EXPECT_EQ(cam->range_far, 50.0f);
  EXPECT_EQ(cam->fog_range_near, 10.0f);
  EXPECT_EQ(cam->fog_range_far, 20.0f);
  EXPECT_EQ(cam->zoom, 3.0f);
  EXPECT_EQ(cam->cls_color, 0);
  EXPECT_EQ(cam->cls_zbuffer, 2);
  EXPECT_EQ(cam->fog_mode, 5);
}

TEST_F(Camera, SphereTestRejectsOnTheFirstPlaneAndAnswersNearDistancePlusRadius) {
  auto cam = TCamera::CreateCamera();
  // A box: |x| <= 10, |y| <= 10, near plane z = -1, far plane z = -100 (looking down -z).
  cam->frustum = {{{-1, 0, 0, 10},
                   {1, 0, 0, 10},
                   {0, 1, 0, 10},
                   {0, -1, 0, 10},
                   {0, 0, 1, 100},
                   {0, 0, -1, -1}}};
  struct Case {
    float x, y, z, r, expected;
  };
  // A sphere is out once its distance to a plane is -radius or less. At x = 12 the right plane
  // gives 10 - 12 = -2: radius 1 fails, while radius 3 passes and answers 4 + 3 = 7.
  const Case cases[] = {
      {0, 0, -5, 1, 5.0f},  // near distance 4 + radius 1
      {0, 0, -1.5f, 0.2f, 0.7f},
      {10, 0, -5, 0, 0.0f},     // centred on the right plane, radius 0:
                                // outside
      {10, 0, -5, 0.5f, 4.5f},  // any radius lets it pass
      {12, 0, -5, 1, 0.0f},
      {12, 0, -5, 3, 7.0f},
      {0, 0, 5, 2, 0.0f},     // behind the near plane
      {0, 0, -200, 5, 0.0f},  // past the far plane
  };
  for (const Case& c : cases)
    EXPECT_NEAR(cam->SphereInFrustum(c.x, c.y, c.z, c.r), c.expected, 1e-5)
        << c.x << " " << c.y << " " << c.z << " " << c.r;

  auto piv = TPivot::CreatePivot();
  piv->PositionEntity(0, 0, 5);  // internal z -5
  piv->MeshCullRadius(1);
  EXPECT_NEAR(cam->EntityInFrustum(*piv), 5.0f, 1e-5);
  EXPECT_EQ(cam->EntityInView(*piv), 0.0f);  // no pick radius
  piv->EntityRadius(0.5f);
  // Still 4 + 1 from the cull radius, not 4 + 0.5: the pick radius decides whether there is an
  // answer but not how large it is.
  EXPECT_NEAR(cam->EntityInView(*piv), 5.0f, 1e-5);
}

TEST_F(Camera, CopyIsListedWithTheSettingsAndFreshMatrices) {
  auto parent = TPivot::CreatePivot();
  auto cam = TCamera::CreateCamera();
  cam->PositionEntity(1, 2, 3);
  cam->CameraViewport(10, 20, 100, 50);
  cam->CameraClsColor(255, 0, 0);
  cam->CameraFogMode(1);
  cam->CameraFogRange(5, 6);
  cam->CameraZoom(2);
  // A marker in the source's matrix; the copy must start from zeros instead of inheriting it.
  cam->mod_mat[0] = 7;
  cam->NameEntity("eye");
  auto copy = std::dynamic_pointer_cast<TCamera>(cam->CopyEntity(parent));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(listed(copy));
  EXPECT_TRUE(inCameraList(copy));
  EXPECT_EQ(copy->GetParent(), parent);
  // The stored, already flipped value is copied. Flipping it again would give 600 - 530 - 50 = 20.
  EXPECT_EQ(copy->vy, 530);
  EXPECT_EQ(copy->cls_r, 1.0f);
  EXPECT_EQ(copy->fog_mode, 1);
  EXPECT_EQ(copy->fog_range_far, 6.0f);
  EXPECT_EQ(copy->zoom, 2.0f);
  EXPECT_EQ(copy->mod_mat[0], 0.0);
  EXPECT_EQ(copy->EntityName(), "eye");
  EXPECT_EQ(copy->EntityClass(), "CAMERA");
  EXPECT_FLOAT_EQ(copy->EntityZ(1), 3.0f);
}

TEST_F(Camera, FreedCameraLeavesBothLists) {
  auto a = TCamera::CreateCamera();
  auto b = TCamera::CreateCamera();
  b->FreeEntity();
  EXPECT_FALSE(listed(b));
  EXPECT_FALSE(inCameraList(b));
  EXPECT_TRUE(inCameraList(a));
  // A camera freed with its parent goes too.
  auto parent = TPivot::CreatePivot();
  auto child = TCamera::CreateCamera(parent);
  parent->FreeEntity();
  // The test still holds a pointer to the child, so this shows removal from the list and not mere
  // destruction.
  EXPECT_FALSE(inCameraList(child));
  EXPECT_EQ(TCamera::cam_list.size(), 1u);
}

TEST_F(Camera, OrderMovesACameraInTheCameraList) {
  auto a = TCamera::CreateCamera();
  auto b = TCamera::CreateCamera();
  auto c = TCamera::CreateCamera();
  std::vector<std::shared_ptr<TCamera>> order(TCamera::cam_list.begin(), TCamera::cam_list.end());
  EXPECT_EQ(order, (std::vector<std::shared_ptr<TCamera>>{a, b, c}));
  // Unlike the general entity list, the camera list is rearranged at once when the order changes.
  c->EntityOrder(1);  // positive orders render first
  a->EntityOrder(-1);
  order.assign(TCamera::cam_list.begin(), TCamera::cam_list.end());
  EXPECT_EQ(order, (std::vector<std::shared_ptr<TCamera>>{c, b, a}));
  // The cameras were moved, not added a second time.
  EXPECT_EQ(TCamera::cam_list.size(), 3u);
}

TEST(Global, AmbientLightIsStoredOnTheUnitScaleWithoutClamping) {
  // These values are static and shared with other tests, so they are saved here and put back at
  // the end.
  const float r = TGlobal::ambient_red, g = TGlobal::ambient_green, b = TGlobal::ambient_blue;
  AmbientLight(255, 255, 255);
  EXPECT_FLOAT_EQ(TGlobal::ambient_red, 1.0f);
  EXPECT_FLOAT_EQ(TGlobal::ambient_blue, 1.0f);
  AmbientLight(510, 0, 120);
  EXPECT_FLOAT_EQ(TGlobal::ambient_red, 2.0f);
  EXPECT_FLOAT_EQ(TGlobal::ambient_green, 0.0f);
  EXPECT_FLOAT_EQ(TGlobal::ambient_blue, 120.0f / 255.0f);
  // The setter divides by 255, so the saved values are scaled up before being handed back.
  TGlobal::AmbientLight(r * 255, g * 255, b * 255);
  EXPECT_FLOAT_EQ(TGlobal::ambient_red, r);
}


}  // namespace

// Picking through a camera's rendered view: the pixel that shows a mesh picks it.
#include <GL/glew.h>

#include "engine3d/procedural.h"
#include "gl_scene_fixture.h"

namespace {

using CameraPickGL = Scene3DTest;

TEST_F(CameraPickGL, PixelOnTheMeshPicksItsSurfaceAndTriangle) {
  auto cam = camera();  // at the origin, looking along +z, 80 pixels a unit at z 5
  auto mesh = CreateMesh();
  CreateSurface(mesh);  // an empty first surface: the hit must name the second
  auto s = CreateSurface(mesh);
  // A square from -2 to 2 at z 5, wound clockwise as the camera sees it:
  // triangle 0 is the upper-left half, triangle 1 the lower-right.
  const float xy[4][2] = {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}};
  for (const auto& p : xy) AddVertex(s, p[0], p[1], 5);
  AddTriangle(s, 0, 1, 2);
  AddTriangle(s, 0, 2, 3);
  EntityColor(mesh, 255, 0, 0);
  EntityFX(mesh, 1);
  EntityPickMode(mesh, 2);
  RenderWorld();

  const struct {
    int x, y;
    int tri;
    float wx, wy;
  } hits[] = {{320, 200, 0, -1, 1.25f}, {500, 280, 1, 1.25f, 0.25f}};
  for (const auto& h : hits) {
    SCOPED_TRACE(h.tri);
    ASSERT_EQ(pixel(h.x, h.y), 0xFF0000u) << "the mesh is drawn there";
    ASSERT_EQ(CameraPick(cam, float(h.x), float(h.y)), mesh);
    EXPECT_EQ(PickedEntity(), mesh);
    EXPECT_EQ(PickedSurface(), s);
    EXPECT_EQ(PickedTriangle(), h.tri);
    EXPECT_NEAR(PickedX(), h.wx, 0.02f);
    EXPECT_NEAR(PickedY(), h.wy, 0.02f);
    EXPECT_NEAR(PickedZ(), 5, 1e-3f);
  }

  // Beside the square: background in the picture, nothing picked.
  ASSERT_EQ(pixel(700, 300), 0x000000u);
  EXPECT_EQ(CameraPick(cam, 700, 300), nullptr);
  EXPECT_EQ(PickedEntity(), nullptr);
  EXPECT_EQ(PickedTime(), 1);
}

}  // namespace

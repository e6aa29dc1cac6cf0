/*
 * Checks the segment tests against a sphere, a triangle and a box, then picking in a scene of
 * pivots and meshes. The first group runs tables of segments through static TPick functions,
 * mostly with the outputs preset so that a miss shows what was written. The second places
 * entities, gives them a pick_mode, casts a line and reads the outcome through the Picked getters.
 * Those results are static and outlast a pick, so their order relative to the picks matters.
 */
#include "engine3d/pick.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine3d/camera.h"
#include "engine3d/global.h"
#include "engine3d/mesh.h"
#include "engine3d/pivot.h"
#include "engine3d/surface.h"
#include "scene_fixture.h"

namespace pick_test {

namespace {

TVector V(float x, float y, float z) { return TVector::Create(x, y, z); }

// Preset into outputs before a call: one that still holds it was not written by the function.
constexpr float kUnset = -7.0f;

// ---- sphere: unit sphere at the origin ----

struct SphereCase {
  const char* name;
  TVector start, end;
  int result;
  float t;          // expected on a hit; on a miss the value left in t
  TVector hit;      // expected on a hit (or left on a miss)
};

// From z -3 the sphere is entered at z -1, 2 units into a segment of 6, so t is 2/6. A start
// inside or on the sphere hits at once with t 0 whichever way the segment runs, but a segment of
// zero length misses even from inside.
TEST(PickSphere, Cases) {
  const SphereCase cases[] = {
      {"through", V(0, 0, -3), V(0, 0, 3), 1, 2.0f / 6, V(0, 0, -1)},
      {"tangent", V(1, 0, -2), V(1, 0, 2), 1, 0.5f, V(1, 0, 0)},
      {"start inside, any direction", V(0.2f, 0, 0), V(5, 5, 5), 1, 0, V(0.2f, 0, 0)},
      {"start on surface, outwards", V(0, 1, 0), V(0, 3, 0), 1, 0, V(0, 1, 0)},
      {"start on surface, inwards", V(0, 1, 0), V(0, -3, 0), 1, 0, V(0, 1, 0)},
      {"ends on surface", V(0, 0, -3), V(0, 0, -1), 1, 1, V(0, 0, -1)},
      // entry distance 2 beyond the length 1.5: t and hit hold the entry
      {"ends short", V(0, 0, -3), V(0, 0, -1.5f), 0, 2, V(0, 0, -1)},
      {"sphere behind", V(0, 0, 3), V(0, 0, 6), 0, kUnset, V(kUnset, 0, 0)},
      {"passes by", V(2, 0, -3), V(2, 0, 3), 0, kUnset, V(kUnset, 0, 0)},
      {"zero length inside", V(0, 0, 0), V(0, 0, 0), 0, kUnset, V(kUnset, 0, 0)},
      {"zero length outside", V(3, 0, 0), V(3, 0, 0), 0, kUnset, V(kUnset, 0, 0)},
  };
  for (const SphereCase& c : cases) {
    SCOPED_TRACE(c.name);
    float t = kUnset;
    TVector hit = V(kUnset, 0, 0);
    EXPECT_EQ(TPick::IntersectSegmentSphere(c.start, c.end, V(0, 0, 0), 1, t, hit), c.result);
    EXPECT_NEAR(t, c.t, 1e-5f);
    EXPECT_NEAR(hit.x, c.hit.x, 1e-5f);
    EXPECT_NEAR(hit.y, c.hit.y, 1e-5f);
    EXPECT_NEAR(hit.z, c.hit.z, 1e-5f);
  }
}

// ---- triangle (0,0,0) (2,0,0) (0,2,0): front side is +z ----

struct TriCase {
  const char* name;
  TVector start, end;
  int result;
  float u, v, w, t;  // on a miss: the values left behind
};

// The edges (2,0,0) and (0,2,0) give the normal n = (0,0,4). In the first case the segment falls 2
// in z, so d = 2*4 = 8; the start is 1 above the plane, which gives 4, hence t = 4/8 = 0.5. The
// point (0.5, 0.5) is 0.25 of b plus 0.25 of c, which leaves u = 0.5 for a.
TEST(PickTriangle, Cases) {
  const float k = kUnset;
  const TriCase cases[] = {
      {"inside, from the front", V(0.5f, 0.5f, 1), V(0.5f, 0.5f, -1), 1, 0.5f, 0.25f, 0.25f, 0.5f},
      {"on edge v=0", V(1, 0, 1), V(1, 0, -3), 1, 0.5f, 0.5f, 0, 0.25f},
      {"on the corner c", V(0, 2, 1), V(0, 2, -1), 1, 0, 0, 1, 0.5f},
      {"start in plane", V(0.5f, 0.5f, 0), V(0.5f, 0.5f, -1), 1, 0.5f, 0.25f, 0.25f, 0},
      {"end in plane", V(0.5f, 0.5f, 1), V(0.5f, 0.5f, 0), 1, 0.5f, 0.25f, 0.25f, 1},
      {"from the back", V(0.5f, 0.5f, -1), V(0.5f, 0.5f, 1), 0, k, k, k, k},
      {"parallel", V(0.5f, 0.5f, 1), V(1, 0.5f, 1), 0, k, k, k, k},
      {"in the plane", V(-1, 0.5f, 0), V(3, 0.5f, 0), 0, k, k, k, k},
      {"zero length", V(0.5f, 0.5f, 0), V(0.5f, 0.5f, 0), 0, k, k, k, k},
      // d = 4*2 = 8; ap.n = 4*-1: t written unscaled, then step 3 misses
      {"start behind", V(0.5f, 0.5f, -1), V(0.5f, 0.5f, -3), 0, k, k, k, -4},
      // stops short: ap.n = 12 > d = 8
      {"stops short", V(0.5f, 0.5f, 3), V(0.5f, 0.5f, 1), 0, k, k, k, 12},
      // below edge ab: t and v written unscaled, then w < 0 misses
      {"outside below ab", V(1, -1, 1), V(1, -1, -1), 0, k, 4, -4, 4},
  };
  for (const TriCase& c : cases) {
    SCOPED_TRACE(c.name);
    float u = k, v = k, w = k, t = k;
    // Corner order decides the front side: swapping b and c would turn n to -z, and these front
    // hits would become misses.
    EXPECT_EQ(TPick::IntersectSegmentTriangle(c.start, c.end, V(0, 0, 0), V(2, 0, 0), V(0, 2, 0),
                                              u, v, w, t),
              c.result);
    EXPECT_NEAR(t, c.t, 1e-5f);
    EXPECT_NEAR(u, c.u, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    EXPECT_NEAR(w, c.w, 1e-5f);
    // The weights sum to 1 only on a hit; a miss leaves presets or unscaled values.
    if (c.result) {
      EXPECT_NEAR(u + v + w, 1, 1e-5f);
    }
  }
}

// A triangle without area has a zero cross product for a normal, so it has no front to hit. The
// first segment does pass through (0.5, 0, 0), a point on the collapsed triangle, and still has to
// miss.
TEST(PickTriangle, DegenerateTrianglesMiss) {
  float u = 0, v = 0, w = 0, t = 0;
  EXPECT_EQ(TPick::IntersectSegmentTriangle(V(0.5f, 0, 1), V(0.5f, 0, -1), V(0, 0, 0), V(1, 0, 0),
                                            V(2, 0, 0), u, v, w, t),
            0);
  EXPECT_EQ(TPick::IntersectSegmentTriangle(V(0, 0, 1), V(0, 0, -1), V(0, 0, 0), V(0, 0, 0),
                                            V(0, 0, 0), u, v, w, t),
            0);
}

// ---- box [0,2] x [0,2] x [0,2] ----

struct BoxCase {
  const char* name;
  TVector start, end;
  int result;
  float t;
  TVector hit;
};

// t is the entry point's share of the segment: from x -2 to 4 the face x = 0 is 2/6 of the way.
// Faces, edges and corners belong to the box and, unlike in the sphere test, a segment of zero
// length can hit.
TEST(PickBox, Cases) {
  const BoxCase cases[] = {
      {"through -x face", V(-2, 1, 1), V(4, 1, 1), 1, 2.0f / 6, V(0, 1, 1)},
      {"start inside", V(1, 1, 1), V(9, 9, 9), 1, 0, V(1, 1, 1)},
      {"ends on face", V(-2, 1, 1), V(0, 1, 1), 1, 1, V(0, 1, 1)},
      {"grazes an edge", V(-1, 0, 1), V(3, 0, 1), 1, 0.25f, V(0, 0, 1)},
      {"meets a corner", V(-1, -1, -1), V(1, 1, 1), 1, 0.5f, V(0, 0, 0)},
      {"parallel, between planes", V(1, 1, -3), V(1, 1, 3), 1, 0.5f, V(1, 1, 0)},
      {"zero length on a face", V(2, 1, 1), V(2, 1, 1), 1, 0, V(2, 1, 1)},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    float t = kUnset;
    TVector hit = V(kUnset, 0, 0);
    ASSERT_EQ(TPick::IntersectSegmentAABB(c.start, c.end, 0, 0, 0, 2, 2, 2, t, hit), c.result);
    EXPECT_NEAR(t, c.t, 1e-5f);
    EXPECT_NEAR(hit.x, c.hit.x, 1e-5f);
    EXPECT_NEAR(hit.y, c.hit.y, 1e-5f);
    EXPECT_NEAR(hit.z, c.hit.z, 1e-5f);
  }
}

TEST(PickBox, Misses) {
  const struct {
    const char* name;
    TVector start, end;
  } cases[] = {
      {"ends short", V(-2, 1, 1), V(-0.5f, 1, 1)},
      {"box behind", V(3, 1, 1), V(6, 1, 1)},
      {"parallel, outside planes", V(3, 1, -3), V(3, 1, 3)},
      {"zero length outside", V(2.5f, 1, 1), V(2.5f, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float t = kUnset;
    TVector hit = V(kUnset, 0, 0);
    EXPECT_EQ(TPick::IntersectSegmentAABB(c.start, c.end, 0, 0, 0, 2, 2, 2, t, hit), 0);
    EXPECT_EQ(hit.x, kUnset) << "hit is left alone on a miss";
    // t began at kUnset, which is negative, so this also proves that a miss overwrites t. Its
    // value means a hit only when the result is 1.
    EXPECT_GE(t, 0);
  }
}

// The last three numbers are sizes, not a far corner. Starting at 2 with size -2 spans 2 down to
// 0, the same slab as 0 with size 2, so both calls enter at x 0.
TEST(PickBox, NegativeExtentActsAsTheSameSlab) {
  float t1 = 0, t2 = 0;
  TVector h1, h2;
  ASSERT_EQ(TPick::IntersectSegmentAABB(V(-2, 1, 1), V(4, 1, 1), 0, 0, 0, 2, 2, 2, t1, h1), 1);
  ASSERT_EQ(TPick::IntersectSegmentAABB(V(-2, 1, 1), V(4, 1, 1), 2, 2, 0, -2, -2, 2, t2, h2), 1);
  EXPECT_FLOAT_EQ(t1, t2);
  EXPECT_FLOAT_EQ(h1.x, h2.x);
}

// ---- picking ----

using Picking = SceneTest;

// A mesh with two surfaces; the second holds two triangles facing +z (z = 0)
// covering [0,2] x [0,2].
std::shared_ptr<TMesh> makeQuadMesh() {
  // The lone triangle of the first surface sits near (10, 10, 10), off the lines cast below, so a
  // hit has to report the second surface.
  auto mesh = TMesh::CreateMesh();
  auto first = mesh->CreateSurface();
  first->AddVertex(10, 10, 10);
  first->AddVertex(11, 10, 10);
  first->AddVertex(10, 11, 10);
  first->AddTriangle(0, 1, 2);
  auto quad = mesh->CreateSurface();
  quad->AddVertex(0, 0, 0);
  quad->AddVertex(2, 0, 0);
  quad->AddVertex(2, 2, 0);
  quad->AddVertex(0, 2, 0);
  quad->AddTriangle(0, 1, 2);
  quad->AddTriangle(0, 2, 3);
  // Mode 2 tests the triangles themselves; the tests below use mode 1 for a sphere of the entity's
  // radius and mode 3 for its box.
  mesh->pick_mode = 2;
  return mesh;
}

TEST_F(Picking, BoxHitGivesPointNormalAndEntity) {
  auto box = TPivot::CreatePivot();
  box->PositionEntity(5, 0, 0);
  box->box_x = -1, box->box_y = -1, box->box_z = -1;
  box->box_w = 2, box->box_h = 2, box->box_d = 2;
  box->pick_mode = 3;
  // LinePick takes two end points, not a start and an offset, so y stays 0.5 along the line. The
  // box spans x 4 to 6 and its near face is 4/10 of the way; the last argument, 123, does not
  // shift the hit point.
  EXPECT_EQ(TPick::LinePick(0, 0.5f, 0.5f, 10, 0.5f, 0.5f, 123), box);
  EXPECT_NEAR(TPick::PickedX(), 4, 1e-5f);
  EXPECT_NEAR(TPick::PickedY(), 0.5f, 1e-5f);
  EXPECT_NEAR(TPick::PickedTime(), 0.4f, 1e-5f);
  EXPECT_EQ(TPick::PickedNX(), -1);
  EXPECT_EQ(TPick::PickedNY(), 0);
  EXPECT_EQ(TPick::PickedSurface(), nullptr);

  // Edge between the -x and -y faces reports the later face, -y.
  ASSERT_EQ(TPick::LinePick(4, -1, 0, 4, -1, 3), box);
  EXPECT_EQ(TPick::PickedNX(), 0);
  EXPECT_EQ(TPick::PickedNY(), -1);
  EXPECT_EQ(TPick::PickedNZ(), 0);
}

TEST_F(Picking, PolygonHitNamesSurfaceAndTriangle) {
  auto mesh = makeQuadMesh();
  mesh->PositionEntity(0, 0, 5);
  // (1.5, 0.5) lies in triangle 0 of surface 2; (0.5, 1.5) in triangle 1.
  const struct {
    float x, y;
    int tri;
  } cases[] = {{1.5f, 0.5f, 0}, {0.5f, 1.5f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tri);
    ASSERT_EQ(TPick::LinePick(c.x, c.y, 10, c.x, c.y, 0), mesh);
    // Surfaces are numbered from 1, triangles from 0.
    EXPECT_EQ(TPick::PickedSurface(), mesh->GetSurface(2));
    EXPECT_EQ(TPick::PickedTriangle(), c.tri);
    EXPECT_NEAR(TPick::PickedX(), c.x, 1e-5f);
    EXPECT_NEAR(TPick::PickedY(), c.y, 1e-5f);
    EXPECT_NEAR(TPick::PickedZ(), 5, 1e-5f);
    EXPECT_NEAR(TPick::PickedTime(), 0.5f, 1e-5f);
    // The normal points back towards the start of the line.
    EXPECT_NEAR(TPick::PickedNZ(), 1, 1e-5f);
  }
  // From behind the faces are not hit.
  EXPECT_EQ(TPick::LinePick(1.5f, 0.5f, 0, 1.5f, 0.5f, 10), nullptr);
}

TEST_F(Picking, PolygonsFollowScaleAndRotation) {
  auto mesh = makeQuadMesh();
  mesh->ScaleEntity(2, 2, 2);
  mesh->TurnEntity(0, 0, 180);
  // Scaled and rolled half a turn, the quad covers [-4, 0] x [-4, 0].
  EXPECT_EQ(TPick::LinePick(1, 1, 5, 1, 1, -5), nullptr);
  // An unscaled quad would reach only to x -2, so x -3 hits only if the scale counts. The miss
  // above likewise needs the roll, since the unturned quad covers (1, 1).
  ASSERT_EQ(TPick::LinePick(-3, -1, 5, -3, -1, -5), mesh);
  EXPECT_NEAR(TPick::PickedX(), -3, 1e-4f);
  EXPECT_NEAR(TPick::PickedY(), -1, 1e-4f);
  EXPECT_NEAR(TPick::PickedZ(), 0, 1e-4f);
  EXPECT_NEAR(TPick::PickedNZ(), 1, 1e-4f);
}

TEST_F(Picking, MissClearsEntityAndTimeOnly) {
  auto mesh = makeQuadMesh();
  ASSERT_EQ(TPick::LinePick(0.5f, 1.5f, 4, 0.5f, 1.5f, -4), mesh);
  const float x = TPick::PickedX(), nz = TPick::PickedNZ();
  // After a miss the point, normal, surface and triangle are still those of the earlier hit, so
  // PickedEntity has to be checked first. A time of 1 is no proof of a miss, as a hit at the
  // line's end gives it too.
  EXPECT_EQ(TPick::LinePick(50, 50, 4, 50, 50, -4), nullptr);
  EXPECT_EQ(TPick::PickedEntity(), nullptr);
  EXPECT_EQ(TPick::PickedTime(), 1);
  EXPECT_EQ(TPick::PickedX(), x);
  EXPECT_EQ(TPick::PickedNZ(), nz);
  EXPECT_EQ(TPick::PickedSurface(), mesh->GetSurface(2));
  EXPECT_EQ(TPick::PickedTriangle(), 1);
}

TEST_F(Picking, SphereNearestWinsAndTiesGoToTheLaterEntity) {
  auto near = TPivot::CreatePivot();
  near->PositionEntity(0, 0, 3);
  near->radius = 1;
  near->pick_mode = 1;
  auto far = TPivot::CreatePivot();
  far->PositionEntity(0, 0, 6);
  far->radius = 1;
  far->pick_mode = 1;
  auto twin = TPivot::CreatePivot();  // same place as near, later in the list
  twin->PositionEntity(0, 0, 3);
  twin->radius = 1;
  twin->pick_mode = 1;
  // near and twin both meet the line at z 2, time 0.2, ahead of far at z 5. An equal time has to
  // replace the earlier hit for twin to win.
  EXPECT_EQ(TPick::LinePick(0, 0, 0, 0, 0, 10), twin);
  EXPECT_NEAR(TPick::PickedZ(), 2, 1e-5f);
  EXPECT_NEAR(TPick::PickedNZ(), -1, 1e-5f);
  EXPECT_EQ(TPick::PickedSurface(), nullptr);

  twin->pick_mode = 4;  // not a pick mode: never hit
  EXPECT_EQ(TPick::LinePick(0, 0, 0, 0, 0, 10), near);
  // A hit at the very end of the line counts.
  near->pick_mode = 0;
  // far's front is at 6 - 1 = 5, exactly where this line ends.
  EXPECT_EQ(TPick::LinePick(0, 0, 0, 0, 0, 5), far);
  EXPECT_EQ(TPick::PickedTime(), 1);
}

TEST_F(Picking, EntityPickStartsInsideItsOwnSphere) {
  auto self = TPivot::CreatePivot();
  self->PositionEntity(1, 2, 3);
  self->pick_mode = 1;  // radius 0 still contains the centre
  // The line starts at the entity's own centre, which its sphere contains, so in this mode the
  // entity picks itself at time 0.
  EXPECT_EQ(TPick::EntityPick(*self, 10), self);
  EXPECT_EQ(TPick::PickedTime(), 0);
  EXPECT_NEAR(TPick::PickedX(), 1, 1e-5f);
}

TEST_F(Picking, EntityVisibleCountsObscurersOnly) {
  auto a = TPivot::CreatePivot();
  auto b = TPivot::CreatePivot();
  b->PositionEntity(0, 0, 10);
  auto wall = TPivot::CreatePivot();
  wall->PositionEntity(0, 0, 5);
  wall->radius = 1;
  wall->pick_mode = 1;
  EXPECT_EQ(TPick::EntityVisible(*a, *b), 1) << "pickable but not an obscurer";
  wall->obscurer = 1;
  // A value this line could not produce: the wall is met at 4/10, and a pick that misses sets 1.
  TPick::picked_time = 0.25f;
  EXPECT_EQ(TPick::EntityVisible(*a, *b), 0);
  EXPECT_EQ(TPick::PickedTime(), 0.25f) << "results are left alone";
  wall->PositionEntity(5, 0, 5);
  EXPECT_EQ(TPick::EntityVisible(*a, *b), 1);
}

TEST_F(Picking, CameraPickRunsFromNearToFarThroughThePixel) {
  // Identity view and projection over a 100x100 viewport: the near plane is
  // world z = 1, the far plane z = -1, x and y span -1..1.
  auto cam = TCamera::CreateCamera();
  const std::array<double, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  cam->mod_mat = identity;
  cam->proj_mat = identity;
  cam->viewport = {0, 0, 100, 100};
  const int saved_height = TGlobal::height;
  TGlobal::height = 100;
  auto box = TPivot::CreatePivot();
  box->box_x = -1, box->box_y = -1, box->box_z = -0.5f;
  box->box_w = 2, box->box_h = 2, box->box_d = 1;
  box->pick_mode = 3;
  // Pixel (75, 25) from the top left is (0.5, 0.5) in the view.
  EXPECT_EQ(TPick::CameraPick(*cam, 75, 25), box);
  // The height is global, so it is put back at once. The pick above uses EXPECT because a failing
  // ASSERT would return from the test and leave the height at 100.
  TGlobal::height = saved_height;
  EXPECT_NEAR(TPick::PickedX(), 0.5f, 1e-5f);
  EXPECT_NEAR(TPick::PickedY(), 0.5f, 1e-5f);
  EXPECT_NEAR(TPick::PickedZ(), 0.5f, 1e-5f);
  // The line runs from z 1 to z -1 and meets the box at z 0.5, so the hit is 0.5 / 2 = 0.25 of the
  // way.
  EXPECT_NEAR(TPick::PickedTime(), 0.25f, 1e-5f);
  EXPECT_EQ(TPick::PickedNZ(), 1);
}

}  // namespace

}  // namespace pick_test

/*
 * Checks free functions that wrap the engine's classes, and the state some of them keep between
 * calls. Most tests build a small scene through these functions and read the result back from the
 * objects; the mesh-changing forms return null, so only the mesh itself shows their effect. The
 * mouse and overlay tests feed in synthetic input through plat::test. There a call is also a step:
 * a speed call moves its own reference position, and DebugEntityLines uses up key hits and moves
 * TGlobal::cno, so the order and number of calls matter.
 */
#include "engine3d/procedural.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/convert.h"
#include "platform/input.h"
#include "scene_fixture.h"

namespace {

using Procedural = SceneTest;

TEST_F(Procedural, EntityInViewTruncatesTheCameraAnswer) {
  TGlobal::width = 800;
  TGlobal::height = 600;
  auto cam = CreateCamera();
  // A box: |x|, |y| <= 10, near plane at internal z -1, far at -100.
  cam->frustum = {{{-1, 0, 0, 10},
                   {1, 0, 0, 10},
                   {0, 1, 0, 10},
                   {0, -1, 0, 10},
                   {0, 0, 1, 100},
                   {0, 0, -1, -1}}};
  // At z 5 the near plane is 4 away, so the answer is 4 + 1 = 5.
  struct Case {
    float z, cull_radius, radius;
    int expected;
  };
  // At z 1.5 the near plane is 0.5 away; the camera answers 0.5 + cull radius.
  const Case cases[] = {{1.5f, 1.4f, 1, 1},   // 1.9
                        {1.5f, 0.1f, 1, 0},   // 0.6: in view, yet below 1
                        {5, 1, 1, 5},         // 5.0
                        {5, 1, 0, 0},         // no radius: never in view
                        {-5, 1, 1, 0}};       // behind the camera
  for (const Case& c : cases) {
    auto piv = CreatePivot();
    PositionEntity(piv, 0, 0, c.z);
    MeshCullRadius(piv, c.cull_radius);
    EntityRadius(piv, c.radius);
    EXPECT_EQ(EntityInView(piv, cam), c.expected) << c.z << " " << c.cull_radius;
    FreeEntity(piv);
  }
  FreeEntity(cam);
}

TEST_F(Procedural, SequencesAndWholeAnimationSpeeds) {
  auto mesh = CreateMesh();
  mesh->anim = 1;
  // Gives sequence 0 frames up to 40, so that both ranges extracted below lie inside it; the new
  // sequences are numbered from 1.
  mesh->anim_seqs_last[0] = 40;
  EXPECT_EQ(ExtractAnimSeq(mesh, 0, 10), 1);
  EXPECT_EQ(ExtractAnimSeq(mesh, 20, 30), 2);
  // Mode, speed and sequence follow the mesh in that order; a negative speed is stored as given.
  EXPECT_EQ(Animate(mesh, 1, 2, 2, 0), 0);
  EXPECT_EQ(mesh->anim_speed, 2.0f);
  EXPECT_EQ(AnimSeq(mesh), 2);
  EXPECT_EQ(Animate(mesh, 2, -3, 1, 0), 0);
  EXPECT_EQ(mesh->anim_speed, -3.0f);
  EXPECT_EQ(mesh->anim_mode, 2);
}

// One triangle (0,0,0) (1,0,0) (0,1,0) in a mesh of its own.
std::shared_ptr<TMesh> triangleMesh() {
  auto mesh = CreateMesh();
  auto s = CreateSurface(mesh);
  // EXPECT rather than ASSERT, which works only in functions that return void.
  EXPECT_EQ(AddVertex(s, 0, 0, 0), 0);
  EXPECT_EQ(AddVertex(s, 1, 0, 0), 1);
  EXPECT_EQ(AddVertex(s, 0, 1, 0), 2);
  // AddVertex returns an index from 0, but AddTriangle returns 1 for the triangle that is later
  // read as number 0.
  EXPECT_EQ(AddTriangle(s, 0, 1, 2), 1);
  return mesh;
}

TEST_F(Procedural, MeshChangingFormsReturnNullButChangeTheMesh) {
  using Op = std::function<TMeshPtr(const TMeshPtr&)>;
  using Check = std::function<void(const TSurfacePtr&)>;
  auto red = CreateBrush(255, 0, 0);
  const struct {
    const char* name;
    Op op;
    Check check;
  } cases[] = {
      {"FlipMesh", [](auto& m) { return FlipMesh(m); },
       [](auto& s) { EXPECT_LT(TriangleNZ(s, 0), 0); }},
      {"ScaleMesh", [](auto& m) { return ScaleMesh(m, 2, 3, 4); },
       [](auto& s) {
         EXPECT_FLOAT_EQ(VertexX(s, 1), 2);
         EXPECT_FLOAT_EQ(VertexY(s, 2), 3);
       }},
      {"PositionMesh", [](auto& m) { return PositionMesh(m, 1, 2, 3); },
       [](auto& s) {
         EXPECT_FLOAT_EQ(VertexX(s, 0), 1);
         EXPECT_FLOAT_EQ(VertexZ(s, 0), 3);
       }},
      {"RotateMesh", [](auto& m) { return RotateMesh(m, 0, 0, 90); },
       [](auto& s) {
         EXPECT_NEAR(VertexX(s, 1), 0, 1e-5);
         // Only the size is checked, not which way a positive roll turns.
         EXPECT_NEAR(std::fabs(VertexY(s, 1)), 1, 1e-5);
       }},
      {"FitMesh", [](auto& m) { return FitMesh(m, 0, 0, 0, 4, 8, 2, 0); },
       [](auto& s) {
         EXPECT_NEAR(VertexX(s, 1), 4, 1e-5);
         EXPECT_NEAR(VertexY(s, 2), 8, 1e-5);
       }},
      {"PaintMesh", [&red](auto& m) { return PaintMesh(m, red); },
       [](auto& s) {
         // Leaves this check before a null brush could be read.
         ASSERT_TRUE(s->brush);
         EXPECT_EQ(s->brush->green, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh mesh for each case, as the operations change their mesh in place.
    auto mesh = triangleMesh();
    EXPECT_EQ(c.op(mesh), nullptr);
    c.check(GetSurface(mesh, 1));
    FreeEntity(mesh);
  }
}

TEST_F(Procedural, AddMeshChangesOnlyTheSecondMesh) {
  auto a = triangleMesh();
  auto b = CreateMesh();
  // The first mesh is the source; the empty second one gains a surface.
  EXPECT_EQ(AddMesh(a, b), nullptr);
  ASSERT_EQ(CountSurfaces(b), 1);
  EXPECT_EQ(CountVertices(GetSurface(b, 1)), 3);
  EXPECT_EQ(CountTriangles(GetSurface(b, 1)), 1);
  EXPECT_EQ(CountSurfaces(a), 1);
  EXPECT_EQ(CountVertices(GetSurface(a, 1)), 3);
}

TEST_F(Procedural, VertexNormalAndTexCoordReadersForwardBySet) {
  auto mesh = triangleMesh();
  auto s = GetSurface(mesh, 1);
  VertexNormal(s, 1, 0.25f, 0.5f, 0.75f);
  VertexTexCoords(s, 1, 0.125f, 0.375f, 9, 0);
  VertexTexCoords(s, 1, 0.625f, 0.875f, 9, 1);
  EXPECT_FLOAT_EQ(VertexNX(s, 1), 0.25f);
  EXPECT_FLOAT_EQ(VertexNY(s, 1), 0.5f);
  EXPECT_FLOAT_EQ(VertexNZ(s, 1), 0.75f);
  EXPECT_FLOAT_EQ(VertexU(s, 1), 0.125f);
  EXPECT_FLOAT_EQ(VertexV(s, 1), 0.375f);
  EXPECT_FLOAT_EQ(VertexU(s, 1, 1), 0.625f);
  EXPECT_FLOAT_EQ(VertexV(s, 1, 1), 0.875f);
  // Set 2 reads as 0, and so does w in both sets although 9 was passed for it.
  EXPECT_FLOAT_EQ(VertexU(s, 1, 2), 0);
  EXPECT_FLOAT_EQ(VertexW(s, 1), 0);
  EXPECT_FLOAT_EQ(VertexW(s, 1, 1), 0);
  FreeEntity(mesh);
}

TEST(MouseSpeed, EachAxisReportsTheMoveSinceItsOwnLastCall) {
  const int x0 = plat::mouseX(), y0 = plat::mouseY();
  plat::test::mouseMove(30, 40);
  // These first calls only fix the reference at (30, 40); their results depend on earlier input
  // and are dropped.
  MouseXSpeed();
  MouseYSpeed();
  plat::test::mouseMove(35, 32);
  EXPECT_EQ(MouseXSpeed(), 5);
  EXPECT_EQ(MouseXSpeed(), 0);  // unmoved since
  plat::test::mouseMove(45, 50);
  EXPECT_EQ(MouseXSpeed(), 10);
  // The stop at y 32 was not read on this axis, so the result is 50 - 40 = 10, not 50 - 32 = 18.
  EXPECT_EQ(MouseYSpeed(), 10);  // from 40, where it last looked
  EXPECT_EQ(MouseYSpeed(), 0);
  plat::test::mouseMove(x0, y0);
}

class DebugOverlay : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Key hits and cno outlive a test, so both are cleared here lest an earlier test shift the
    // selection.
    plat::flushKeys();
    TGlobal::cno = 0;
  }
  void TearDown() override {
    TGlobal::cno = 0;
    SceneTest::TearDown();
  }
  static void hit(int code, int times = 1) {
    for (int i = 0; i < times; ++i) {
      plat::test::keyEvent(code, true);
      plat::test::keyEvent(code, false);
    }
  }
  static std::string at(const std::vector<DebugLine>& lines, int x, int y) {
    for (const DebugLine& l : lines)
      if (l.x == x && l.y == y) return l.text;
    // A missing line then shows up as a readable mismatch.
    return "<none>";
  }
  // Not a pure read: building the lines applies the pending key hits first.
  static std::string header(const TEntity& e) { return at(DebugEntityLines(e), 0, 80); }
};

TEST_F(DebugOverlay, KeysStepThroughDescendantsInPreorderWithinBounds) {
  auto root = CreatePivot();
  NameEntity(root, "root");
  auto a = CreatePivot(root);
  NameEntity(a, "a");
  NameEntity(CreatePivot(a), "a1");
  NameEntity(CreatePivot(root), "b");

  EXPECT_EQ(header(*root), "0. root (PIVOT)");
  hit(190);
  EXPECT_EQ(header(*root), "1. a (PIVOT)");
  hit(190, 3);  // any number of hits counts once
  EXPECT_EQ(header(*root), "2. a1 (PIVOT)");
  // One step from 2 reaches the last descendant, 3, and the further hits must not pass it. The
  // header call is what applies each hit.
  for (int i = 0; i < 4; ++i) hit(190), header(*root);
  EXPECT_EQ(TGlobal::cno, 3);
  hit(190);
  hit(188);
  EXPECT_EQ(header(*root), "3. b (PIVOT)");  // both keys: no step
  hit(188);
  EXPECT_EQ(header(*root), "2. a1 (PIVOT)");
  for (int i = 0; i < 4; ++i) hit(188), header(*root);
  EXPECT_EQ(header(*root), "0. root (PIVOT)");

  // A childless entity stays at 0, and so does the shared number.
  auto lone = CreatePivot();
  NameEntity(lone, "lone");
  hit(190, 2);
  EXPECT_EQ(header(*lone), "0. lone (PIVOT)");
  EXPECT_EQ(TGlobal::cno, 0);
}

TEST_F(DebugOverlay, ValuesAreSnappedAndTheMatrixShowsTheStoredTranslation) {
  auto parent = CreatePivot();
  PositionEntity(parent, 10, 0, 0);
  auto e = CreatePivot(parent);
  NameEntity(e, "e");
  // 0.00005 is inside the snapping bound and -0.0001 is exactly on it, so one reads as 0 and the
  // other is kept.
  PositionEntity(e, 0.00005f, -0.0001f, 2);
  RotateEntity(e, 0, 30, 0);
  hit(190);
  const auto lines = DebugEntityLines(*parent);
  ASSERT_EQ(at(lines, 0, 80), "1. e (PIVOT)");
  // One header, six global and six local values, and the 4 by 4 matrix.
  EXPECT_EQ(lines.size(), 1u + 12u + 16u);

  using plat::toText;
  EXPECT_EQ(at(lines, 0, 120), "X (g): " + toText(EntityX(e, 1)));
  EXPECT_EQ(at(lines, 0, 140), "Y: " + toText(-0.0001f));  // the bound itself stays
  EXPECT_EQ(at(lines, 0, 160), "Z: " + toText(2.0f));
  EXPECT_EQ(at(lines, 0, 200), "Yaw: " + toText(EntityYaw(e, 1)));
  EXPECT_EQ(at(lines, 0, 260), "X (l): " + toText(0.0f));  // 0.00005 shows as 0
  EXPECT_EQ(at(lines, 0, 280), "Y: " + toText(-0.0001f));
  EXPECT_EQ(at(lines, 0, 340), "Yaw: " + toText(EntityYaw(e, 0)));
  EXPECT_EQ(at(lines, 0, 360), "Roll: " + toText(0.0f));

  // Fourth column: the translation as stored, z negated.
  EXPECT_EQ(at(lines, 300, 400), toText(EntityX(e, 1)));
  EXPECT_EQ(at(lines, 300, 420), toText(-0.0001f));
  EXPECT_EQ(at(lines, 300, 440), toText(-2.0f));
  EXPECT_EQ(at(lines, 300, 460), toText(e->mat.grid[3][3]));
  // Screen x / 100 gives the first grid index and (y - 400) / 20 the second; the yaw of 30 keeps
  // these two entries from being a plain 1 and 0.
  EXPECT_EQ(at(lines, 0, 400), toText(e->mat.grid[0][0]));
  EXPECT_EQ(at(lines, 200, 400), toText(e->mat.grid[2][0]));
}

}  // namespace

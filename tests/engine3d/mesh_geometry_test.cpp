/*
 * Checks the operations that change a mesh's stored vertices, triangles, normals and brushes, as
 * opposed to moving the entity. Meshes are built in code, changed through TMesh and read back
 * through their surfaces, which are numbered from 1 while vertices and triangles count from 0. The
 * z sign is the main trap: a surface stores z negated and its accessors turn it back, so a
 * transform gives different results depending on which form it works in.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine3d/mesh.h"
#include "engine3d/surface.h"
#include "scene_fixture.h"

namespace {

using Geometry = SceneTest;

TEST_F(Geometry, FlipReversesCornersAndTwiceRestores) {
  auto cube = TMesh::CreateCube();
  auto s = cube->GetSurface(1);
  const auto before = s->tris;
  cube->FlipMesh();
  // The first triangle goes from 0, 1, 2 to 2, 1, 0, which turns its visible side round.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(s->TriangleVertex(0, c), 2 - c);
  EXPECT_EQ(s->VertexNZ(0), -1);  // normals untouched
  cube->FlipMesh();
  EXPECT_EQ(s->tris, before);
}

TEST_F(Geometry, FitCubeIntoABox) {
  auto cube = TMesh::CreateCube();
  // The box is as large as the cube, so even a uniform fit only moves it: -1 becomes 0 and 1
  // becomes 2. The call below leaves out the last argument and stretches each axis by itself.
  cube->FitMesh(0, 0, 0, 2, 2, 2, 1);
  auto s = cube->GetSurface(1);
  for (int v = 0; v < s->CountVertices(); ++v)
    for (float c : {s->VertexX(v), s->VertexY(v), s->VertexZ(v)}) EXPECT_TRUE(c == 0 || c == 2);
  EXPECT_EQ(s->VertexX(0), 0);
  EXPECT_EQ(s->VertexZ(4), 2);
  EXPECT_EQ(s->VertexNZ(4), 1);
  cube->FitMesh(1, 2, 3, 4, 1, 0.5f);
  EXPECT_FLOAT_EQ(cube->MeshWidth(), 4);
  EXPECT_FLOAT_EQ(cube->MeshHeight(), 1);
  EXPECT_FLOAT_EQ(cube->MeshDepth(), 0.5f);
  // The far side lies at the box's start plus its depth, 3 + 0.5.
  EXPECT_FLOAT_EQ(s->VertexZ(4), 3.5f);

  // A flat mesh stays finite on its flat axis.
  auto flat = TMesh::CreateMesh();
  auto f = flat->CreateSurface();
  f->AddVertex(0, 0, 0);
  f->AddVertex(2, 0, 0);
  // The mesh has no height, so a scale of box height over mesh height would divide by zero. The
  // flat axis simply lands on the box's start, y = 5.
  flat->FitMesh(0, 5, 0, 1, 1, 1);
  EXPECT_EQ(f->VertexX(1), 1);
  EXPECT_EQ(f->VertexY(0), 5);
}

TEST_F(Geometry, ScalePositionAndRotateInAccessorForm) {
  auto cube = TMesh::CreateCube();
  auto s = cube->GetSurface(1);
  const auto tris = s->tris;
  cube->ScaleMesh(1, 1, -1);
  EXPECT_EQ(s->VertexZ(4), -1);
  // Mirroring moves the vertices only; normals and corner order stay, so a caller who wants the
  // mesh to face outwards again has to flip it.
  EXPECT_EQ(s->VertexNZ(4), 1);
  EXPECT_EQ(s->tris, tris);

  cube->PositionMesh(0, 0, 5);
  EXPECT_EQ(s->VertexZ(4), 4);
  // The same vertex seen in storage: 1 was mirrored to -1 and moved by 5 to 4, which is kept as
  // -4.
  EXPECT_EQ(s->vert_coords[4 * 3 + 2], -4);

  struct Case {
    float pitch, yaw, roll;
    float in[3], out[3];
  } cases[] = {
      {0, 0, 90, {1, 0, 0}, {0, 1, 0}},
      {90, 0, 0, {0, 1, 0}, {0, 0, 1}},
      {0, 90, 0, {1, 0, 0}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    auto m = TMesh::CreateMesh();
    auto v = m->CreateSurface();
    v->AddVertex(c.in[0], c.in[1], c.in[2]);
    m->RotateMesh(c.pitch, c.yaw, c.roll);
    EXPECT_NEAR(v->VertexX(0), c.out[0], 1e-6);
    EXPECT_NEAR(v->VertexY(0), c.out[1], 1e-6);
    EXPECT_NEAR(v->VertexZ(0), c.out[2], 1e-6);
  }
}

TEST_F(Geometry, AccessorTransformNegatesTheZTerms) {
  TMatrix m;
  m.LoadIdentity();
  m.Translate(0, 0, 2);
  for (bool accessor : {false, true}) {
    auto mesh = TMesh::CreateMesh();
    auto s = mesh->CreateSurface();
    s->AddVertex(0, 0, 1);
    if (accessor)
      mesh->TransformMesh0(m);
    else
      mesh->TransformMesh(m);
    // The vertex at z 1 is stored as -1. In accessor form the move gives 1 + 2 = 3; on the stored
    // value it gives -1 + 2 = 1, which the accessor shows as -1.
    EXPECT_EQ(s->VertexZ(0), accessor ? 3 : -1);
  }
}

TEST_F(Geometry, SmoothNormalsOfACube) {
  auto cube = TMesh::CreateCube();
  cube->UpdateNormals();
  auto s = cube->GetSurface(1);
  // The expected sum of face normals at this corner is (-1, -1, -2), of length sqrt(6). The z side
  // counts twice and the other two once, so the result is not an even blend of the three sides.
  const float k = 1 / std::sqrt(6.0f);
  for (int v : {0, 12, 20}) {  // the three vertices at (-1, -1, -1)
    EXPECT_NEAR(s->VertexNX(v), -k, 1e-6) << v;
    EXPECT_NEAR(s->VertexNY(v), -k, 1e-6) << v;
    EXPECT_NEAR(s->VertexNZ(v), -2 * k, 1e-6) << v;
  }
  // The older form gives the same normals.
  auto other = TMesh::CreateCube();
  other->UpdateNormals0();
  for (int v = 0; v < 24; ++v) {
    EXPECT_NEAR(other->GetSurface(1)->VertexNX(v), s->VertexNX(v), 1e-6) << v;
    EXPECT_NEAR(other->GetSurface(1)->VertexNZ(v), s->VertexNZ(v), 1e-6) << v;
  }
}

// A sum of zero has no direction, and dividing by its length would give NaN. The preset normal (0,
// 1, 0) has to survive, in both versions of the method.
TEST_F(Geometry, NormalsThatCancelLeaveTheOldNormal) {
  // Two copies of one triangle facing opposite ways, plus a degenerate triangle.
  for (bool older : {false, true}) {
    auto m = TMesh::CreateMesh();
    auto s = m->CreateSurface();
    s->AddVertex(0, 0, 0);
    s->AddVertex(1, 0, 0);
    s->AddVertex(0, 1, 0);
    s->AddVertex(5, 5, 5);
    s->AddVertex(5, 5, 5);
    s->AddVertex(6, 6, 6);
    for (int v = 0; v < 6; ++v) s->VertexNormal(v, 0, 1, 0);
    s->AddTriangle(0, 1, 2);
    s->AddTriangle(0, 2, 1);
    s->AddTriangle(3, 4, 5);
    if (older)
      m->UpdateNormals0();
    else
      m->UpdateNormals();
    for (int v = 0; v < 6; ++v) {
      EXPECT_EQ(s->VertexNX(v), 0) << v;
      EXPECT_EQ(s->VertexNY(v), 1) << v;
      EXPECT_EQ(s->VertexNZ(v), 0) << v;
    }
  }
}

TEST_F(Geometry, UntouchedVerticesKeepTheirNormals) {
  auto m = TMesh::CreateMesh();
  auto s = m->CreateSurface();
  s->AddVertex(0, 0, 0);
  s->AddVertex(1, 0, 0);
  s->AddVertex(0, 1, 0);
  s->AddVertex(9, 9, 9);      // no triangle here
  // Belongs to no triangle, yet gets vertex 0's normal, because smoothing goes by position. -0.0f
  // equals 0 but has different bits, so positions must be matched by value and not by bytes.
  s->AddVertex(-0.0f, 0, 0);  // same position as vertex 0
  s->VertexNormal(3, 1, 0, 0);
  s->AddTriangle(0, 1, 2);
  m->UpdateNormals();
  EXPECT_EQ(s->VertexNX(3), 1);
  EXPECT_FLOAT_EQ(s->VertexNZ(0), 1);
  EXPECT_FLOAT_EQ(s->VertexNZ(4), 1);
}

TEST_F(Geometry, Extents) {
  auto empty = TMesh::CreateMesh();
  // A mesh without vertices reports a negative width, which tells it apart from a single point,
  // whose width is 0.
  EXPECT_EQ(empty->MeshWidth(), -2000000000.0f);
  empty->FitMesh(0, 0, 0, 1, 1, 1);  // nothing to fit
  auto one = TMesh::CreateMesh();
  one->CreateSurface()->AddVertex(3, 4, 5);
  EXPECT_EQ(one->MeshWidth(), 0);
  EXPECT_EQ(one->MeshHeight(), 0);
  EXPECT_EQ(one->MeshDepth(), 0);
  auto cube = TMesh::CreateCube();
  EXPECT_EQ(cube->MeshWidth(), 2);
  EXPECT_EQ(cube->MeshDepth(), 2);
}

TEST_F(Geometry, PaintMeshCopiesIntoEachSurfaceBrush) {
  auto cyl = TMesh::CreateCylinder(4, 1);
  TBrush red;
  red.red = 0.5f;
  cyl->PaintMesh(red);
  auto b1 = cyl->GetSurface(1)->brush, b2 = cyl->GetSurface(2)->brush;
  ASSERT_NE(b1, nullptr);
  ASSERT_NE(b2, nullptr);
  // Each surface has a brush of its own, so changing one later does not repaint the other.
  EXPECT_NE(b1, b2);
  EXPECT_EQ(b1->red, 0.5f);
  red.red = 0.25f;
  EXPECT_EQ(b1->red, 0.5f);  // the given brush is not attached
  cyl->PaintMesh(red);
  // Painting again updates the brush already there instead of replacing it, so b1, fetched
  // earlier, sees the new colour.
  EXPECT_EQ(cyl->GetSurface(1)->brush, b1);
  EXPECT_EQ(b1->red, 0.25f);
}

}  // namespace

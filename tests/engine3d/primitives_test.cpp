/*
 * Builds cubes, spheres, cylinders and cones and checks their surfaces: vertex and triangle
 * counts, refused sizes, winding and normals. countsOf turns a mesh into a list to compare with a
 * table of expected counts, while expectOutwardFaces works on one surface at a time. Several
 * checks address vertices by index, so the order in which the builders add them is part of what
 * these tests fix.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine3d/mesh.h"
#include "engine3d/surface.h"
#include "scene_fixture.h"

namespace {

using Primitives = SceneTest;

struct Counts {
  int verts, tris;
};

// Surfaces are numbered from 1, the returned list from 0.
std::vector<Counts> countsOf(const std::shared_ptr<TMesh>& m) {
  std::vector<Counts> out;
  for (int i = 1; i <= m->CountSurfaces(); ++i)
    out.push_back({m->GetSurface(i)->CountVertices(), m->GetSurface(i)->CountTriangles()});
  return out;
}

TEST_F(Primitives, VertexAndTriangleCounts) {
  // From 3 segments up, the sphere rows follow 12n + 8n(n - 2) vertices and 4n(n - 1) triangles:
  // for n = 90 that is 1080 + 63360 = 64440 and 32040. A cylinder gets its caps with a solid value
  // of 1, but 2 leaves it open.
  struct Case {
    const char* what;
    std::shared_ptr<TMesh> (*make)();
    std::vector<Counts> expect;
  } cases[] = {
      {"cube", [] { return TMesh::CreateCube(); }, {{24, 12}}},
      {"sphere 2", [] { return TMesh::CreateSphere(2); }, {{16, 8}}},
      {"sphere 3", [] { return TMesh::CreateSphere(3); }, {{60, 24}}},
      {"sphere 8", [] { return TMesh::CreateSphere(8); }, {{480, 224}}},
      {"sphere 90", [] { return TMesh::CreateSphere(90); }, {{64440, 32040}}},
      {"cylinder 8 solid", [] { return TMesh::CreateCylinder(8, 1); }, {{18, 16}, {16, 12}}},
      {"cylinder 8 open", [] { return TMesh::CreateCylinder(8, 0); }, {{18, 16}}},
      {"cylinder 8 solid 2", [] { return TMesh::CreateCylinder(8, 2); }, {{18, 16}}},
      {"cone 3 solid", [] { return TMesh::CreateCone(3, 1); }, {{7, 3}, {4, 2}}},
      {"cone 8 open", [] { return TMesh::CreateCone(8, 0); }, {{17, 8}}},
  };
  for (const auto& c : cases) {
    auto m = c.make();
    ASSERT_NE(m, nullptr) << c.what;
    const auto got = countsOf(m);
    // A fatal check, because the loop below indexes expect by the size of got.
    ASSERT_EQ(got.size(), c.expect.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].verts, c.expect[i].verts) << c.what << " surface " << i + 1;
      EXPECT_EQ(got[i].tris, c.expect[i].tris) << c.what << " surface " << i + 1;
      EXPECT_EQ(m->GetSurface(int(i) + 1)->brush, nullptr);
    }
    m->FreeEntity();
  }
}

TEST_F(Primitives, OutOfRangeSegmentCountsMakeNothing) {
  EXPECT_EQ(TMesh::CreateSphere(1), nullptr);
  // 12n + 8n(n - 2) gives 1092 + 64792 = 65884 for 91 segments.
  EXPECT_EQ(TMesh::CreateSphere(91), nullptr);  // would need more than 65536 vertices
  EXPECT_EQ(TMesh::CreateSphere(101), nullptr);
  EXPECT_EQ(TMesh::CreateCylinder(2, 1), nullptr);
  EXPECT_EQ(TMesh::CreateCylinder(101, 1), nullptr);
  EXPECT_EQ(TMesh::CreateCone(2, 1), nullptr);
  EXPECT_EQ(TMesh::CreateCone(101, 0), nullptr);
  EXPECT_TRUE(TEntity::entity_list.empty());
}

TEST_F(Primitives, CubeKeepsItsTableNormalsAndOrder) {
  auto cube = TMesh::CreateCube();
  auto s = cube->GetSurface(1);
  EXPECT_EQ(s->VertexX(8), -1);
  EXPECT_EQ(s->VertexZ(8), 1);
  EXPECT_EQ(s->VertexNY(8), -1);
  EXPECT_EQ(s->VertexNZ(8), 0);
  EXPECT_EQ(s->VertexU(14), 1);
  EXPECT_EQ(s->VertexV(13), 1);
  EXPECT_EQ(s->TriangleVertex(4, 0), 14);
  EXPECT_EQ(s->TriangleVertex(4, 2), 9);
}

// Every face normal of a closed primitive points away from the origin.
void expectOutwardFaces(const TSurface& s, const char* what) {
  for (int t = 0; t < s.CountTriangles(); ++t) {
    const float nx = s.TriangleNX(t), ny = s.TriangleNY(t), nz = s.TriangleNZ(t);
    // Its zero normal would make the product below 0 and fail the check.
    if (std::fabs(nx) + std::fabs(ny) + std::fabs(nz) < 1e-6f) continue;  // no area
    float cx = 0, cy = 0, cz = 0;
    for (int c = 0; c < 3; ++c) {
      const int v = s.TriangleVertex(t, c);
      cx += s.VertexX(v);
      cy += s.VertexY(v);
      cz += s.VertexZ(v);
    }
    // The corner sum is three times the centre of the face; only the sign matters, so it is not
    // divided. The check means something only for a shape that has the origin inside.
    EXPECT_GT(nx * cx + ny * cy + nz * cz, 0) << what << " triangle " << t;
  }
}

TEST_F(Primitives, FacesPointOutwards) {
  expectOutwardFaces(*TMesh::CreateCube()->GetSurface(1), "cube");
  expectOutwardFaces(*TMesh::CreateSphere(2)->GetSurface(1), "sphere 2");
  expectOutwardFaces(*TMesh::CreateSphere(5)->GetSurface(1), "sphere 5");
  auto cyl = TMesh::CreateCylinder(6, 1);
  expectOutwardFaces(*cyl->GetSurface(1), "cylinder side");
  expectOutwardFaces(*cyl->GetSurface(2), "cylinder caps");
  auto cone = TMesh::CreateCone(6, 1);
  expectOutwardFaces(*cone->GetSurface(1), "cone side");
  expectOutwardFaces(*cone->GetSurface(2), "cone base");
}

TEST_F(Primitives, NormalsMergeOnlyAtExactlyEqualPositions) {
  auto sphere = TMesh::CreateSphere(6);
  auto s = sphere->GetSurface(1);
  // Vertices 0 and 6 are north poles of neighbouring cap triangles.
  EXPECT_EQ(s->VertexY(0), 1);
  EXPECT_EQ(s->VertexY(6), 1);
  EXPECT_FLOAT_EQ(s->VertexNY(0), 1);
  // Exact equality on purpose: merged vertices get one common normal, not two that agree within
  // rounding.
  EXPECT_EQ(s->VertexNX(0), s->VertexNX(6));
  EXPECT_EQ(s->VertexNZ(0), s->VertexNZ(6));

  // Cylinder seam: R0 at angle 90 and R8 near 450 are not merged.
  auto cyl = TMesh::CreateCylinder(8, 0);
  auto side = cyl->GetSurface(1);
  // Rounding in the two angles is enough to keep the positions apart, and with them the normals.
  EXPECT_NE(side->VertexX(0), side->VertexX(8));
  EXPECT_NE(side->VertexNX(0), side->VertexNX(8));

  // The 2-segment sphere's running angle wraps back exactly onto 90.
  auto octa = TMesh::CreateSphere(2)->GetSurface(1);
  EXPECT_EQ(octa->VertexX(2), octa->VertexX(15));
  EXPECT_EQ(octa->VertexZ(2), octa->VertexZ(15));
  EXPECT_EQ(octa->VertexNX(2), octa->VertexNX(15));

  // Cone apexes share one normal straight up.
  auto cone = TMesh::CreateCone(8, 0)->GetSurface(1);
  // The sideways parts of the side normals cancel around the axis, which leaves y 1.
  EXPECT_FLOAT_EQ(cone->VertexNY(0), 1);
  EXPECT_EQ(cone->VertexNY(3), cone->VertexNY(0));
}

}  // namespace

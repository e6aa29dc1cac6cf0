/*
 * Checks that countTris and countVer add up all surfaces of a mesh, using plain structs that offer
 * the calls they need.
 */
#include "foundation/gfx/switch2d.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FakeSurface {
  int tris, verts;
  int CountTriangles() const { return tris; }
  int CountVertices() const { return verts; }
};

struct FakeMesh {
  std::vector<FakeSurface> surfaces;
  int CountSurfaces() const { return static_cast<int>(surfaces.size()); }
  // Surfaces are numbered from 1; index 0 gives null, as does one past CountSurfaces().
  const FakeSurface* GetSurface(int i) const {
    return i >= 1 && i <= CountSurfaces() ? &surfaces[i - 1] : nullptr;
  }
};

TEST(MeshCountTest, SumsEverySurface) {
  FakeMesh mesh{{{12, 30}, {20, 44}}};
  EXPECT_EQ(countTris(mesh), 32);
  EXPECT_EQ(countVer(mesh), 74);
  FakeMesh none;
  EXPECT_EQ(countTris(none), 0);
}

}  // namespace

/*
 * Checks the storage rules of TSurface: growth, coordinate conversion, limits, clearing and
 * copying. Callers work with z and winding as they gave them, while the arrays hold z negated and
 * each triangle reversed. The tests therefore look at both the accessors and the raw vectors.
 * Vertex and triangle arrays grow and clear separately, and capacity is kept apart from the count.
 */
#include "engine3d/surface.h"

#include <gtest/gtest.h>

#include "engine3d/texture.h"

namespace {

TEST(Surface, NewSurfaceIsEmpty) {
  TSurface s;
  EXPECT_EQ(s.CountVertices(), 0);
  EXPECT_EQ(s.CountTriangles(), 0);
  EXPECT_TRUE(s.vert_coords.empty());
  EXPECT_TRUE(s.tris.empty());
  EXPECT_EQ(s.brush, nullptr);
  // The nominal capacity starts at 1 although the vectors are still empty.
  EXPECT_EQ(s.vert_array_size, 1);
  EXPECT_EQ(s.tri_array_size, 1);
  EXPECT_EQ(s.vmin, 1000000);
  EXPECT_EQ(s.vmax, 0);
}

TEST(Surface, CapacityDoublesPastTheCount) {
  const struct {
    int adds, capacity;
  } cases[] = {{1, 2}, {2, 4}, {3, 4}, {4, 8}, {7, 8}, {8, 16}, {100, 128}};
  // Capacity doubles as soon as the count reaches it, so there is room for one more after each
  // add: 4 vertices take 8 places, not 4.
  for (const auto& c : cases) {
    TSurface s;
    for (int i = 0; i < c.adds; ++i) {
      EXPECT_EQ(s.AddVertex(float(i), 0, 0), i);
      // AddVertex returns the new index, but AddTriangle returns the new count.
      EXPECT_EQ(s.AddTriangle(0, 0, 0), i + 1);
    }
    EXPECT_EQ(s.vert_array_size, c.capacity) << c.adds;
    EXPECT_EQ(s.tri_array_size, c.capacity) << c.adds;
    EXPECT_EQ(s.vert_coords.size(), size_t(c.capacity) * 3);
    EXPECT_EQ(s.vert_col.size(), size_t(c.capacity) * 4);
    EXPECT_EQ(s.tris.size(), size_t(c.capacity) * 3);
    EXPECT_EQ(s.VertexX(c.adds - 1), float(c.adds - 1));  // contents survive growth
  }
}

TEST(Surface, VertexIsStoredWithZNegatedAndReadBackAsGiven) {
  TSurface s;
  const int v = s.AddVertex(1, 2, 3, 0.5f, 0.25f, 9);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(s.vert_coords[2], -3);
  EXPECT_EQ(s.VertexZ(v), 3);
  EXPECT_EQ(s.VertexW(v), 0);
  EXPECT_EQ(s.VertexU(v, 0), 0.5f);
  EXPECT_EQ(s.VertexV(v, 0), 0.25f);
  EXPECT_EQ(s.VertexU(v, 1), 0);
  EXPECT_EQ(s.VertexU(v, 2), 0);
  EXPECT_EQ(s.VertexRed(v), 255);
  EXPECT_EQ(s.VertexGreen(v), 255);
  EXPECT_EQ(s.VertexBlue(v), 255);
  EXPECT_EQ(s.VertexAlpha(v), 1);
  EXPECT_EQ(s.VertexNX(v), 0);

  s.VertexColor(v, 255, 128, 0, 0.5f);
  // Colours go in as 0 to 255 and are stored as 0 to 1; alpha is 0 to 1 on both sides.
  EXPECT_FLOAT_EQ(s.vert_col[1], 128.0f / 255);
  EXPECT_FLOAT_EQ(s.VertexGreen(v), 128);
  EXPECT_EQ(s.VertexAlpha(v), 0.5f);
  s.VertexNormal(v, 0, 0, 1);
  EXPECT_EQ(s.vert_norm[2], -1);
  EXPECT_EQ(s.VertexNZ(v), 1);
  s.VertexCoords(v, 4, 5, 6);
  EXPECT_EQ(s.vert_coords[2], -6);
  s.VertexTexCoords(v, 0.1f, 0.2f, 0, 1);
  EXPECT_EQ(s.VertexV(v, 1), 0.2f);
  s.VertexTexCoords(v, 0.7f, 0.7f, 0, 5);  // other sets are ignored
  EXPECT_EQ(s.VertexU(v, 0), 0.5f);
  s.VertexCoords(1000, 1, 1, 1);  // outside the arrays: nothing written
  EXPECT_EQ(s.VertexX(1000), 0);
}

TEST(Surface, TrianglesAreStoredReversed) {
  TSurface s;
  s.AddVertex(0, 0, 0);
  s.AddVertex(1, 0, 0);
  s.AddVertex(1, 1, 0);
  EXPECT_EQ(s.AddTriangle(0, 1, 2), 1);
  // Negating z mirrors the shape and would flip its facing, and the reversed corner order makes up
  // for that. TriangleVertex undoes the reversal, so callers see 0, 1, 2.
  EXPECT_EQ(s.tris[0], 2);
  EXPECT_EQ(s.tris[1], 1);
  EXPECT_EQ(s.tris[2], 0);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(s.TriangleVertex(0, c), c);
  EXPECT_EQ(s.TriangleNX(0), 0);
  EXPECT_EQ(s.TriangleNY(0), 0);
  EXPECT_EQ(s.TriangleNZ(0), 1);
  s.AddTriangle(65536, 65537, 1);
  // Only the low 16 bits are kept: 65536 becomes 0 and 65537 becomes 1.
  EXPECT_EQ(s.TriangleVertex(1, 0), 0);  // 16-bit storage
  EXPECT_EQ(s.TriangleVertex(1, 1), 1);
}

TEST(Surface, ASurfaceNeverHoldsMoreThan65536Vertices) {
  TSurface s;
  for (int i = 0; i < TSurface::kMaxVertices; ++i) ASSERT_EQ(s.AddVertex(0, 0, 0), i);
  // The highest 16-bit index is 65535, so one more vertex could not be named by a triangle.
  // AddVertex refuses it with -1 and leaves the count alone.
  EXPECT_EQ(s.AddVertex(1, 1, 1), -1);
  EXPECT_EQ(s.CountVertices(), 65536);
  EXPECT_EQ(s.TriangleVertex(0, 0), 0);
}

TEST(Surface, ClearKeepsWhatIsNotCleared) {
  TSurface s;
  s.AddVertex(0, 0, 0);
  s.AddVertex(1, 0, 0);
  s.AddTriangle(0, 1, 1);
  // The first argument clears vertices and the second triangles. The kept triangle still holds its
  // old indices, so vertices must be added again before it means anything.
  s.ClearSurface(1, 0);
  EXPECT_EQ(s.CountVertices(), 0);
  EXPECT_TRUE(s.vert_coords.empty());
  EXPECT_EQ(s.vert_array_size, 1);
  EXPECT_EQ(s.CountTriangles(), 1);
  EXPECT_EQ(s.TriangleVertex(0, 1), 1);
  s.ClearSurface(0, 1);
  EXPECT_EQ(s.CountTriangles(), 0);
  EXPECT_EQ(s.tri_array_size, 1);
  EXPECT_EQ(s.AddVertex(3, 3, 3), 0);
}

TEST(Surface, CopyIsIndependentAndHasItsOwnBrush) {
  TSurface s;
  auto t = std::make_shared<TTexture>();
  s.brush = std::make_shared<TBrush>();
  s.brush->BrushTexture(t, 0);
  s.AddVertex(1, 2, 3);
  s.AddTriangle(0, 0, 0);
  // The brush is duplicated but its textures are shared: a colour change stays on one side, while
  // both brushes point to the same texture.
  auto c = s.Copy();
  EXPECT_EQ(c->CountVertices(), 1);
  EXPECT_EQ(c->VertexZ(0), 3);
  EXPECT_EQ(c->vert_array_size, s.vert_array_size);
  ASSERT_NE(c->brush, nullptr);
  EXPECT_NE(c->brush, s.brush);
  EXPECT_EQ(c->brush->tex[0], t);
  s.VertexCoords(0, 9, 9, 9);
  s.brush->red = 0;
  EXPECT_EQ(c->VertexX(0), 1);
  EXPECT_EQ(c->brush->red, 1);
  TSurface bare;
  EXPECT_EQ(bare.Copy()->brush, nullptr);
}

}  // namespace

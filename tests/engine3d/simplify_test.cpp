/*
 * Checks that SimplifyTriangles drops triangles without opening, folding or shifting the surface,
 * and that TSurface keeps its lighter list up to date. The helpers judge a result by its
 * structure, not by exact indices: directed edges show holes and borders, and normals show folds
 * and area. Shapes come from denseSphere or from the flat sheet built here. A simplified list
 * indexes the surface's original vertices, so the helpers take the surface and the index list
 * together.
 */
#include "engine3d/simplify.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "dense_sphere.h"
#include "engine3d/surface.h"

namespace simplify_test {
namespace {

using Indices = std::vector<std::uint16_t>;

// The vectors have spare capacity past the contents, so the counts are passed from no_verts and
// no_tris, not from the vector sizes.
std::vector<std::uint16_t> simplify(const TSurface& s, float tolerance) {
  return SimplifyTriangles(s.vert_coords.data(), s.no_verts, s.tris.data(), s.no_tris, tolerance);
}

// Counts each edge in the direction its triangle runs through it. Neighbours with the same winding
// cross a shared edge in opposite directions, giving {a, b} once and {b, a} once.
std::map<std::pair<int, int>, int> directedEdges(const Indices& t) {
  std::map<std::pair<int, int>, int> e;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3)
    for (int k = 0; k < 3; ++k) ++e[{t[i + k], t[i + (k + 1) % 3]}];
  return e;
}

// Every edge crossed once each way.
bool closed(const Indices& t) {
  // A hole leaves an edge without its reverse, and a doubled or flipped triangle makes a count
  // other than 1. An empty list passes too, so callers must check for triangles separately.
  const auto e = directedEdges(t);
  for (const auto& [edge, n] : e) {
    const auto back = e.find({edge.second, edge.first});
    if (n != 1 || back == e.end() || back->second != 1) return false;
  }
  return true;
}

struct P {
  double x, y, z;
};
P at(const TSurface& s, int v) {
  return {s.vert_coords[3 * v], s.vert_coords[3 * v + 1], s.vert_coords[3 * v + 2]};
}
// Not normalised: its length is twice the triangle's area, which area() relies on, and its
// direction follows the winding.
P normal(const TSurface& s, const Indices& t, std::size_t i) {
  const P a = at(s, t[i]), b = at(s, t[i + 1]), c = at(s, t[i + 2]);
  const P u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

TEST(SimplifyTriangles, SmoothShapesLoseTrianglesButStayClosedRoundAndFacingOut) {
  struct Case {
    const char* what;
    float squash;  // the sphere's height over its width
    float tolerance;
    double most_kept;  // share of the triangles at most
  };
  // At a squash of 0.02 the disc is 4 units thick, less than the tolerance of 5, so distance alone
  // would not stop the two sides from being merged.
  const Case cases[] = {{"sphere", 1, 0.5f, 0.5},
                        {"sphere, coarse", 1, 2.0f, 0.2},
                        // Thinner than the tolerance: collapses across it would fold it.
                        {"flat disc", 0.02f, 5.0f, 0.5}};
  const float radius = 100;
  for (const Case& c : cases) {
    TSurface s;
    denseSphere(s, radius, 40, 80);
    for (int v = 0; v < s.no_verts; ++v)
      s.VertexCoords(v, s.VertexX(v), s.VertexY(v) * c.squash, s.VertexZ(v));
    // Only the first no_tris * 3 entries are real triangles; the rest of the vector is spare room.
    const Indices full(s.tris.begin(), s.tris.begin() + s.no_tris * 3);
    // Original winding: the sign of normal . corner of the first triangle.
    const P n0 = normal(s, full, 0);
    const P a0 = at(s, full[0]);
    // The sign is measured from the input and not assumed, because storage negates z and reverses
    // each triangle.
    const double outward = n0.x * a0.x + n0.y * a0.y + n0.z * a0.z > 0 ? 1 : -1;

    const Indices t = simplify(s, c.tolerance);
    EXPECT_LT(double(t.size()), c.most_kept * double(full.size())) << c.what;
    EXPECT_GT(t.size(), 0u);
    EXPECT_TRUE(closed(t)) << c.what;
    int turned = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
      ASSERT_TRUE(t[i] != t[i + 1] && t[i + 1] != t[i + 2] && t[i] != t[i + 2]);
      const P n = normal(s, t, i);
      const P a = at(s, t[i]), b = at(s, t[i + 1]), cc = at(s, t[i + 2]);
      const P m{(a.x + b.x + cc.x) / 3, (a.y + b.y + cc.y) / 3, (a.z + b.z + cc.z) / 3};
      // Dividing y by the squash undoes the flattening of the centre point. At 0.02 a height of 1
      // counts as 50, so the disc's upper and lower sides still give a clear sign.
      if (outward * (n.x * m.x + n.y * m.y / c.squash + n.z * m.z) <= 0) ++turned;
      // A flat triangle sinks below the sphere by little more than the tolerance.
      if (c.squash == 1) {
        EXPECT_GT(std::sqrt(m.x * m.x + m.y * m.y + m.z * m.z), radius - 3 * c.tolerance);
      }
    }
    EXPECT_EQ(turned, 0) << c.what;
  }
}

TEST(SimplifyTriangles, CurvedSurfaceAtNoToleranceIsUnchanged) {
  TSurface s;
  denseSphere(s, 100, 12, 24);
  const Indices full(s.tris.begin(), s.tris.begin() + s.no_tris * 3);
  // Whole lists are compared, so the order of the triangles must be kept too.
  EXPECT_EQ(simplify(s, 0), full);
}

// A flat n x n sheet of quads with an open border.
void sheet(TSurface& s, int n, float x0 = 0) {
  // Numbering starts after the vertices already present, so several sheets can share one surface.
  // A sheet adds (n + 1) * (n + 1) vertices, row by row.
  const int base = s.no_verts;
  for (int y = 0; y <= n; ++y)
    for (int x = 0; x <= n; ++x) s.AddVertex(x0 + float(x), float(y), 0);
  auto v = [&](int x, int y) { return base + y * (n + 1) + x; };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Both halves of a quad wind the same way and cross the diagonal in opposite directions, so
      // directedEdges sees it as an inner edge.
      s.AddTriangle(v(x, y), v(x, y + 1), v(x + 1, y + 1));
      s.AddTriangle(v(x, y), v(x + 1, y + 1), v(x + 1, y));
    }
}

// On a flat sheet a hole lowers this sum and a folded or overlapping triangle raises it, so an
// unchanged area rules out either one alone.
double area(const TSurface& s, const Indices& t) {
  double sum = 0;
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const P n = normal(s, t, i);
    sum += 0.5 * std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  }
  return sum;
}

std::set<std::pair<int, int>> borderEdges(const Indices& t) {
  std::set<std::pair<int, int>> out;
  const auto e = directedEdges(t);
  for (const auto& [edge, n] : e)
    if (!e.count({edge.second, edge.first})) out.insert(edge);
  return out;
}

TEST(SimplifyTriangles, FlatSheetKeepsItsOutlineAndArea) {
  TSurface s;
  sheet(s, 10);
  const Indices full(s.tris.begin(), s.tris.begin() + s.no_tris * 3);
  // Even at tolerance 0 the inner vertices can go, since removing them from a plane moves nothing.
  // The sheet starts with 200 triangles, and fewer than 100 must remain.
  const Indices t = simplify(s, 0);
  EXPECT_LT(t.size(), full.size() / 2);
  EXPECT_NEAR(area(s, t), 100.0, 1e-3);
  EXPECT_EQ(borderEdges(t).size(), borderEdges(full).size());
  // Every border vertex is still drawn.
  std::set<int> used(t.begin(), t.end());
  for (const auto& [a, b] : borderEdges(full)) EXPECT_TRUE(used.count(a) && used.count(b));
}

TEST(SimplifyTriangles, VerticesSharingAPositionStayInPlace) {
  // Two sheets side by side whose touching columns are separate vertices at equal
  // positions, as a texture seam has them.
  TSurface s;
  sheet(s, 6, 0);
  sheet(s, 6, 6);
  const Indices t = simplify(s, 0);
  const std::set<int> used(t.begin(), t.end());
  // A sheet of 6 has 7 vertices per row and 49 in all. The left sheet's last column is y * 7 + 6,
  // and the right sheet's first column starts at 49.
  for (int y = 0; y <= 6; ++y) {
    EXPECT_TRUE(used.count(y * 7 + 6)) << "left seam vertex " << y;
    EXPECT_TRUE(used.count(49 + y * 7)) << "right seam vertex " << y;
  }
  EXPECT_NEAR(area(s, t), 72.0, 1e-3);
}

TEST(SimplifyTriangles, EmptyAndOutOfRangeInput) {
  EXPECT_TRUE(SimplifyTriangles(nullptr, 0, nullptr, 0, 1).empty());
  const float pos[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const std::uint16_t tris[6] = {0, 1, 2, 0, 1, 7};
  // The second triangle names vertex 7 of 3, so it is dropped while the first one survives.
  EXPECT_EQ(SimplifyTriangles(pos, 3, tris, 2, 1), (Indices{0, 1, 2}));
}

TEST(SimplifyTriangles, SurfaceBuildsItsLighterListAgainAfterAChange) {
  TSurface s;
  denseSphere(s, 100, 40, 80);
  const Indices& first = s.LighterTriangles(1);
  // Comparing addresses alone would not prove a rebuild, so the changes below are checked through
  // the contents.
  EXPECT_EQ(&first, &s.LighterTriangles(1)) << "kept for the same tolerance";
  EXPECT_LT(first.size(), std::size_t(s.no_tris) * 3);

  // Rebuilt smaller: a kept list would point past the new vertices.
  s.ClearSurface(1, 1);
  denseSphere(s, 100, 8, 16);
  for (std::uint16_t v : s.LighterTriangles(1)) ASSERT_LT(int(v), s.no_verts);

  // Moved vertices count as a change too.
  const std::size_t before = s.LighterTriangles(1).size();
  for (int v = 0; v < s.no_verts; ++v) s.VertexCoords(v, s.VertexX(v), 0, s.VertexZ(v));
  EXPECT_NE(s.LighterTriangles(1).size(), before);
}

}  // namespace
}  // namespace simplify_test

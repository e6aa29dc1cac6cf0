// The pony meshes the game ships: closed surfaces, the size the farm camera expects, the
// texture bands the body images are painted for, and the motions at their keyframes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "b3d/pony_model.h"
#include "engine3d/b3d_fixtures.h"
#include "engine3d/scene_fixture.h"

namespace pony_meshes_test {

using namespace b3dtest;

namespace {

const std::vector<std::pair<std::string, b3d::Model>>& meshes() {
  static const auto all = b3d::starterMeshes();
  return all;
}

const b3d::Model& model(const std::string& name) {
  for (const auto& [n, m] : meshes())
    if (n == name) return m;
  throw std::runtime_error("no mesh " + name);
}

using Pos = std::array<float, 3>;

// Triangles over vertices welded by position, as the eye sees the surface.
struct Welded {
  std::vector<std::array<int, 3>> tris;
  int vertices = 0;
};

Welded weld(const b3d::MeshData& m) {
  std::map<Pos, int> id;
  std::vector<int> of;
  for (const auto& v : m.vertices.verts)
    of.push_back(id.emplace(v.pos, int(id.size())).first->second);
  Welded w;
  w.vertices = int(id.size());
  for (const auto& s : m.surfaces)
    for (const auto& t : s.tris)
      w.tris.push_back({of[std::size_t(t[0])], of[std::size_t(t[1])], of[std::size_t(t[2])]});
  return w;
}

TEST(PonyMeshes, EachIsOneClosedSurfaceWoundOneWay) {
  ASSERT_EQ(meshes().size(), 15u);
  for (const auto& [name, m] : meshes()) {
    SCOPED_TRACE(name);
    const Welded w = weld(*m.roots[0].mesh);
    ASSERT_GT(w.tris.size(), 100u);
    // Every edge is crossed once each way: no hole, no fold, no seam that splits it.
    std::map<std::pair<int, int>, int> directed;
    for (const auto& t : w.tris)
      for (int k = 0; k < 3; ++k) ++directed[{t[std::size_t(k)], t[std::size_t((k + 1) % 3)]}];
    int bad = 0;
    for (const auto& [e, n] : directed)
      if (n != 1 || directed.count({e.second, e.first}) == 0 ||
          directed.at({e.second, e.first}) != 1)
        ++bad;
    EXPECT_EQ(bad, 0);
    // One piece: every triangle reaches every other across shared edges.
    std::vector<int> parent(std::size_t(w.vertices));
    for (int i = 0; i < w.vertices; ++i) parent[std::size_t(i)] = i;
    std::function<int(int)> root = [&](int i) {
      return parent[std::size_t(i)] == i ? i
                                         : parent[std::size_t(i)] = root(parent[std::size_t(i)]);
    };
    for (const auto& t : w.tris) {
      parent[std::size_t(root(t[1]))] = root(t[0]);
      parent[std::size_t(root(t[2]))] = root(t[0]);
    }
    std::set<int> pieces;
    for (const auto& t : w.tris) pieces.insert(root(t[0]));
    EXPECT_EQ(pieces.size(), 1u);
  }
}

// Whether a point lies inside the closed mesh: a ray from it crosses the surface an odd
// number of times.
bool insideMesh(const b3d::MeshData& m, const Pos& q) {
  const float d[3] = {0.5773f, 0.6113f, 0.5414f};
  const auto sub = [](const Pos& a, const Pos& b) {
    return Pos{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  };
  const auto cross = [](const float* a, const float* b) {
    return Pos{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  const auto dot = [](const float* a, const float* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  };
  int crossings = 0;
  for (const auto& s : m.surfaces)
    for (const auto& t : s.tris) {
      const Pos& a = m.vertices.verts[std::size_t(t[0])].pos;
      const Pos e1 = sub(m.vertices.verts[std::size_t(t[1])].pos, a);
      const Pos e2 = sub(m.vertices.verts[std::size_t(t[2])].pos, a);
      const Pos p = cross(d, e2.data());
      const float det = dot(e1.data(), p.data());
      if (std::abs(det) < 1e-9f) continue;
      const Pos tv = sub(q, a);
      const float u = dot(tv.data(), p.data()) / det;
      if (u < 0 || u > 1) continue;
      const Pos qv = cross(tv.data(), e1.data());
      const float v = dot(d, qv.data()) / det;
      if (v < 0 || u + v > 1) continue;
      if (dot(e2.data(), qv.data()) / det > 0) ++crossings;
    }
  return crossings % 2 == 1;
}

// Every vertex carries a normal of length 1 (the lighting cannot shade a zero one), and
// it points out of the surface: a short step along it leaves the solid.
TEST(PonyMeshes, NormalsHaveUnitLengthAndPointOut) {
  for (const auto& [name, m] : meshes()) {
    SCOPED_TRACE(name);
    const b3d::MeshData& mesh = *m.roots[0].mesh;
    ASSERT_TRUE(mesh.vertices.flags & 1);
    int badLength = 0, tried = 0, outward = 0;
    for (std::size_t i = 0; i < mesh.vertices.verts.size(); ++i) {
      const auto& x = mesh.vertices.verts[i];
      const auto& n = x.normal;
      const float l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      badLength += std::abs(l - 1) > 1e-3f;
      if (i % 7 != 0) continue;
      ++tried;
      outward += !insideMesh(mesh, {x.pos[0] + n[0], x.pos[1] + n[1], x.pos[2] + n[2]});
    }
    EXPECT_EQ(badLength, 0);
    EXPECT_GT(outward, tried * 19 / 20) << tried;
  }
}

struct Box {
  float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
  void add(float x, float y, float z) {
    const float p[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], p[i]);
      hi[i] = std::max(hi[i], p[i]);
    }
  }
  float size(int i) const { return hi[i] - lo[i]; }
};

Box restBox(const b3d::Model& m) {
  Box b;
  for (const auto& v : m.roots[0].mesh->vertices.verts) b.add(v.pos[0], v.pos[1], v.pos[2]);
  return b;
}

TEST(PonyMeshes, BodyStandsOnItsHoovesAtTheFarmsSize) {
  const Box b = restBox(model("kucyk.b3d"));
  EXPECT_NEAR(b.lo[1], b3d::kPonyGround, 8);
  EXPECT_NEAR(b.hi[1], b3d::kPonyTop, 15);
  // The head looks along -x, the rump toward +x.
  EXPECT_LT(b.lo[0], -400);
  EXPECT_GT(b.hi[0], 100);
  EXPECT_GT(-b.lo[0], 2 * b.hi[0]);
  // At the adult's scale 0.3 under the farm's camera (0.3 pixel a unit, seen at 45 degrees):
  // about 36 pixels from hooves to ears (low enough that the portraits' round frames hold its
  // head), the hooves 15 below the pony's point, where its shadow's centre lies.
  const float px = 0.3f * 0.3f * std::sqrt(0.5f);
  EXPECT_NEAR(b.size(1) * px, 36, 3);
  EXPECT_NEAR(-b.lo[1] * px, 15, 1.5);
}

// The heights at which the vertical line through (x, z) meets a mesh's triangles.
std::vector<float> crossings(const b3d::MeshData& m, float x, float z) {
  std::vector<float> heights;
  const auto& v = m.vertices.verts;
  for (const auto& t : m.surfaces[0].tris) {
    const auto& a = v[std::size_t(t[0])].pos;
    const auto& b = v[std::size_t(t[1])].pos;
    const auto& c = v[std::size_t(t[2])].pos;
    // Barycentric test in the x-z plane, then the hit's height.
    const float d = (b[2] - c[2]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[2] - c[2]);
    if (std::fabs(d) < 1e-9f) continue;
    const float l1 = ((b[2] - c[2]) * (x - c[0]) + (c[0] - b[0]) * (z - c[2])) / d;
    const float l2 = ((c[2] - a[2]) * (x - c[0]) + (a[0] - c[0]) * (z - c[2])) / d;
    const float l3 = 1 - l1 - l2;
    if (l1 < 0 || l2 < 0 || l3 < 0) continue;
    heights.push_back(l1 * a[1] + l2 * b[1] + l3 * c[1]);
  }
  return heights;
}

// The lowest point where the vertical line through (x, z) meets the surface.
float lowestCrossing(const b3d::MeshData& m, float x, float z) {
  float lowest = 1e9f;
  for (float h : crossings(m, x, z)) lowest = std::min(lowest, h);
  return lowest;
}

// The starter pony is shaped as a pony, not as a long, low animal. A pony's height is
// taken at the withers, the top of its back: its legs (the ground to the belly between
// them) are about half of that, its body (barrel and upper legs, the flank band) about as
// long as that, and its neck lifts the whole head (the head band) above the back.
TEST(PonyMeshes, BodyIsShapedAsAPony) {
  using L = b3d::PonyTextureLayout;
  const auto& mesh = *model("kucyk.b3d").roots[0].mesh;
  const auto in = [](float v, const int* rows) {
    const int row = int(v * 256);
    return row >= rows[0] && row <= rows[1];
  };
  float ground = 1e9f, back = -1e9f, headLow = 1e9f;
  float bodyFront = 1e9f, bodyBack = -1e9f;
  for (const auto& v : mesh.vertices.verts) {
    ground = std::min(ground, v.pos[1]);
    if (in(v.tex[1], L::kFlankRows)) {
      back = std::max(back, v.pos[1]);
      bodyFront = std::min(bodyFront, v.pos[0]);
      bodyBack = std::max(bodyBack, v.pos[0]);
    }
    if (in(v.tex[1], L::kHeadRows)) headLow = std::min(headLow, v.pos[1]);
  }
  // The belly under the middle plane, halfway between the front and the back hooves.
  float front = 0, rear = 0;
  int fronts = 0, rears = 0;
  for (const auto& v : mesh.vertices.verts)
    if (v.pos[1] < ground + 10) {
      if (v.pos[0] < (bodyFront + bodyBack) / 2)
        front += v.pos[0], ++fronts;
      else
        rear += v.pos[0], ++rears;
    }
  ASSERT_GT(fronts, 0);
  ASSERT_GT(rears, 0);
  const float belly = lowestCrossing(mesh, (front / float(fronts) + rear / float(rears)) / 2, 0);
  const float withers = back - ground;
  ASSERT_GT(withers, 0);
  struct Measure {
    const char* what;
    float value, lo, hi;
  } measures[] = {
      {"legs over the height at the withers", (belly - ground) / withers, 0.425f, 0.575f},
      {"body length over the height at the withers", (bodyBack - bodyFront) / withers, 0.85f,
       1.15f},
  };
  for (const Measure& m : measures) {
    EXPECT_GE(m.value, m.lo) << m.what;
    EXPECT_LE(m.value, m.hi) << m.what;
  }
  EXPECT_GT(headLow, back) << "the head's lowest point is not above the back";
}

// Every style of glasses is rims round open lenses: nothing of it lies near a lens centre,
// so the eye behind shows through.
TEST(PonyMeshes, GlassesLeaveTheirLensesOpen) {
  for (const char* name :
       {"okulary/okulary01.b3d", "okulary/okulary02.b3d", "okulary/okulary03.b3d"}) {
    SCOPED_TRACE(name);
    float nearest = 1e9f;
    for (const auto& v : model(name).roots[0].mesh->vertices.verts)
      for (float side : {1.0f, -1.0f}) {
        const float dx = v.pos[0] - b3d::kLensCentre[0], dy = v.pos[1] - b3d::kLensCentre[1],
                    dz = v.pos[2] - b3d::kLensCentre[2] * side;
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy + dz * dz));
      }
    EXPECT_GT(nearest, 15) << "a lens is filled in";
    EXPECT_LT(nearest, 60) << "no rim round the lens";
  }
}

// The body texture's band of a texture row.
int band(float v) {
  const int row = int(v * 256);
  using L = b3d::PonyTextureLayout;
  for (const auto* b : {L::kNeckRows, L::kFlankRows, L::kHeadRows, L::kLegRows})
    if (row >= b[0] && row <= b[1]) return int(b[0]);
  return -1;
}

TEST(PonyMeshes, BodyTrianglesEachLieInOneTextureBand) {
  const auto& mesh = *model("kucyk.b3d").roots[0].mesh;
  const auto& verts = mesh.vertices.verts;
  int crossing = 0;
  for (const auto& t : mesh.surfaces[0].tris) {
    const int b = band(verts[std::size_t(t[0])].tex[1]);
    ASSERT_GE(b, 0);
    if (band(verts[std::size_t(t[1])].tex[1]) != b || band(verts[std::size_t(t[2])].tex[1]) != b)
      ++crossing;
  }
  EXPECT_EQ(crossing, 0);
}

TEST(PonyMeshes, BodyPartsMeetTheirPaintedFeatures) {
  using L = b3d::PonyTextureLayout;
  const auto& verts = model("kucyk.b3d").roots[0].mesh->vertices.verts;
  struct Spot {
    const char* name;
    Pos at;
    float reach;
    int col0, col1, row0, row1;
  } spots[] = {
      {"eye",
       {-320, 234, 61},
       11,
       L::kEye[0] - L::kEye[2],
       L::kEye[0] + L::kEye[2],
       L::kEye[1] - L::kEye[3] - 1,
       L::kEye[1] + L::kEye[3] + 1},
      {"rump",
       {100, 15, 88},
       20,
       L::kRumpColumns[0],
       L::kRumpColumns[1],
       L::kRumpRows[0],
       L::kRumpRows[1]},
      {"hoof", {76, -215, 50 + 33}, 12, 0, 255, L::kHoofFirstRow, 255},
      {"mid neck", {-180, 98, 49}, 20, 0, 255, L::kNeckRows[0], L::kNeckRows[1]},
  };
  for (const Spot& s : spots) {
    int found = 0;
    for (const auto& v : verts) {
      const float d = std::hypot(v.pos[0] - s.at[0], v.pos[1] - s.at[1], v.pos[2] - s.at[2]);
      if (d > s.reach) continue;
      ++found;
      const float col = v.tex[0] * 256, row = v.tex[1] * 256;
      EXPECT_GE(col, s.col0) << s.name;
      EXPECT_LE(col, s.col1) << s.name;
      EXPECT_GE(row, s.row0) << s.name;
      EXPECT_LE(row, s.row1) << s.name;
    }
    EXPECT_GT(found, 0) << s.name;
  }
}

// Parity of a ray upward from p through a mesh's triangles: inside a closed surface.
bool inside(const b3d::MeshData& m, const Pos& p) {
  int above = 0;
  for (float h : crossings(m, p[0], p[2])) above += h > p[1];
  return above % 2 == 1;
}

TEST(PonyMeshes, ManesAndTailsSitInTheBodyWithNoGap) {
  const auto& body = *model("kucyk.b3d").roots[0].mesh;
  for (const auto& [name, m] : meshes()) {
    if (name.rfind("wlosy/", 0) != 0 && name.rfind("ogony/", 0) != 0) continue;
    SCOPED_TRACE(name);
    const auto& verts = m.roots[0].mesh->vertices.verts;
    int in = 0, out = 0;
    for (std::size_t i = 0; i < verts.size(); i += 7) (inside(body, verts[i].pos) ? in : out)++;
    EXPECT_GT(in, 0);              // rooted in the body
    EXPECT_GT(out * 4, in + out);  // and mostly showing
  }
}

// Each vertex's posed position at a frame, through the engine's loader and skinning.
class PonyPoses : public SceneTest {
 protected:
  std::vector<Pos> posed(const std::shared_ptr<TMesh>& mesh, float frame) {
    mesh->SetAnimTime(frame);
    const auto& a = *mesh->anim_surf_list[0];
    std::vector<Pos> out;
    for (std::size_t i = 0; i * 3 < a.vert_coords.size(); ++i)
      out.push_back({a.VertexX(int(i)), a.VertexY(int(i)), a.VertexZ(int(i))});
    EXPECT_FALSE(out.empty());
    return out;
  }
  static float apart(const std::vector<Pos>& a, const std::vector<Pos>& b) {
    float most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      most = std::max(most, std::hypot(a[i][0] - b[i][0], a[i][1] - b[i][1], a[i][2] - b[i][2]));
    return most;
  }
  static float height(const std::vector<Pos>& a) {
    float lo = 1e9f, hi = -1e9f;
    for (const Pos& p : a) {
      lo = std::min(lo, p[1]);
      hi = std::max(hi, p[1]);
    }
    return hi - lo;
  }
};

TEST_F(PonyPoses, MotionsStartAndEndWhereTheirAnimationsJoin) {
  auto body = load(model("kucyk.b3d"));
  const auto rest = posed(body, 0);
  // Loops come back to their first frame; once-animations end standing.
  const std::pair<float, float> joins[] = {{10, 29}, {50, 68}, {105, 128}, {160, 177}, {187, 237},
                                           {0, 150}, {0, 187}, {0, 345},   {0, 360},   {0, 380},
                                           {0, 390}, {0, 540}, {0, 555},   {0, 505},   {480, 499}};
  for (const auto& [a, b] : joins)
    EXPECT_LT(apart(posed(body, a), posed(body, b)), 1.0f) << a << "-" << b;
  // Each motion moves the pony.
  for (float f : {15.f, 55.f, 115.f, 170.f, 200.f, 350.f, 385.f, 490.f, 512.f, 547.f})
    EXPECT_GT(apart(rest, posed(body, f)), 40.0f) << f;
  body->FreeEntity();
  // The tail swishes on its own.
  auto tail = load(model("ogony/ogon05.b3d"));
  const auto still = posed(tail, 0);
  EXPECT_GT(apart(still, posed(tail, 290)), 40.0f);
  EXPECT_LT(apart(still, posed(tail, 305)), 1.0f);
  tail->FreeEntity();
}

TEST_F(PonyPoses, LyingIsAtMostThreeFifthsOfStanding) {
  for (const char* mane : {"wlosy/wlosy01.b3d", "wlosy/wlosy03.b3d", "wlosy/wlosy04.b3d"}) {
    auto body = load(model("kucyk.b3d"));
    auto hair = load(model(mane));
    auto standing = posed(body, 0), lying = posed(body, 519);
    for (const Pos& p : posed(hair, 0)) standing.push_back(p);
    for (const Pos& p : posed(hair, 519)) lying.push_back(p);
    EXPECT_LE(height(lying), 0.6f * height(standing)) << mane;
    body->FreeEntity();
    hair->FreeEntity();
  }
}

TEST_F(PonyPoses, PartsFollowTheHeadAndTheTail) {
  // The mane and glasses ride on the head, the tail on its root, at every pose.
  auto body = load(model("kucyk.b3d"));
  auto glasses = load(model("okulary/okulary01.b3d"));
  auto tail = load(model("ogony/ogon05.b3d"));
  for (float f : {0.f, 170.f, 519.f}) {
    const auto b = posed(body, f), g = posed(glasses, f), t = posed(tail, f);
    auto nearest = [&b](const Pos& p) {
      float best = 1e9f;
      for (const Pos& q : b)
        best = std::min(best, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
      return best;
    };
    float far = 0;
    for (std::size_t i = 0; i < g.size(); i += 5) far = std::max(far, nearest(g[i]));
    EXPECT_LT(far, 60) << f;
    float root = 1e9f;
    for (std::size_t i = 0; i < t.size(); i += 3) root = std::min(root, nearest(t[i]));
    EXPECT_LT(root, 25) << f;
  }
  body->FreeEntity();
  glasses->FreeEntity();
  tail->FreeEntity();
}

}  // namespace

}  // namespace pony_meshes_test

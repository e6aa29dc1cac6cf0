#include "b3d/pony_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace b3d {

namespace {

constexpr float kPi = 3.14159265358979f;

struct V3 {
  float x = 0, y = 0, z = 0;
};

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float len(V3 a) { return std::sqrt(dot(a, a)); }
V3 unit(V3 a) {
  const float l = len(a);
  return l > 0 ? a * (1 / l) : V3{0, 1, 0};
}
V3 cross(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float smoothstep(float t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}

// ---- where the parts stand ----

// The barrel, chest and rump: a body about as long as the pony stands tall at the withers,
// over legs about half that height.
constexpr V3 kBarrel{-10, 8, 0}, kBarrelRadii{152, 70, 80};
constexpr V3 kChest{-92, 10, 0}, kChestRadii{82, 68, 76};
constexpr V3 kRump{70, 16, 0}, kRumpRadii{82, 72, 80};

// The head is modelled about kHeadModelled and carried on the neck above the chest.
constexpr V3 kHeadFrom{kHeadModelled[0], kHeadModelled[1], kHeadModelled[2]};
constexpr V3 kHeadAt{kHeadCentre[0], kHeadCentre[1], kHeadCentre[2]};
V3 onHead(V3 p) { return kHeadAt + (p - kHeadFrom) * kHeadScale; }
V3 asModelled(V3 p) { return kHeadFrom + (p - kHeadAt) * (1 / kHeadScale); }

// The tails are modelled from a root at kTailModelled and hang, smaller, from the top of
// the rump, so that the long styles clear the ground.
constexpr V3 kTailModelled{205, 225, 0};
constexpr V3 kTailRoot{128, 70, 0};
constexpr float kTailScale = 0.75f;
V3 tailPoint(V3 p) { return kTailRoot + (p - kTailModelled) * kTailScale; }

// ---- distance fields ----

float ellipsoid(V3 p, V3 c, V3 r) {
  const V3 q = p - c;
  const float k0 = len({q.x / r.x, q.y / r.y, q.z / r.z});
  const float k1 = len({q.x / (r.x * r.x), q.y / (r.y * r.y), q.z / (r.z * r.z)});
  return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min({r.x, r.y, r.z});
}

// A capsule whose radius runs from ra at a to rb at b.
float roundCone(V3 p, V3 a, V3 b, float ra, float rb) {
  const V3 ab = b - a;
  const float t = clamp01(dot(p - a, ab) / std::max(dot(ab, ab), 1e-6f));
  return len(p - (a + ab * t)) - (ra + (rb - ra) * t);
}

// An upright cylinder with rounded rims.
float roundedCylinder(V3 p, V3 c, float r, float halfHeight, float round) {
  const float dx = std::sqrt((p.x - c.x) * (p.x - c.x) + (p.z - c.z) * (p.z - c.z)) - r + round;
  const float dy = std::fabs(p.y - c.y) - halfHeight + round;
  return std::min(std::max(dx, dy), 0.0f) + len({std::max(dx, 0.0f), std::max(dy, 0.0f), 0}) -
         round;
}

float torus(V3 p, V3 c, V3 axis, float r, float thickness) {
  const V3 q = p - c;
  const float along = dot(q, axis);
  const float across = len(q - axis * along);
  return len({across - r, along, 0}) - thickness;
}

float smin(float a, float b, float k) {
  if (k <= 0) return std::min(a, b);
  const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

// One rounded shape of a part: its field, how softly it joins the shapes before it, the
// bone that carries it and the body region its texture comes from.
enum class Region { Torso, Neck, Head, LowerLeg, Hair, Glasses };

struct Shape {
  std::function<float(V3)> field;
  float blend;
  int bone;
  Region region;
};

float fieldOf(const std::vector<Shape>& shapes, V3 p) {
  float d = 1e9f;
  for (const Shape& s : shapes) d = smin(d, s.field(p), s.blend);
  return d;
}

// ---- skeleton ----

struct BoneSpec {
  const char* name;
  int parent;
  V3 at;  // rest position in the mesh's space
};

enum Bone {
  kBody,
  kNeck,
  kHead,
  kEarL,
  kEarR,
  kTail1,
  kTail2,
  kTail3,
  kLegs  // four legs of three bones: upper, lower, hoof; front left, front right, back left, back
         // right
};

constexpr float kLegX[4] = {-98, -98, 76, 76};
constexpr float kLegZ[4] = {50, -50, 50, -50};
constexpr float kKneeY = -130, kFetlockY = -190, kLegTopY = -10;
// The top of the hoof, where the texture's hoof rows begin.
constexpr float kHoofTopY = -184;

const std::array<BoneSpec, kPonyBones>& skeleton() {
  static const std::array<BoneSpec, kPonyBones> bones = [] {
    std::array<BoneSpec, kPonyBones> b{};
    b[kBody] = {"body", -1, kBarrel};
    b[kNeck] = {"neck", kBody, {-117, 35, 0}};
    b[kHead] = {"head", kNeck, onHead({-245, 445, 0})};
    b[kEarL] = {"earL", kHead, onHead({-228, 612, 50})};
    b[kEarR] = {"earR", kHead, onHead({-228, 612, -50})};
    b[kTail1] = {"tail1", kBody, tailPoint({215, 215, 0})};
    b[kTail2] = {"tail2", kTail1, tailPoint({285, 150, 0})};
    b[kTail3] = {"tail3", kTail2, tailPoint({315, 40, 0})};
    static const char* names[4][3] = {{"legFL1", "legFL2", "legFL3"},
                                      {"legFR1", "legFR2", "legFR3"},
                                      {"legBL1", "legBL2", "legBL3"},
                                      {"legBR1", "legBR2", "legBR3"}};
    for (int l = 0; l < 4; ++l) {
      const int u = kLegs + 3 * l;
      b[u] = {names[l][0], kBody, {kLegX[l], kLegTopY, kLegZ[l]}};
      b[u + 1] = {names[l][1], u, {kLegX[l], kKneeY, kLegZ[l]}};
      b[u + 2] = {names[l][2], u + 1, {kLegX[l], kFetlockY, kLegZ[l]}};
    }
    return b;
  }();
  return bones;
}

// ---- the pony's shapes ----

// The neck rises forward from the withers and the chest to the back of the head.
const V3 kNeckBase{-122, 35, 0};
const V3 kNeckTop = onHead({-250, 455, 0});

std::vector<Shape> bodyShapes() {
  std::vector<Shape> s;
  auto add = [&](std::function<float(V3)> f, float blend, int bone, Region r) {
    s.push_back({std::move(f), blend, bone, r});
  };
  add([](V3 p) { return ellipsoid(p, kBarrel, kBarrelRadii); }, 0, kBody, Region::Torso);
  add([](V3 p) { return ellipsoid(p, kChest, kChestRadii); }, 50, kBody, Region::Torso);
  add([](V3 p) { return ellipsoid(p, kRump, kRumpRadii); }, 50, kBody, Region::Torso);
  add([](V3 p) { return roundCone(p, kNeckBase, kNeckTop, 60, 50 * kHeadScale); }, 40, kNeck,
      Region::Neck);
  // The head's shapes as modelled, at the head's place and scale.
  const float h = kHeadScale;
  add(
      [h](V3 p) {
        return ellipsoid(p, onHead({-282, 522, 0}), V3{116, 106, 96} * h);
      },
      45 * h, kHead, Region::Head);
  add(
      [h](V3 p) {
        return ellipsoid(p, onHead({-378, 468, 0}), V3{80, 66, 70} * h);
      },
      35 * h, kHead, Region::Head);
  for (int side : {1, -1})
    add(
        [side, h](V3 p) {
          return roundCone(p, onHead({-238, 598, 48.0f * side}), onHead({-222, 670, 58.0f * side}),
                           28 * h, 11 * h);
        },
        16 * h, side > 0 ? kEarL : kEarR, Region::Head);
  for (int l = 0; l < 4; ++l) {
    const float x = kLegX[l], z = kLegZ[l];
    const int u = kLegs + 3 * l;
    add(
        [x, z](V3 p) {
          return roundCone(p, {x, 0, z}, {x, kKneeY, z}, 40, 29);
        },
        30, u, Region::Torso);
    add(
        [x, z](V3 p) {
          return roundCone(p, {x, kKneeY, z}, {x, -188, z}, 29, 26);
        },
        16, u + 1, Region::LowerLeg);
    add(
        [x, z](V3 p) {
          return roundedCylinder(p, {x, -207, z}, 33, 23, 9);
        },
        12, u + 2, Region::LowerLeg);
  }
  return s;
}

// The body's top line at x, in the middle plane: where the surface is met coming down.
V3 topOfBody(float x) {
  static const std::vector<Shape> shapes = bodyShapes();
  float y = 400;
  while (y > kPonyGround && fieldOf(shapes, {x, y, 0}) > 0) y -= 1;
  return {x, y, 0};
}

// A strand of hair along a path: spheres swept from point to point, the radius following
// the path's profile, squashed across by `flat`.
struct Strand {
  std::vector<V3> points;
  std::vector<float> radii;
  float flat = 1;  // z radius over the others
};

float strandField(const Strand& s, V3 p) {
  float d = 1e9f;
  const V3 q{p.x, p.y, p.z / s.flat};
  for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
    const V3 a{s.points[i].x, s.points[i].y, s.points[i].z / s.flat};
    const V3 b{s.points[i + 1].x, s.points[i + 1].y, s.points[i + 1].z / s.flat};
    d = smin(d, roundCone(q, a, b, s.radii[i], s.radii[i + 1]), 10);
  }
  return d * std::min(1.0f, s.flat);
}

// A strand over the head, given as modelled.
Strand onHead(Strand s) {
  for (V3& p : s.points) p = onHead(p);
  for (float& r : s.radii) r *= kHeadScale;
  return s;
}

// Six points evenly along the crest: from the withers up the neck and over the head
// between the ears to the forehead, on the body's top line.
std::vector<V3> crestLine() {
  std::vector<V3> line;
  for (float x = -65; x >= -334; x -= 1) line.push_back(topOfBody(x));
  std::vector<float> run(line.size(), 0);
  for (std::size_t i = 1; i < line.size(); ++i) run[i] = run[i - 1] + len(line[i] - line[i - 1]);
  std::vector<V3> crest;
  std::size_t at = 0;
  for (int k = 0; k < 6; ++k) {
    const float want = run.back() * float(k) / 5;
    while (at + 1 < line.size() && run[at] < want) ++at;
    crest.push_back(line[at]);
  }
  return crest;
}

std::vector<Strand> maneStrands(int variant) {
  static const std::vector<V3> crest = crestLine();
  std::vector<Strand> out;
  switch (variant) {
    case 0: {  // short and spiky
      out.push_back({crest, {26, 30, 30, 30, 28, 22}, 0.8f});
      for (std::size_t i = 0; i + 1 < crest.size(); ++i) {
        const V3 m = (crest[i] + crest[i + 1]) * 0.5f;
        const V3 tip = m + V3{50, 36, 0};
        out.push_back({{m, tip}, {24, 11}, 0.8f});
      }
      out.push_back(onHead(Strand{{{-320, 628, 0}, {-380, 600, 0}}, {22, 11}, 0.8f}));
      break;
    }
    case 1: {  // long, falling to one side
      out.push_back({crest, {30, 34, 36, 36, 34, 28}, 1});
      for (int i = 0; i < 4; ++i) {
        const V3 top = crest[std::size_t(i)] + V3{0, 0, 20};
        out.push_back({{top, top + V3{20, -95, 55}, top + V3{28, -145, 50}}, {32, 30, 16}, 1});
      }
      out.push_back(
          onHead(Strand{{{-300, 630, 0}, {-370, 610, 30}, {-395, 560, 45}}, {30, 24, 15}, 1}));
      break;
    }
    case 2: {  // full and fluffy, with a curl over the forehead
      out.push_back({crest, {42, 50, 52, 50, 46, 38}, 1.1f});
      for (int side : {1, -1})
        out.push_back({{crest[1] + V3{0, 0, 28.0f * side}, crest[1] + V3{25, -80, 55.0f * side},
                        crest[1] + V3{35, -140, 48.0f * side}},
                       {34, 30, 14},
                       1});
      out.push_back(
          onHead(Strand{{{-310, 635, 0}, {-380, 625, 10}, {-410, 575, 20}, {-385, 545, 18}},
                        {36, 30, 24, 12},
                        1}));
      break;
    }
    case 3: {  // a tall crest, lower over the head so that it stays under the ear tips
      std::vector<V3> high = crest;
      for (V3& p : high) p = p + V3{10, 18, 0};
      out.push_back({high, {42, 58, 60, 50, 40, 30}, 0.35f});
      break;
    }
    default: {  // curls all along
      for (std::size_t i = 0; i + 1 < crest.size(); ++i)
        for (int k = 0; k < 3; ++k) {
          const float t = float(k) / 3;
          const V3 c = crest[i] * (1 - t) + crest[i + 1] * t;
          for (int side : {1, -1}) {
            const V3 curl = c + V3{18, 8, 26.0f * side};
            out.push_back({{curl, curl + V3{1, 1, 0}}, {27, 27}, 1});
          }
        }
      out.push_back(onHead(Strand{{{-330, 630, 0}, {-385, 600, 0}}, {30, 26}, 1}));
      break;
    }
  }
  return out;
}

// The tails as modelled, from their root.
std::vector<Strand> tailAsModelled(int variant) {
  const V3 root = kTailModelled;
  switch (variant) {
    case 0:  // a short puff
      return {{{root, {285, 230, 0}, {330, 185, 0}}, {38, 52, 30}, 1}};
    case 1:  // long and straight
      return {{{root, {275, 170, 0}, {305, 40, 0}, {312, -110, 0}}, {32, 38, 40, 30}, 0.8f}};
    case 2: {  // curly
      Strand s;
      for (int i = 0; i <= 14; ++i) {
        const float t = float(i) / 14;
        const float a = t * 3.4f * kPi;
        s.points.push_back({250 + 60 * t + 38 * std::sin(a), 215 - 220 * t + 38 * std::cos(a), 0});
        s.radii.push_back(30 - 10 * t);
      }
      s.points.front() = root;
      return {s};
    }
    case 3:  // thin, with a tuft
      return {{{root, {280, 165, 0}, {305, 40, 0}}, {20, 14, 12}, 1},
              {{{305, 40, 0}, {315, -40, 0}, {318, -70, 0}}, {30, 42, 24}, 1}};
    default:  // big and flowing
      return {{{root, {270, 215, 0}, {318, 120, 0}, {330, 0, 0}, {312, -105, 0}},
               {36, 48, 58, 52, 26},
               0.8f}};
  }
}

std::vector<Strand> tailStrands(int variant) {
  std::vector<Strand> out = tailAsModelled(variant);
  for (Strand& s : out)
    for (V3& p : s.points) p = tailPoint(p);
  return out;
}

// Glasses sit on the face in front of the eyes, their arms back to the ears. Each lens is
// an open rim, so the eye shows through it: round rims, square ones, and wide round ones.
// Modelled on the head as modelled, and placed with it.
std::vector<Shape> glassesShapes(int variant) {
  std::vector<Shape> s;
  auto add = [&](std::function<float(V3)> f) {
    s.push_back({[f](V3 p) { return kHeadScale * f(asModelled(p)); }, 6 * kHeadScale, kHead,
                 Region::Glasses});
  };
  const float lens = variant == 2 ? 40.0f : 33.0f;
  for (int side : {1, -1}) {
    const V3 c{-352, 552, 84.0f * float(side)};
    const V3 axis = unit({-0.55f, 0.05f, 0.84f * side});
    if (variant == 1)
      add([c, axis](V3 p) {  // the rim of a rounded rectangle
        const V3 q = p - c;
        const float along = dot(q, axis);
        const V3 up = unit(V3{0, 1, 0} - axis * axis.y), across = cross(axis, up);
        const float a = std::fabs(dot(q, across)) - 30, b = std::fabs(dot(q, up)) - 18;
        const float d2 =
            len({std::max(a, 0.0f), std::max(b, 0.0f), 0}) + std::min(std::max(a, b), 0.0f) - 12;
        return std::max(std::fabs(d2) - 6, std::fabs(along) - 6);
      });
    else
      add([c, axis, lens](V3 p) { return torus(p, c, axis, lens, 7); });
    // An arm from the rim back to the head, and half of the bridge over the muzzle.
    V3 back = unit(cross({0, 1, 0}, axis));
    if (back.x < 0) back = back * -1;
    const float reach = variant == 1 ? 42.0f : lens;
    const V3 rimBack = c + back * (reach - 3), rimFront = c - back * (reach - 3);
    add([rimBack, side](V3 p) { return roundCone(p, rimBack, {-250, 570, 76.0f * side}, 7, 6); });
    add([rimFront](V3 p) { return roundCone(p, rimFront, {-412, 566, 0}, 8, 8); });
  }
  return s;
}

// ---- meshing ----

// Grid steps of the surfaces: fine enough for the creator's close view, coarse enough
// that a pony poses in a few dozen microseconds.
constexpr float kBodyCell = 18, kHairCell = 15, kGlassesCell = 8;

struct SurfaceMesh {
  std::vector<V3> pos;
  std::vector<std::array<int, 3>> tris;
};

// Naive surface nets: one vertex per grid cell that the surface crosses, pulled onto the
// surface, and a quad across every crossed grid edge. The surface is closed whenever the
// shape lies inside the box.
SurfaceMesh surfaceNets(const std::function<float(V3)>& f, V3 lo, V3 hi, float cell) {
  const int nx = int(std::ceil((hi.x - lo.x) / cell)) + 1;
  const int ny = int(std::ceil((hi.y - lo.y) / cell)) + 1;
  const int nz = int(std::ceil((hi.z - lo.z) / cell)) + 1;
  auto point = [&](int i, int j, int k) {
    return V3{lo.x + float(i) * cell, lo.y + float(j) * cell, lo.z + float(k) * cell};
  };
  auto at = [&](int i, int j, int k) {
    return (std::size_t(k) * std::size_t(ny) + std::size_t(j)) * std::size_t(nx) + std::size_t(i);
  };
  std::vector<float> value(std::size_t(nx) * std::size_t(ny) * std::size_t(nz));
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) value[at(i, j, k)] = f(point(i, j, k));

  SurfaceMesh m;
  std::vector<int> vertexOf(value.size(), -1);  // by the cell's lowest corner
  static const int corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                   {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
  static const int edge[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                  {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (int k = 0; k + 1 < nz; ++k)
    for (int j = 0; j + 1 < ny; ++j)
      for (int i = 0; i + 1 < nx; ++i) {
        float v[8];
        int inside = 0;
        for (int c = 0; c < 8; ++c) {
          v[c] = value[at(i + corner[c][0], j + corner[c][1], k + corner[c][2])];
          inside += v[c] < 0;
        }
        if (inside == 0 || inside == 8) continue;
        V3 sum;
        int n = 0;
        for (const auto& e : edge) {
          const float a = v[e[0]], b = v[e[1]];
          if ((a < 0) == (b < 0)) continue;
          const float t = a / (a - b);
          const V3 pa = point(i + corner[e[0]][0], j + corner[e[0]][1], k + corner[e[0]][2]);
          const V3 pb = point(i + corner[e[1]][0], j + corner[e[1]][1], k + corner[e[1]][2]);
          sum = sum + pa + (pb - pa) * t;
          ++n;
        }
        V3 p = sum * (1.0f / float(n));
        // Pulled onto the surface along the field's gradient, never out of reach.
        const V3 start = p;
        const float h = cell * 0.05f;
        for (int it = 0; it < 4; ++it) {
          const float d = f(p);
          const V3 g{(f(p + V3{h, 0, 0}) - f(p - V3{h, 0, 0})) / (2 * h),
                     (f(p + V3{0, h, 0}) - f(p - V3{0, h, 0})) / (2 * h),
                     (f(p + V3{0, 0, h}) - f(p - V3{0, 0, h})) / (2 * h)};
          const float g2 = dot(g, g);
          if (g2 < 1e-8f) break;
          p = p - g * (d / g2);
        }
        if (len(p - start) > cell) p = start;
        vertexOf[at(i, j, k)] = int(m.pos.size());
        m.pos.push_back(p);
      }
  // Quads around crossed edges; the four cells share the edge. Front faces wind
  // clockwise seen from outside.
  auto quad = [&](int a, int b, int c, int d, bool flip) {
    if (a < 0 || b < 0 || c < 0 || d < 0) return;
    if (flip) std::swap(b, d);
    m.tris.push_back({a, b, c});
    m.tris.push_back({a, c, d});
  };
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const bool in = value[at(i, j, k)] < 0;
        if (i + 1 < nx && j > 0 && k > 0 && in != (value[at(i + 1, j, k)] < 0))
          quad(vertexOf[at(i, j - 1, k - 1)], vertexOf[at(i, j, k - 1)], vertexOf[at(i, j, k)],
               vertexOf[at(i, j - 1, k)], !in);
        if (j + 1 < ny && i > 0 && k > 0 && in != (value[at(i, j + 1, k)] < 0))
          quad(vertexOf[at(i - 1, j, k - 1)], vertexOf[at(i - 1, j, k)], vertexOf[at(i, j, k)],
               vertexOf[at(i, j, k - 1)], !in);
        if (k + 1 < nz && i > 0 && j > 0 && in != (value[at(i, j, k + 1)] < 0))
          quad(vertexOf[at(i - 1, j - 1, k)], vertexOf[at(i, j - 1, k)], vertexOf[at(i, j, k)],
               vertexOf[at(i - 1, j, k)], !in);
      }
  return m;
}

// Drops the crumbs a thin tip can leave below the grid's size: pieces of fewer than
// `least` triangles go, and the vertices no triangle uses.
void dropCrumbs(SurfaceMesh& m, std::size_t least) {
  std::vector<int> parent(m.pos.size());
  for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = int(i);
  std::function<int(int)> root = [&](int i) {
    return parent[std::size_t(i)] == i ? i : parent[std::size_t(i)] = root(parent[std::size_t(i)]);
  };
  for (const auto& t : m.tris) {
    parent[std::size_t(root(t[1]))] = root(t[0]);
    parent[std::size_t(root(t[2]))] = root(t[0]);
  }
  std::map<int, std::size_t> size;
  for (const auto& t : m.tris) ++size[root(t[0])];
  std::vector<int> renumber(m.pos.size(), -1);
  SurfaceMesh kept;
  for (const auto& t : m.tris) {
    if (size[root(t[0])] < least) continue;
    std::array<int, 3> n{};
    for (int k = 0; k < 3; ++k) {
      int& r = renumber[std::size_t(t[std::size_t(k)])];
      if (r < 0) {
        r = int(kept.pos.size());
        kept.pos.push_back(m.pos[std::size_t(t[std::size_t(k)])]);
      }
      n[std::size_t(k)] = r;
    }
    kept.tris.push_back(n);
  }
  m = std::move(kept);
}

// Every edge crossed exactly once each way.
bool closedAndManifold(const SurfaceMesh& m) {
  std::map<std::pair<int, int>, int> directed;
  for (const auto& t : m.tris)
    for (int k = 0; k < 3; ++k) ++directed[{t[std::size_t(k)], t[std::size_t((k + 1) % 3)]}];
  for (const auto& [e, n] : directed) {
    const auto back = directed.find({e.second, e.first});
    if (n != 1 || back == directed.end() || back->second != 1) return false;
  }
  return !m.tris.empty();
}

// Where two sheets of a thin shape meet in one cell, surface nets can pinch them into a
// fold; the grid is nudged and made finer until the surface closes cleanly.
SurfaceMesh closedSurface(const std::function<float(V3)>& f, V3 lo, V3 hi, float cell) {
  SurfaceMesh m;
  for (int attempt = 0; attempt < 12; ++attempt) {
    const float c = cell * (1 - 0.05f * float(attempt / 3));
    const float shift = c * 0.3f * float(attempt % 3);
    m = surfaceNets(f, lo + V3{shift, shift * 0.7f, shift * 0.4f}, hi + V3{c, c, c}, c);
    dropCrumbs(m, 40);
    if (closedAndManifold(m)) break;
  }
  return m;
}

// ---- texture coordinates and weights ----

// Along the body from the muzzle to the tail, the rump's side on the columns of its box.
float bodyU(V3 p) { return std::clamp((p.x + 530) / 740, 0.01f, 0.99f); }

// Row within the lower legs' band: from the knee down to the top of the hoof, then the
// hoof's own rows to the ground.
float lowerLegRow(float y) {
  constexpr float hoofRows = 254 - PonyTextureLayout::kHoofFirstRow;
  constexpr float legRows = PonyTextureLayout::kHoofFirstRow - 193;
  if (y > kHoofTopY) return 193 + legRows * clamp01((kKneeY - y) / (kKneeY - kHoofTopY));
  return PonyTextureLayout::kHoofFirstRow +
         hoofRows * clamp01((kHoofTopY - y) / (kHoofTopY - kPonyGround));
}

// Body texture coordinates of a point in one region, each within its band of rows.
std::array<float, 2> regionUV(Region r, V3 p) {
  auto rows = [](float first, float span, float t) { return (first + span * clamp01(t)) / 256; };
  switch (r) {
    case Region::Neck: {
      // The band from the head down: a scarf, painted on its lower half, wraps the lower
      // half of the neck.
      const V3 ab = kNeckTop - kNeckBase;
      const float t = dot(p - kNeckBase, ab) / dot(ab, ab);
      return {bodyU(p), rows(2, 60, 1 - t)};
    }
    case Region::Head: {
      const V3 m = asModelled(p);
      return {std::clamp((m.x + 470) / 340, 0.01f, 0.99f), rows(161, 29, (725 - m.y) / 350)};
    }
    case Region::LowerLeg:
      return {bodyU(p), lowerLegRow(p.y) / 256};
    default:  // from over the back down to the knees
      return {bodyU(p), rows(65, 93, (135 - p.y) / 355)};
  }
}

// Bone weights of a point from its distances to the shapes: the nearest shapes share it,
// each by how close it is; at most two bones (a pose skins every influence), adding up
// to 1.
std::vector<std::pair<int, float>> weightsAt(const std::vector<Shape>& shapes, V3 p, float soft,
                                             int* nearest) {
  std::vector<float> d(shapes.size());
  float best = 1e9f;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    d[i] = shapes[i].field(p);
    if (d[i] < best) {
      best = d[i];
      if (nearest) *nearest = int(i);
    }
  }
  std::map<int, float> byBone;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const float w = std::exp(-(d[i] - best) / soft);
    if (w > 0.02f) byBone[shapes[i].bone] += w;
  }
  std::vector<std::pair<int, float>> out(byBone.begin(), byBone.end());
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second > b.second; });
  if (out.size() > 2) out.resize(2);
  if (out.size() == 2 && out[1].second < 0.25f * (out[0].second + out[1].second)) out.resize(1);
  float sum = 0;
  for (auto& e : out) sum += e.second;
  for (auto& e : out) e.second /= sum;
  return out;
}

struct Built {
  MeshData mesh;
  std::vector<std::vector<std::pair<std::int32_t, float>>> weights =
      std::vector<std::vector<std::pair<std::int32_t, float>>>(kPonyBones);
};

// The body: texture bands by region, with the vertices on a border between regions
// doubled so that no triangle stretches across two bands.
Built buildBody() {
  const std::vector<Shape> shapes = bodyShapes();
  const SurfaceMesh sm = closedSurface([&](V3 p) { return fieldOf(shapes, p); }, {-490, -250, -150},
                                       {290, 340, 150}, kBodyCell);
  Built b;
  b.mesh.vertices.flags = 1;
  b.mesh.vertices.set_count = 1;
  b.mesh.vertices.set_size = 2;
  b.mesh.surfaces.push_back({0, {}});
  std::vector<Region> region(sm.pos.size());
  std::vector<std::vector<std::pair<int, float>>> w(sm.pos.size());
  for (std::size_t i = 0; i < sm.pos.size(); ++i) {
    int nearest = 0;
    w[i] = weightsAt(shapes, sm.pos[i], 18, &nearest);
    region[i] = shapes[std::size_t(nearest)].region;
  }
  std::map<std::pair<int, int>, int> copies;  // (vertex, region) -> written vertex
  auto vertex = [&](int i, Region r) {
    const auto key = std::make_pair(i, int(r));
    if (auto it = copies.find(key); it != copies.end()) return it->second;
    const int id = int(b.mesh.vertices.verts.size());
    Vertex v;
    const V3 p = sm.pos[std::size_t(i)];
    v.pos = {p.x, p.y, p.z};
    const auto uv = regionUV(r, p);
    v.tex = {uv[0], uv[1]};
    b.mesh.vertices.verts.push_back(v);
    for (const auto& [bone, weight] : w[std::size_t(i)])
      b.weights[std::size_t(bone)].push_back({id, weight});
    copies[key] = id;
    return id;
  };
  for (const auto& t : sm.tris) {
    // The triangle takes the region most of its corners lie in.
    Region r = region[std::size_t(t[0])];
    if (region[std::size_t(t[1])] == region[std::size_t(t[2])]) r = region[std::size_t(t[1])];
    b.mesh.surfaces[0].tris.push_back({vertex(t[0], r), vertex(t[1], r), vertex(t[2], r)});
  }
  return b;
}

// Hair: the texture runs along the strands (v) and around them (u); triangles crossing
// the wrap of u get their own copies.
Built buildHair(const std::vector<Strand>& strands, const std::vector<Shape>& carriers, bool tail) {
  std::vector<Shape> hair;
  for (const Strand& s : strands)
    hair.push_back({[s](V3 p) { return strandField(s, p); }, 14, kHead, Region::Hair});
  V3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const Strand& s : strands)
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      const float r = s.radii[i] * std::max(1.0f, s.flat) + 30;
      lo = {std::min(lo.x, s.points[i].x - r), std::min(lo.y, s.points[i].y - r),
            std::min(lo.z, s.points[i].z - r)};
      hi = {std::max(hi.x, s.points[i].x + r), std::max(hi.y, s.points[i].y + r),
            std::max(hi.z, s.points[i].z + r)};
    }
  const SurfaceMesh sm = closedSurface([&](V3 p) { return fieldOf(hair, p); }, lo, hi, kHairCell);
  Built b;
  b.mesh.vertices.flags = 1;
  b.mesh.vertices.set_count = 1;
  b.mesh.vertices.set_size = 2;
  b.mesh.surfaces.push_back({0, {}});
  std::vector<std::array<float, 2>> uv(sm.pos.size());
  std::vector<std::vector<std::pair<int, float>>> w(sm.pos.size());
  for (std::size_t i = 0; i < sm.pos.size(); ++i) {
    const V3 p = sm.pos[i];
    // Nearest point of the nearest strand: length along it, angle around it.
    float best = 1e9f, along = 0, around = 0;
    for (const Strand& s : strands) {
      float run = 0;
      for (std::size_t k = 0; k + 1 < s.points.size(); ++k) {
        const V3 a = s.points[k], ab = s.points[k + 1] - a;
        const float l = len(ab);
        const float t = clamp01(dot(p - a, ab) / std::max(l * l, 1e-6f));
        const V3 off = p - (a + ab * t);
        const float d = len(off);
        if (d < best) {
          best = d;
          along = run + t * l;
          const V3 dir = unit(ab);
          const V3 side = unit(cross(dir, std::fabs(dir.z) > 0.9f ? V3{1, 0, 0} : V3{0, 0, 1}));
          around = std::atan2(dot(off, cross(dir, side)), dot(off, side)) / (2 * kPi) + 0.5f;
        }
        run += l;
      }
    }
    uv[i] = {around, along / 300};
    w[i] = weightsAt(carriers, p, tail ? 45 : 40, nullptr);
  }
  for (std::size_t i = 0; i < sm.pos.size(); ++i) {
    Vertex v;
    v.pos = {sm.pos[i].x, sm.pos[i].y, sm.pos[i].z};
    v.tex = {uv[i][0], uv[i][1]};
    b.mesh.vertices.verts.push_back(v);
    for (const auto& [bone, weight] : w[i])
      b.weights[std::size_t(bone)].push_back({int(i), weight});
  }
  for (const auto& t : sm.tris) {
    std::array<int, 3> c = t;
    const float lo2 =
        std::min({uv[std::size_t(t[0])][0], uv[std::size_t(t[1])][0], uv[std::size_t(t[2])][0]});
    const float hi2 =
        std::max({uv[std::size_t(t[0])][0], uv[std::size_t(t[1])][0], uv[std::size_t(t[2])][0]});
    if (hi2 - lo2 > 0.5f)
      for (int& id : c)
        if (uv[std::size_t(id)][0] < 0.5f) {
          Vertex v = b.mesh.vertices.verts[std::size_t(id)];
          v.tex[0] += 1;
          const int copy = int(b.mesh.vertices.verts.size());
          b.mesh.vertices.verts.push_back(v);
          for (const auto& [bone, weight] : w[std::size_t(id)])
            b.weights[std::size_t(bone)].push_back({copy, weight});
          id = copy;
        }
    b.mesh.surfaces[0].tris.push_back({c[0], c[1], c[2]});
  }
  return b;
}

Built buildGlasses(int variant) {
  const std::vector<Shape> shapes = glassesShapes(variant);
  const SurfaceMesh sm =
      closedSurface([&](V3 p) { return fieldOf(shapes, p); }, onHead({-440, 490, -150}),
                    onHead({-215, 625, 150}), kGlassesCell * kHeadScale);
  Built b;
  b.mesh.vertices.flags = 1;
  b.mesh.surfaces.push_back({0, {}});
  for (std::size_t i = 0; i < sm.pos.size(); ++i) {
    Vertex v;
    v.pos = {sm.pos[i].x, sm.pos[i].y, sm.pos[i].z};
    b.mesh.vertices.verts.push_back(v);
    b.weights[kHead].push_back({int(i), 1.0f});
  }
  for (const auto& t : sm.tris) b.mesh.surfaces[0].tris.push_back({t[0], t[1], t[2]});
  return b;
}

// ---- motion ----

struct Quat {
  float w = 1, x = 0, y = 0, z = 0;
};

Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
      a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quat axisAngle(V3 axis, float degrees) {
  const float h = degrees * kPi / 360;
  return {std::cos(h), axis.x * std::sin(h), axis.y * std::sin(h), axis.z * std::sin(h)};
}

// A bone's turn: pitch tips it toward the head (about the side axis), yaw turns it
// sideways, roll rolls it about the body's length.
struct Turn {
  float pitch = 0, yaw = 0, roll = 0;
};

struct Pose {
  std::array<Turn, kPonyBones> turn{};
  V3 lift;  // of the body
};

float wave(float t) { return std::sin(2 * kPi * t); }

// Legs swinging with a phase each; fold bends the lower leg as the hoof comes forward.
void legCycle(Pose& p, float t, const float phase[4], float swing, float fold) {
  for (int l = 0; l < 4; ++l) {
    const float s = wave(t + phase[l]);
    const float lift = std::max(0.0f, std::cos(2 * kPi * (t + phase[l])));
    const int u = kLegs + 3 * l;
    p.turn[std::size_t(u)].pitch = swing * s;
    p.turn[std::size_t(u + 1)].pitch = -fold * lift * (l < 2 ? -1.0f : 1.0f);
    p.turn[std::size_t(u + 2)].pitch = 0.5f * fold * lift * (l < 2 ? -1.0f : 1.0f);
  }
}

Pose poseAt(int f) {
  Pose p;
  auto leg = [&](int l, int part) -> Turn& { return p.turn[std::size_t(kLegs + 3 * l + part)]; };
  if (f >= 10 && f <= 29) {  // walk
    const float t = float(f - 10) / 19;
    const float phase[4] = {0, 0.5f, 0.5f, 0};
    legCycle(p, t, phase, 24, 38);
    p.lift.y = 7 * std::cos(4 * kPi * t);
    p.turn[kHead].pitch = 4 * wave(2 * t);
    p.turn[kTail1].yaw = 10 * wave(t);
    p.turn[kTail2].yaw = 8 * wave(t - 0.1f);
  } else if (f >= 50 && f <= 68) {  // gallop
    const float t = float(f - 50) / 18;
    const float phase[4] = {0, 0.08f, 0.5f, 0.58f};
    legCycle(p, t, phase, 40, 60);
    p.lift.y = 24 * wave(t);
    p.turn[kBody].pitch = 6 * wave(t + 0.25f);
    p.turn[kNeck].pitch = -4 * wave(t + 0.25f);
    p.turn[kTail1].pitch = -30;
    p.turn[kTail2].pitch = -10 + 10 * wave(t);
  } else if (f >= 105 && f <= 128) {  // jump
    const float tuck = std::sin(kPi * float(f - 105) / 23);
    for (int l = 0; l < 4; ++l) {
      const bool front = l < 2;
      leg(l, 0).pitch = (front ? 50.0f : -45.0f) * tuck;
      leg(l, 1).pitch = (front ? -85.0f : 70.0f) * tuck;
    }
    p.turn[kNeck].pitch = 7 * tuck;
    p.turn[kTail1].pitch = -35 * tuck;
  } else if (f >= 150 && f < 187) {  // head to the ground, nibbling from 160 to 177
    float k = 1;
    if (f < 160) k = smoothstep(float(f - 150) / 10);
    if (f > 177) k = 1 - smoothstep(float(f - 177) / 10);
    p.turn[kNeck].pitch = 64 * k;
    p.turn[kHead].pitch = 25 * k;
    if (f >= 160 && f <= 177) p.turn[kHead].pitch += 6 * wave(float(f - 160) / 17 * 2);
    p.lift.y = -35 * k;
    for (int l = 0; l < 4; ++l) {
      leg(l, 0).pitch = (l < 2 ? -14.0f : 14.0f) * k;
      leg(l, 1).pitch = (l < 2 ? 26.0f : -26.0f) * k;
      leg(l, 2).pitch = (l < 2 ? -12.0f : 12.0f) * k;
    }
    p.turn[kTail1].yaw = 12 * k * wave(float(f - 150) / 18);
  } else if (f >= 187 && f <= 237) {  // hopping for joy
    const float t = float(f - 187) / 50;
    const float h = std::fabs(wave(t));
    p.lift.y = 95 * h;
    for (int l = 0; l < 4; ++l) {
      leg(l, 0).pitch = (l < 2 ? 22.0f : -22.0f) * h;
      leg(l, 1).pitch = (l < 2 ? -45.0f : 40.0f) * h;
    }
    p.turn[kNeck].pitch = -8 * h;
    p.turn[kTail1].pitch = -30 * h;
    p.turn[kEarL].roll = 15 * h;
    p.turn[kEarR].roll = -15 * h;
  } else if (f >= 280 && f <= 305) {  // a swish of the tail
    const float t = float(f - 280) / 25;
    const float env = std::sin(kPi * t);
    p.turn[kTail1].yaw = 30 * env * wave(2 * t);
    p.turn[kTail2].yaw = 25 * env * wave(2 * t - 0.15f);
  } else if (f >= 345 && f <= 360) {  // shaking off
    const float t = float(f - 345) / 15;
    const float env = std::sin(kPi * t);
    p.turn[kBody].roll = 12 * env * wave(3 * t);
    p.turn[kHead].yaw = 25 * env * wave(3 * t + 0.2f);
    p.turn[kNeck].yaw = 5 * env * wave(3 * t + 0.1f);
    p.turn[kEarL].roll = 25 * env * wave(3 * t);
    p.turn[kEarR].roll = -25 * env * wave(3 * t);
    p.turn[kTail1].yaw = 25 * env * wave(3 * t + 0.3f);
  } else if (f >= 380 && f <= 390) {  // a tilt of the head and a flick of an ear
    const float t = float(f - 380) / 10;
    const float env = std::sin(kPi * t);
    p.turn[kHead].roll = 16 * env;
    p.turn[kEarL].roll = 30 * env * wave(2 * t);
  } else if (f >= 480 && f <= 499) {  // limping on a sore foreleg
    const float t = float(f - 480) / 19;
    const float phase[4] = {0, 0.5f, 0.5f, 0};
    legCycle(p, t, phase, 16, 26);
    leg(1, 0).pitch = -18;
    leg(1, 1).pitch = 55;
    leg(1, 2).pitch = -25;
    p.turn[kBody].roll = 5 * wave(t);
    p.lift.y = -12 * std::fabs(wave(t));
    p.turn[kNeck].pitch = 4 + 3 * std::fabs(wave(t));
  } else if (f >= 505 && f <= 519) {  // lying down
    const float k = smoothstep(float(f - 505) / 14);
    // The body sinks until its belly lies on the ground, the legs fold under it, the lower
    // leg back along the upper one, and the head goes down before the chest.
    p.lift.y = -145 * k;
    for (int l = 0; l < 4; ++l) {
      leg(l, 0).pitch = -80 * k;
      leg(l, 1).pitch = 170 * k;
      leg(l, 2).pitch = 0;
    }
    p.turn[kNeck].pitch = 68 * k;
    p.turn[kHead].pitch = -40 * k;
    p.turn[kTail1].pitch = 30 * k;
  } else if (f >= 540 && f <= 555) {  // looking round
    const float t = float(f - 540) / 15;
    const float env = std::sin(kPi * t);
    p.turn[kNeck].yaw = 16 * env * wave(t);
    p.turn[kHead].yaw = 32 * env * wave(t);
    p.turn[kHead].pitch = -8 * env;
  }
  return p;
}

Key keyOf(int bone, int frame, const Pose& pose) {
  const BoneSpec& b = skeleton()[std::size_t(bone)];
  const V3 rest = b.parent < 0 ? b.at : b.at - skeleton()[std::size_t(b.parent)].at;
  Key k;
  k.frame = frame;
  const V3 pos = bone == kBody ? rest + pose.lift : rest;
  k.pos = {pos.x, pos.y, pos.z};
  const Turn& t = pose.turn[std::size_t(bone)];
  // The file's turns are left-handed: a positive pitch about +z tips a bone toward -x.
  const Quat q =
      axisAngle({0, 0, 1}, -t.pitch) * axisAngle({0, 1, 0}, t.yaw) * axisAngle({1, 0, 0}, t.roll);
  k.rot = {q.w, q.x, q.y, q.z};
  return k;
}

Node boneNode(int b, const Built& built, const std::vector<Pose>& poses) {
  const BoneSpec& s = skeleton()[std::size_t(b)];
  Node n;
  n.name = s.name;
  const V3 rest = s.parent < 0 ? s.at : s.at - skeleton()[std::size_t(s.parent)].at;
  n.pos = {rest.x, rest.y, rest.z};
  BoneData bone;
  bone.weights = built.weights[std::size_t(b)];
  KeyChunk keys;
  keys.flags = 1 | 4;
  for (int f = 0; f <= kPonyLastFrame; ++f) keys.keys.push_back(keyOf(b, f, poses[std::size_t(f)]));
  bone.keys.push_back(std::move(keys));
  n.bone = std::move(bone);
  for (int c = b + 1; c < kPonyBones; ++c)
    if (skeleton()[std::size_t(c)].parent == b) n.children.push_back(boneNode(c, built, poses));
  return n;
}

const std::vector<Pose>& allPoses() {
  static const std::vector<Pose> poses = [] {
    std::vector<Pose> p;
    for (int f = 0; f <= kPonyLastFrame; ++f) p.push_back(poseAt(f));
    return p;
  }();
  return poses;
}

// The shapes that carry the mane (neck, head, body) and the tail (its three bones and the
// body at its root).
std::vector<Shape> maneCarriers() {
  std::vector<Shape> c;
  for (const Shape& s : bodyShapes())
    if (s.bone == kBody || s.bone == kNeck || s.bone == kHead) c.push_back(s);
  return c;
}

std::vector<Shape> tailCarriers() {
  const auto& sk = skeleton();
  const V3 t1 = sk[kTail1].at, t2 = sk[kTail2].at, t3 = sk[kTail3].at;
  return {{[](V3 p) { return ellipsoid(p, kRump, kRumpRadii); }, 0, kBody, Region::Torso},
          {[t1, t2](V3 p) { return roundCone(p, t1, t2, 20, 20); }, 0, kTail1, Region::Hair},
          {[t2, t3](V3 p) { return roundCone(p, t2, t3, 20, 20); }, 0, kTail2, Region::Hair},
          {[t3](V3 p) {
             return roundCone(p, t3, t3 + V3{10, -200, 0}, 20, 20);
           },
           0, kTail3, Region::Hair}};
}

// Smooth vertex normals, winding as the engine reads it: the normal of triangle (a, b, c)
// is (b - a) x (c - b), weighted by its area and summed at every corner's position, so the
// copies of a vertex on a texture border share one normal. Without them the lighting
// normalises zero vectors and a model may come out black.
void smoothNormals(MeshData& m) {
  std::vector<Vertex>& verts = m.vertices.verts;
  std::map<std::array<float, 3>, V3> sums;
  const auto at = [&verts](std::int32_t i) {
    const auto& p = verts[std::size_t(i)].pos;
    return V3{p[0], p[1], p[2]};
  };
  for (const Triangles& s : m.surfaces)
    for (const auto& t : s.tris) {
      const V3 a = at(t[0]), b = at(t[1]), c = at(t[2]);
      const V3 n = cross(b - a, c - b);
      for (std::int32_t i : t) {
        V3& sum = sums[verts[std::size_t(i)].pos];
        sum = sum + n;
      }
    }
  for (Vertex& v : verts) {
    const V3 n = unit(sums[v.pos]);
    v.normal = {n.x, n.y, n.z};
  }
  m.vertices.flags |= 1;
}

}  // namespace

Model ponyModel(PonyPart part, int variant) {
  Built built;
  Model model;
  Brush brush;
  const char* name = "kucyk";
  switch (part) {
    case PonyPart::Body:
      built = buildBody();
      break;
    case PonyPart::Mane:
      name = "wlosy";
      built = buildHair(maneStrands(variant), maneCarriers(), false);
      break;
    case PonyPart::Tail:
      name = "ogon";
      built = buildHair(tailStrands(variant), tailCarriers(), true);
      break;
    case PonyPart::Glasses: {
      name = "okulary";
      static const float colours[3][3] = {
          {0.08f, 0.08f, 0.1f}, {0.75f, 0.1f, 0.15f}, {0.95f, 0.95f, 1.0f}};
      const float* c = colours[std::clamp(variant, 0, 2)];
      brush.red = c[0];
      brush.green = c[1];
      brush.blue = c[2];
      brush.shine = 0.6f;
      built = buildGlasses(variant);
      break;
    }
  }
  model.brushes.push_back(brush);
  smoothNormals(built.mesh);

  Node root;
  root.name = name;
  root.mesh = built.mesh;
  root.anim = Anim{0, kPonyLastFrame, 30};
  root.children.push_back(boneNode(kBody, built, allPoses()));
  model.roots.push_back(std::move(root));
  return model;
}

std::vector<std::pair<std::string, Model>> starterMeshes() {
  std::vector<std::pair<std::string, Model>> out;
  out.push_back({"kucyk.b3d", ponyModel(PonyPart::Body)});
  Model dj = ponyModel(PonyPart::Body);  // the party's disc jockey is a pony too
  dj.roots[0].name = "dj";
  dj.brushes[0].red = 0.7f;
  dj.brushes[0].green = 0.5f;
  dj.brushes[0].blue = 0.95f;
  out.push_back({"dj.b3d", dj});
  for (int i = 1; i <= 3; ++i)
    out.push_back(
        {"okulary/okulary0" + std::to_string(i) + ".b3d", ponyModel(PonyPart::Glasses, i - 1)});
  for (int i = 1; i <= 5; ++i) {
    out.push_back({"wlosy/wlosy0" + std::to_string(i) + ".b3d", ponyModel(PonyPart::Mane, i - 1)});
    out.push_back({"ogony/ogon0" + std::to_string(i) + ".b3d", ponyModel(PonyPart::Tail, i - 1)});
  }
  return out;
}

}  // namespace b3d

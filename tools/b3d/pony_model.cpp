#include "b3d/pony_model.h"

#include <cmath>
#include <functional>

namespace b3d {

namespace {

constexpr float kPi = 3.14159265358979f;

struct V3 {
  float x = 0, y = 0, z = 0;
};

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

V3 cross(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

V3 unit(V3 a) {
  const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
  return l > 0 ? a * (1 / l) : V3{0, 1, 0};
}

// One bone of the skeleton: where it sits under its parent, and the piece of body
// drawn along it.
struct BoneSpec {
  const char* name;
  int parent;
  V3 pos;     // relative to the parent, in the file's frame
  V3 dir;     // direction of its piece
  float len;  // length of its piece
  float radius;
  V3 axis;       // axis its keys turn about
  float swing;   // degrees
  float period;  // frames
  float phase;   // fraction of a period
};

// Parents come before their children.
const BoneSpec kSkeleton[kPonyBones] = {
    {"pelvis", -1, {0, 1.0f, -0.4f}, {0, 0, 1}, 0.4f, 0.35f, {1, 0, 0}, 3, 40, 0},
    {"spine", 0, {0, 0, 0.4f}, {0, 0, 1}, 0.4f, 0.38f, {1, 0, 0}, 4, 40, 0.1f},
    {"chest", 1, {0, 0, 0.4f}, {0, 0, 1}, 0.3f, 0.36f, {0, 1, 0}, 3, 40, 0.2f},
    {"neck1", 2, {0, 0.1f, 0.3f}, {0, 0.8f, 0.6f}, 0.3f, 0.15f, {1, 0, 0}, 8, 60, 0},
    {"neck2", 3, {0, 0.24f, 0.18f}, {0, 0.8f, 0.6f}, 0.3f, 0.13f, {1, 0, 0}, 8, 60, 0.1f},
    {"head", 4, {0, 0.24f, 0.18f}, {0, 0, 1}, 0.35f, 0.18f, {1, 0, 0}, 12, 80, 0.3f},
    {"jaw", 5, {0, -0.1f, 0.2f}, {0, 0, 1}, 0.2f, 0.08f, {1, 0, 0}, 6, 30, 0},
    {"earL", 5, {0.1f, 0.15f, 0}, {0, 1, 0}, 0.15f, 0.04f, {0, 0, 1}, 20, 25, 0},
    {"earR", 5, {-0.1f, 0.15f, 0}, {0, 1, 0}, 0.15f, 0.04f, {0, 0, 1}, 20, 25, 0.5f},
    {"forelock", 5, {0, 0.18f, 0.05f}, {0, 0.3f, 1}, 0.2f, 0.06f, {1, 0, 0}, 10, 50, 0},
    {"tail1", 0, {0, 0.1f, 0}, {0, -0.3f, -1}, 0.15f, 0.06f, {0, 1, 0}, 15, 30, 0},
    {"tail2", 10, {0, -0.045f, -0.15f}, {0, -0.6f, -1}, 0.15f, 0.055f, {0, 1, 0}, 15, 30, 0.1f},
    {"tail3", 11, {0, -0.09f, -0.13f}, {0, -1, -1}, 0.15f, 0.05f, {0, 1, 0}, 15, 30, 0.2f},
    {"tail4", 12, {0, -0.1f, -0.1f}, {0, -1, -0.5f}, 0.15f, 0.045f, {0, 1, 0}, 15, 30, 0.3f},
    {"legFL1", 2, {0.2f, -0.2f, 0.2f}, {0, -1, 0}, 0.3f, 0.09f, {1, 0, 0}, 25, 20, 0},
    {"legFL2", 14, {0, -0.3f, 0}, {0, -1, 0}, 0.3f, 0.07f, {1, 0, 0}, 20, 20, 0.1f},
    {"legFL3", 15, {0, -0.3f, 0}, {0, -1, 0}, 0.15f, 0.06f, {1, 0, 0}, 15, 20, 0.2f},
    {"legFL4", 16, {0, -0.15f, 0}, {0, -1, 0.3f}, 0.1f, 0.07f, {1, 0, 0}, 10, 20, 0.3f},
    {"legFR1", 2, {-0.2f, -0.2f, 0.2f}, {0, -1, 0}, 0.3f, 0.09f, {1, 0, 0}, 25, 20, 0.5f},
    {"legFR2", 18, {0, -0.3f, 0}, {0, -1, 0}, 0.3f, 0.07f, {1, 0, 0}, 20, 20, 0.6f},
    {"legFR3", 19, {0, -0.3f, 0}, {0, -1, 0}, 0.15f, 0.06f, {1, 0, 0}, 15, 20, 0.7f},
    {"legFR4", 20, {0, -0.15f, 0}, {0, -1, 0.3f}, 0.1f, 0.07f, {1, 0, 0}, 10, 20, 0.8f},
    {"legBL1", 0, {0.2f, -0.2f, 0}, {0, -1, 0}, 0.3f, 0.1f, {1, 0, 0}, 25, 20, 0.5f},
    {"legBL2", 22, {0, -0.3f, 0}, {0, -1, 0}, 0.3f, 0.07f, {1, 0, 0}, 20, 20, 0.6f},
    {"legBL3", 23, {0, -0.3f, 0}, {0, -1, 0}, 0.15f, 0.06f, {1, 0, 0}, 15, 20, 0.7f},
    {"legBL4", 24, {0, -0.15f, 0}, {0, -1, 0.3f}, 0.1f, 0.07f, {1, 0, 0}, 10, 20, 0.8f},
    {"legBR1", 0, {-0.2f, -0.2f, 0}, {0, -1, 0}, 0.3f, 0.1f, {1, 0, 0}, 25, 20, 0},
    {"legBR2", 26, {0, -0.3f, 0}, {0, -1, 0}, 0.3f, 0.07f, {1, 0, 0}, 20, 20, 0.1f},
    {"legBR3", 27, {0, -0.3f, 0}, {0, -1, 0}, 0.15f, 0.06f, {1, 0, 0}, 15, 20, 0.2f},
    {"legBR4", 28, {0, -0.15f, 0}, {0, -1, 0.3f}, 0.1f, 0.07f, {1, 0, 0}, 10, 20, 0.3f},
};

// Rest position of a bone in the mesh's space (rest rotations are all identity).
V3 origin(int b) {
  V3 p;
  for (; b >= 0; b = kSkeleton[b].parent) p = p + kSkeleton[b].pos;
  return p;
}

struct Builder {
  MeshData mesh;
  std::vector<std::vector<std::pair<std::int32_t, float>>> weights =
      std::vector<std::vector<std::pair<std::int32_t, float>>>(kPonyBones);

  // A tube of rings x segments vertices along bone b, blended into its parent
  // toward the bone's start.
  void tube(int b, int rings, int segments, float radius_scale = 1, V3 offset = {}) {
    const BoneSpec& s = kSkeleton[b];
    const V3 d = unit(s.dir);
    const V3 u = unit(cross(d, std::fabs(d.y) > 0.9f ? V3{1, 0, 0} : V3{0, 1, 0}));
    const V3 v = cross(d, u);
    const V3 o = origin(b) + offset;
    const int base = int(mesh.vertices.verts.size());
    for (int k = 0; k < rings; ++k) {
      const float t = float(k) / float(rings - 1);
      const V3 c = o + d * (s.len * t);
      const float r = s.radius * radius_scale * (1.0f - 0.3f * t);
      for (int j = 0; j < segments; ++j) {
        const float a = 2 * kPi * float(j) / float(segments);
        const V3 n = u * std::cos(a) + v * std::sin(a);
        const V3 p = c + n * r;
        Vertex x;
        x.pos = {p.x, p.y, p.z};
        x.normal = {n.x, n.y, n.z};
        x.tex = {float(j) / float(segments), t};
        const int id = int(mesh.vertices.verts.size());
        mesh.vertices.verts.push_back(x);
        if (s.parent < 0) {
          weights[b].push_back({id, 1.0f});
        } else {
          const float own = 0.5f + 0.5f * t;
          weights[b].push_back({id, own});
          if (own < 1) weights[s.parent].push_back({id, 1 - own});
        }
      }
    }
    auto& tris = mesh.surfaces.back().tris;
    for (int k = 0; k + 1 < rings; ++k)
      for (int j = 0; j < segments; ++j) {
        const int a = base + k * segments + j;
        const int b2 = base + k * segments + (j + 1) % segments;
        const int c = b2 + segments;
        const int e = a + segments;
        tris.push_back({a, b2, c});
        tris.push_back({a, c, e});
      }
  }
};

Key keyAt(const BoneSpec& s, int frame) {
  Key k;
  k.frame = frame;
  k.pos = {s.pos.x, s.pos.y, s.pos.z};
  const float angle = s.swing * std::sin(2 * kPi * (float(frame) / s.period + s.phase));
  const float half = angle * kPi / 360.0f;
  const V3 ax = unit(s.axis);
  k.rot = {std::cos(half), ax.x * std::sin(half), ax.y * std::sin(half), ax.z * std::sin(half)};
  return k;
}

// The node of bone b with its weights, keys and child bones.
Node boneNode(int b, const Builder& built) {
  const BoneSpec& s = kSkeleton[b];
  Node n;
  n.name = s.name;
  n.pos = {s.pos.x, s.pos.y, s.pos.z};
  BoneData bone;
  bone.weights = built.weights[b];
  KeyChunk keys;
  keys.flags = 1 | 4;
  for (int f = 0; f <= kPonyLastFrame; ++f) keys.keys.push_back(keyAt(s, f));
  bone.keys.push_back(std::move(keys));
  n.bone = std::move(bone);
  for (int c = b + 1; c < kPonyBones; ++c)
    if (kSkeleton[c].parent == b) n.children.push_back(boneNode(c, built));
  return n;
}

}  // namespace

Model ponyModel(PonyPart part, int variant) {
  const float v = 1.0f + 0.15f * float(variant);  // variants differ in size
  Builder built;
  built.mesh.vertices.flags = 1;
  built.mesh.vertices.set_count = 1;
  built.mesh.vertices.set_size = 2;
  built.mesh.surfaces.push_back({0, {}});

  Model model;
  Brush brush;
  const char* name = "kucyk";
  switch (part) {
    case PonyPart::Body:
      for (int b = 0; b < kPonyBones; ++b) {
        const std::string n = kSkeleton[b].name;
        if (n.starts_with("tail") || n == "forelock") continue;
        built.tube(b, 10, 12);
      }
      break;
    case PonyPart::Mane:
      name = "wlosy";
      brush.red = 0.8f;
      brush.green = 0.3f;
      brush.blue = 0.6f;
      for (int b : {3, 4, 5, 9}) built.tube(b, 6, 10, 1.2f * v, {0, 0.05f, -0.03f});
      break;
    case PonyPart::Tail:
      name = "ogon";
      brush.red = 0.8f;
      brush.green = 0.3f;
      brush.blue = 0.6f;
      for (int b = 10; b <= 13; ++b) built.tube(b, 6, 10, 1.5f * v);
      break;
    case PonyPart::Glasses:
      name = "okulary";
      brush.red = 0.1f;
      brush.green = 0.1f;
      brush.blue = 0.1f;
      built.tube(5, 2, 12, 0.5f * v, {0.08f, 0.05f, 0.25f});
      built.tube(5, 2, 12, 0.5f * v, {-0.08f, 0.05f, 0.25f});
      break;
  }
  model.brushes.push_back(brush);

  Node root;
  root.name = name;
  root.mesh = built.mesh;
  root.anim = Anim{0, kPonyLastFrame, 30};
  root.children.push_back(boneNode(0, built));
  model.roots.push_back(std::move(root));
  return model;
}

std::vector<std::pair<std::string, Model>> starterMeshes() {
  std::vector<std::pair<std::string, Model>> out;
  out.push_back({"kucyk.b3d", ponyModel(PonyPart::Body)});
  Model dj = ponyModel(PonyPart::Body);  // a stand-in for the disc jockey
  dj.roots[0].name = "dj";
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

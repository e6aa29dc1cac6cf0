// Writer -> loader -> the loaded entities turned back into a model -> writer: the same
// bytes, so every field the file carries arrives where it belongs.
#include <gtest/gtest.h>

#include <map>

#include "engine3d/b3d_fixtures.h"
#include "engine3d/keys.h"
#include "engine3d/scene_fixture.h"

using namespace b3dtest;

namespace {

class B3DRoundTrip : public SceneTest {};

// Turns a loaded bone back into a file node, calling itself for child bones. The z of the position
// is negated to undo the flip between file and engine; scale and rotation are copied as they are.
b3d::Node fromBone(const TBone& b) {
  b3d::Node n;
  n.name = b.name;
  n.pos = {b.n_px, b.n_py, -b.n_pz};
  n.scale = {b.n_sx, b.n_sy, b.n_sz};
  n.rot = {b.n_qw, b.n_qx, b.n_qy, b.n_qz};
  b3d::BoneData d;
  for (int i = 0; i < b.no_verts; ++i) d.weights.push_back({b.verts_id[i], b.verts_w[i]});
  // One KEYS chunk per kind combination, frames in order.
  std::map<int, b3d::KeyChunk> chunks;
  const TKeys& k = *b.keys;
  // The key arrays are indexed by frame number. A frame whose flags are 0 has no key and is
  // skipped, so b1 in the test yields frames 0, 6 and 12 only. Key positions are copied without
  // negating z, unlike the bone's own position.
  for (int f = 0; f < k.Length(); ++f) {
    const int flags = k.flags[f];
    if (!flags) continue;
    b3d::Key key;
    key.frame = f;
    key.pos = {k.px[f], k.py[f], k.pz[f]};
    key.scale = {k.sx[f], k.sy[f], k.sz[f]};
    key.rot = {k.qw[f], k.qx[f], k.qy[f], k.qz[f]};
    chunks[flags].flags = flags;
    chunks[flags].keys.push_back(key);
  }
  for (auto& [flags, chunk] : chunks) d.keys.push_back(chunk);
  n.bone = d;
  for (const auto& c : b.child_list)
    if (auto cb = std::dynamic_pointer_cast<TBone>(c)) n.children.push_back(fromBone(*cb));
  return n;
}

// Vertices are taken from the first surface alone and triangle indices are copied unshifted, so
// the result is right only when all surfaces number their vertices as the file did. Brush names
// and textures come out empty, so the source model must leave them empty too.
b3d::Model fromMesh(const TMesh& mesh, float fps) {
  b3d::Model m;
  std::vector<const TBrush*> brushes;
  b3d::MeshData d;
  auto first = mesh.GetSurface(1);
  d.vertices.flags = 3;
  d.vertices.set_count = 2;
  d.vertices.set_size = 2;
  for (int v = 0; v < first->CountVertices(); ++v) {
    b3d::Vertex x;
    x.pos = {first->VertexX(v), first->VertexY(v), first->VertexZ(v)};
    x.normal = {first->VertexNX(v), first->VertexNY(v), first->VertexNZ(v)};
    x.color = {first->vert_col[4 * v], first->vert_col[4 * v + 1], first->vert_col[4 * v + 2],
               first->vert_col[4 * v + 3]};
    x.tex = {first->VertexU(v, 0), first->VertexV(v, 0), first->VertexU(v, 1),
             first->VertexV(v, 1)};
    d.vertices.verts.push_back(x);
  }
  for (int i = 1; i <= mesh.CountSurfaces(); ++i) {
    auto s = mesh.GetSurface(i);
    b3d::Triangles t;
    // Brushes are told apart by address, so surfaces that share one TBrush share one record,
    // numbered by first use. The test's surfaces use brushes 0, 1, 0: the third finds entry 0 and
    // adds nothing.
    auto found = std::find(brushes.begin(), brushes.end(), s->brush.get());
    if (found == brushes.end()) {
      brushes.push_back(s->brush.get());
      const TBrush& b = *s->brush;
      m.brushes.push_back({"", b.red, b.green, b.blue, b.alpha, b.shine, b.blend, b.fx, {}});
      // push_back may move the vector's storage, so the iterator is taken again before the index
      // is computed from it.
      found = brushes.end() - 1;
    }
    t.brush = int(found - brushes.begin());
    for (int k = 0; k < s->CountTriangles(); ++k)
      t.tris.push_back({s->TriangleVertex(k, 0), s->TriangleVertex(k, 1), s->TriangleVertex(k, 2)});
    d.surfaces.push_back(t);
  }
  b3d::Node root;
  root.name = mesh.name;
  root.pos = {mesh.px, mesh.py, -mesh.pz};
  root.scale = {mesh.sx, mesh.sy, mesh.sz};
  root.rot = {mesh.qw, mesh.qx, mesh.qy, mesh.qz};
  root.mesh = d;
  if (mesh.anim) root.anim = b3d::Anim{0, mesh.anim_seqs_last[0], fps};  // fps is not kept
  for (const auto& c : mesh.child_list)
    if (auto b = std::dynamic_pointer_cast<TBone>(c)) root.children.push_back(fromBone(*b));
  m.roots.push_back(root);
  return m;
}

TEST_F(B3DRoundTrip, LoadedModelWritesBackTheSameBytes) {
  b3d::Model m;
  m.brushes.push_back({"", 0.5f, 0.25f, 1, 0.75f, 0.5f, 3, 16, {}});
  m.brushes.push_back({"", 1, 0, 0, 1, 0, 1, 0, {}});
  b3d::MeshData mesh;
  mesh.vertices.flags = 3;
  mesh.vertices.set_count = 2;
  mesh.vertices.set_size = 2;
  for (int i = 0; i < 5; ++i) {
    b3d::Vertex v;
    v.pos = {float(i), 0.5f * float(i * i), -1.25f * float(i)};
    v.normal = {0, i % 2 ? 1.f : 0.f, i % 2 ? 0.f : -1.f};
    v.color = {0.5f, 0.25f * float(i % 4), 1, 0.125f * float(i)};
    v.tex = {0.1f * float(i), 0.2f, 0.3f, 0.4f * float(i)};
    mesh.vertices.verts.push_back(v);
  }
  mesh.surfaces = {{0, {{0, 1, 2}, {2, 3, 4}}}, {1, {{1, 3, 4}}}, {0, {{4, 3, 0}}}};
  b3d::Node root = meshNode("pony", mesh);
  root.pos = {1, -2, 3.5f};
  root.scale = {2, 1, 0.5f};
  root.rot = {0.8f, 0, 0.6f, 0};
  root.anim = b3d::Anim{0, 12, 25};
  const float c = 0.6f, s = 0.8f;
  b3d::Key k0, k6, k12;
  k0.frame = 0;
  k6.frame = 6;
  k6.pos = {1, 2, -3};
  k6.rot = {c, s, 0, 0};
  k12.frame = 12;
  k12.pos = {0, 0, 4};
  k12.scale = {2, 2, 2};
  // Flags 5 carry position and rotation, so k12's scale is not written here, while flags 7 on b2
  // include it. Weights split between bones add up to 1: vertex 1 gets 0.5 + 0.5 and vertex 4 gets
  // 0.25 + 0.75.
  b3d::Node b1 = boneNode("b1", {{0, 1}, {1, 0.5f}, {4, 0.25f}}, {{5, {k0, k6, k12}}});
  b1.pos = {0.25f, 1, -0.5f};
  b1.rot = {c, 0, 0, s};
  b3d::Node b2 = boneNode("b2", {{1, 0.5f}, {2, 1}}, {{7, {k0, k12}}});
  b2.scale = {1, 3, 1};
  // push_back copies the node, so b2 has to be complete before it goes into b1, and b1 before it
  // goes into root.
  b1.children.push_back(b2);
  root.children.push_back(b1);
  root.children.push_back(boneNode("b3", {{3, 1}, {4, 0.75f}}));
  m.roots.push_back(root);

  const b3d::Bytes bytes = b3d::write(m);
  auto loaded = load(bytes);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(b3d::write(fromMesh(*loaded, 25)), bytes);
}

}  // namespace

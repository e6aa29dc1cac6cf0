/*
 * Creates and copies meshes, looks up their surfaces and appends one mesh's geometry to another.
 * There are two kinds of copy: CopyEntity shares the surface list, so a geometry edit shows in
 * both meshes, while CopyMesh goes through AddMesh and duplicates vertices, triangles and brushes.
 * Surface numbers start at 1, and loops run to the count kept in each mesh object, not to the
 * length of the shared list.
 */
#include "engine3d/mesh.h"

#include <cstring>

#include "engine3d/bone.h"
#include "engine3d/surface.h"

std::shared_ptr<TMesh> TMesh::CreateMesh(const TEntityPtr& parent) {
  auto m = std::make_shared<TMesh>();
  m->class_name = "MESH";
  m->AddParent(parent);
  m->EntityListAdd();
  m->RefreshMatrix();
  return m;
}

TEntityPtr TMesh::CopyEntity(const TEntityPtr& parent) {
  auto m = std::make_shared<TMesh>();
  m->CopyFrom(*this, parent);
  // A copy starts visible even when its source is hidden.
  m->hidden = 0;
  m->brush = brush->Copy();
  m->anim = anim;
  m->anim_render = anim_render;
  m->anim_mode = anim_mode;
  m->anim_time = anim_time;
  m->anim_speed = anim_speed;
  m->anim_seq = anim_seq;
  m->anim_trans = anim_trans;
  m->anim_dir = anim_dir;
  m->anim_seqs_first = anim_seqs_first;
  m->anim_seqs_last = anim_seqs_last;
  m->no_seqs = no_seqs;
  m->anim_update = anim_update;
  m->surf_list = surf_list;
  m->anim_surf_list.reserve(anim_surf_list.size());
  for (const auto& a : anim_surf_list) {
    auto s = std::make_shared<TSurface>();
    // Only positions are duplicated, so each copy can hold its own pose while the other vertex
    // data stays shared.
    s->vert_coords = a->vert_coords;
    m->anim_surf_list.push_back(std::move(s));
  }
  m->no_surfs = no_surfs;
  // The bones are gathered from the new mesh's own descendants; taking over the source's list
  // would tie this copy to the source's skeleton.
  CopyBonesList(*m, m->bone_list);
  return m;
}

void TMesh::OnFreed() {
  anim_surf_list.clear();
  bone_list.clear();
  skinned_from = {};
}

void TMesh::CopyBonesList(const TEntity& entity, std::vector<std::shared_ptr<TBone>>& list) {
  for (const auto& c : entity.child_list) {
    if (auto b = std::dynamic_pointer_cast<TBone>(c)) list.push_back(b);
    // The search goes below non-bone children too, so a bone under any other entity is still
    // found.
    CopyBonesList(*c, list);
  }
}

std::shared_ptr<TSurface> TMesh::CreateSurface(std::shared_ptr<TBrush> b) {
  auto s = std::make_shared<TSurface>();
  s->brush = std::move(b);
  surf_list->push_back(s);
  ++no_surfs;
  return s;
}

std::shared_ptr<TSurface> TMesh::GetSurface(int i) const {
  if (i < 1 || size_t(i) > surf_list->size()) return nullptr;
  return (*surf_list)[size_t(i) - 1];
}

std::shared_ptr<TSurface> TMesh::FindSurface(const TBrush* b) const {
  for (const auto& s : *surf_list)
    if (TBrush::CompareBrushes(b, s->brush.get())) return s;
  return nullptr;
}

int TMesh::Alpha(const TSurface* surf) const {
  // A blending entity brush settles the answer for every surface, whatever its own brush says.
  if (brush->NeedsBlending()) return 1;
  if (surf) return surf->brush && surf->brush->NeedsBlending() ? 1 : 0;
  for (const auto& s : *surf_list)
    if (s->brush && s->brush->NeedsBlending()) return 1;
  return 0;
}

std::shared_ptr<TMesh> TMesh::CopyMesh(const TEntityPtr& parent) {
  auto m = CreateMesh(parent);
  AddMesh(*m);
  return m;
}

namespace {

// Appends every vertex and triangle of s to d, corners offset by d's old count.
void appendSurface(TSurface& d, const TSurface& s) {
  // Taken before any vertex is added: with 24 vertices already in d, the source triangle (0, 1, 2)
  // becomes (24, 25, 26).
  const int base = d.no_verts;
  d.ReserveVertices(base + s.no_verts);
  for (int v = 0; v < s.no_verts; ++v) {
    const int i = d.AddVertex(s.VertexX(v), s.VertexY(v), s.VertexZ(v));
    // Leaving here also skips the triangles, so none can refer to a vertex that was not added.
    if (i < 0) return;
    std::memcpy(&d.vert_col[size_t(i) * 4], &s.vert_col[size_t(v) * 4], 4 * sizeof(float));
    std::memcpy(&d.vert_norm[size_t(i) * 3], &s.vert_norm[size_t(v) * 3], 3 * sizeof(float));
    std::memcpy(&d.vert_tex_coords0[size_t(i) * 2], &s.vert_tex_coords0[size_t(v) * 2],
                2 * sizeof(float));
    std::memcpy(&d.vert_tex_coords1[size_t(i) * 2], &s.vert_tex_coords1[size_t(v) * 2],
                2 * sizeof(float));
  }
  for (int t = 0; t < s.no_tris; ++t)
    d.AddTriangle(s.TriangleVertex(t, 0) + base, s.TriangleVertex(t, 1) + base,
                  s.TriangleVertex(t, 2) + base);
}

}  // namespace

void TMesh::AddMesh(TMesh& dest) {
  // Both counts are fixed up front. Surfaces created below are not merge candidates for later
  // source surfaces, and adding a mesh to itself still ends.
  const int candidates = dest.CountSurfaces();
  const int sources = CountSurfaces();
  for (int i = 1; i <= sources; ++i) {
    auto s = GetSurface(i);
    if (!s) continue;
    std::shared_ptr<TSurface> d;
    for (int j = 1; j <= candidates && !d; ++j) {
      auto c = dest.GetSurface(j);
      // A full surface is passed over: indices are 16 bits wide.
      if (c && TBrush::CompareBrushes(s->brush.get(), c->brush.get()) &&
          c->no_verts + s->no_verts <= TSurface::kMaxVertices)
        d = c;
    }
    if (!d) {
      d = dest.CreateSurface(nullptr);
      if (s->brush) d->brush = s->brush->Copy();
    }
    // Appending a surface to itself would move the vertex count that the loop runs to, so it reads
    // from a temporary copy.
    if (d == s)
      appendSurface(*d, TSurface(*s));
    else
      appendSurface(*d, *s);
  }
}

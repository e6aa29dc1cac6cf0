/*
 * Builds small scenes by hand and checks who owns what when meshes and bones are copied, freed or
 * merged. Most copy tests start from one animated template, copy it, then change or free one side
 * and look at the other. The remaining tests cover numbering surfaces, merging them by brush and
 * deciding which ones need blending. Several checks read the global entity list, so they depend on
 * a fixture that starts with that list empty.
 */
#include "engine3d/mesh.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine3d/bone.h"
#include "engine3d/pivot.h"
#include "engine3d/surface.h"
#include "scene_fixture.h"

namespace {

using Mesh = SceneTest;

// Wires the bone up by hand: it joins its parent's children and the global entity list, since
// make_shared alone does neither. Vertices 0 and 1 get weights 0.5 and 1, so a caller's mesh needs
// at least two vertices.
std::shared_ptr<TBone> addBone(const TEntityPtr& parent, const std::string& name, int frames) {
  auto b = std::make_shared<TBone>();
  b->class_name = "BONE";
  b->name = name;
  b->AddParent(parent);
  b->EntityListAdd();
  b->keys = std::make_shared<TKeys>(frames);
  b->inv_mat = std::make_shared<TMatrix>();
  b->inv_mat->LoadIdentity();
  b->no_verts = 2;
  b->verts_id = {0, 1};
  b->verts_w = {0.5f, 1.0f};
  return b;
}

// A small animated template: mesh > bone "hip" > bone "leg", and a child mesh with
// bone "tail"; the root's bone list is filled as the loader does.
std::shared_ptr<TMesh> animatedTemplate() {
  auto root = TMesh::CreateMesh();
  root->NameEntity("body");
  root->anim = 1;
  auto s = root->CreateSurface();
  for (int i = 0; i < 3; ++i) s->AddVertex(float(i), 0, 0);
  s->AddTriangle(0, 1, 2);
  // The animated surface repeats only the positions; triangles stay with the shared surface.
  auto a = std::make_shared<TSurface>();
  a->vert_coords = s->vert_coords;
  root->anim_surf_list.push_back(a);
  auto hip = addBone(root, "hip", 120);
  addBone(hip, "leg", 120);
  auto part = TMesh::CreateMesh(root);
  addBone(part, "tail", 120);
  // This has to follow the last addBone, because the list is gathered from the finished tree. It
  // reaches through the child mesh too, giving hip, leg, tail.
  TMesh::CopyBonesList(*root, root->bone_list);
  return root;
}

TEST_F(Mesh, SurfacesAreCountedFromOne) {
  auto m = TMesh::CreateMesh();
  EXPECT_EQ(m->EntityClass(), "MESH");
  auto s1 = m->CreateSurface();
  auto s2 = m->CreateSurface();
  EXPECT_EQ(m->CountSurfaces(), 2);
  // Both 0 and one past the count give null rather than a neighbouring surface.
  EXPECT_EQ(m->GetSurface(0), nullptr);
  EXPECT_EQ(m->GetSurface(1), s1);
  EXPECT_EQ(m->GetSurface(2), s2);
  EXPECT_EQ(m->GetSurface(3), nullptr);
}

TEST_F(Mesh, CopiesShareSurfacesButNotLooksOrBones) {
  auto src = animatedTemplate();
  src->HideEntity();
  auto copy = std::dynamic_pointer_cast<TMesh>(src->CopyEntity(nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->surf_list, src->surf_list);
  EXPECT_EQ(copy->hidden, 0);
  EXPECT_EQ(copy->EntityName(), "body");
  EXPECT_EQ(copy->anim, 1);
  copy->EntityColor(0, 0, 0);
  EXPECT_EQ(src->brush->red, 1);

  ASSERT_EQ(copy->anim_surf_list.size(), 1u);
  EXPECT_NE(copy->anim_surf_list[0], src->anim_surf_list[0]);
  EXPECT_EQ(copy->anim_surf_list[0]->vert_coords, src->anim_surf_list[0]->vert_coords);

  ASSERT_EQ(copy->bone_list.size(), 3u);
  const char* names[] = {"hip", "leg", "tail"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(copy->bone_list[i]->name, names[i]);
    EXPECT_NE(copy->bone_list[i], src->bone_list[i]);
  }

  // A surface made through the copy lands in the shared list.
  copy->CreateSurface();
  // The two meshes hold one list but keep separate counts: the list now has 2 entries, while the
  // source still reports 1.
  EXPECT_EQ(copy->CountSurfaces(), 2);
  EXPECT_EQ(src->CountSurfaces(), 1);
  EXPECT_EQ(src->surf_list->size(), 2u);

  // The copy stays drawable once the template is gone.
  src->FreeEntity();
  EXPECT_EQ(copy->GetSurface(1)->CountVertices(), 3);
}

TEST_F(Mesh, FreeingACopyTakesItsBonesWithIt) {
  auto tmpl = animatedTemplate();
  const size_t before = TEntity::entity_list.size();
  // Two meshes and three bones.
  EXPECT_EQ(before, 5u);

  auto copy = std::dynamic_pointer_cast<TMesh>(tmpl->CopyEntity(nullptr));
  EXPECT_EQ(TEntity::entity_list.size(), 2 * before);
  // Weak pointers observe without keeping anything alive. They are taken before the free because
  // freeing empties the bone list.
  std::weak_ptr<TEntity> watch[] = {copy, copy->bone_list[0], copy->bone_list[1],
                                    copy->bone_list[2]};
  std::weak_ptr<const TKeys> keys = copy->bone_list[2]->keys;
  copy->FreeEntity();
  EXPECT_EQ(TEntity::entity_list.size(), before);
  EXPECT_TRUE(copy->bone_list.empty());
  // Drops the last strong reference held here; a parent and child still owning each other would
  // keep the entries below from expiring.
  copy.reset();
  for (const auto& w : watch) EXPECT_TRUE(w.expired());
  // The keys are the template's own record, which goes with the template.
  EXPECT_FALSE(keys.expired());
  tmpl->FreeEntity();
  tmpl.reset();
  EXPECT_TRUE(keys.expired());
}

TEST_F(Mesh, ThousandCopyFreeCyclesDoNotGrow) {
  auto tmpl = animatedTemplate();
  const size_t listed = TEntity::entity_list.size();
  auto cycle = [&] {
    auto copy = tmpl->CopyEntity(nullptr);
    copy->PositionEntity(1, 2, 3);
    copy->FreeEntity();
  };
  for (int i = 0; i < 10; ++i) cycle();  // warm up the allocator
  const size_t heap = mallinfo2().uordblks;
  for (int i = 0; i < 1000; ++i) cycle();
  EXPECT_EQ(TEntity::entity_list.size(), listed);
  // Each leaked copy would hold a mesh, its animated surface and three bones (> 1 KB).
  EXPECT_LT(mallinfo2().uordblks, heap + 64 * 1024);
}

TEST_F(Mesh, BoneCopiesOwnTheirData) {
  auto parent = TPivot::CreatePivot();
  auto bone = addBone(parent, "b", 10);
  bone->kx = 4;
  bone->kqw = 0.5f;
  bone->n_py = 2;
  bone->inv_mat->grid[3][0] = 3;
  auto copy = std::dynamic_pointer_cast<TBone>(bone->CopyEntity(parent));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->kx, 4);
  EXPECT_EQ(copy->kqw, 0.5f);
  EXPECT_EQ(copy->n_py, 2);
  EXPECT_EQ(copy->no_verts, 2);
  EXPECT_EQ(copy->inv_mat->grid[3][0], 3);
  EXPECT_EQ(copy->keys, bone->keys);  // one read-only record for both
  EXPECT_NE(copy->inv_mat, bone->inv_mat);
  // Writing through the copy and reading the original shows that the weights and matrix are
  // separate storage, not just equal values.
  copy->verts_w[0] = 9;
  copy->inv_mat->grid[3][0] = 9;
  EXPECT_EQ(bone->verts_w[0], 0.5f);
  EXPECT_EQ(bone->inv_mat->grid[3][0], 3);
}

TEST_F(Mesh, AddMeshMergesByBrush) {
  auto src = TMesh::CreateMesh();
  for (int k = 0; k < 2; ++k) {
    // Each surface gets its own brush object with equal contents, so any merging must compare
    // brush values, not pointers. The z coordinate k records which source surface a vertex came
    // from.
    auto s = src->CreateSurface(std::make_shared<TBrush>());
    s->AddVertex(0, 0, float(k));
    s->AddVertex(1, 0, float(k));
    s->AddVertex(0, 1, float(k));
    s->VertexColor(1, 255, 0, 0, 0.5f);
    s->VertexNormal(2, 0, 0, 1);
    s->VertexTexCoords(2, 0.5f, 0.5f, 0, 1);
    s->AddTriangle(0, 1, 2);
  }
  auto dest = TMesh::CreateMesh();
  src->AddMesh(*dest);
  ASSERT_EQ(dest->CountSurfaces(), 2);  // surfaces made during the call are no candidates
  EXPECT_NE(dest->GetSurface(1)->brush, src->GetSurface(1)->brush);

  src->AddMesh(*dest);
  ASSERT_EQ(dest->CountSurfaces(), 2);
  auto first = dest->GetSurface(1);
  // Both source surfaces match the first destination surface, which grows from 3 to 3 + 3 + 3 = 9
  // vertices, while the second keeps its 3.
  EXPECT_EQ(first->CountVertices(), 9);
  EXPECT_EQ(dest->GetSurface(2)->CountVertices(), 3);
  EXPECT_EQ(first->CountTriangles(), 3);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(first->TriangleVertex(1, c), 3 + c);  // offset by the old count
    EXPECT_EQ(first->TriangleVertex(2, c), 6 + c);
  }
  // Vertices 3 to 5 come from the first source surface and 6 to 8 from the second, so vertex 6 has
  // z 1. Vertices 4 and 5 are source vertices 1 and 2 with their attributes.
  EXPECT_EQ(first->VertexZ(6), 1);
  EXPECT_EQ(first->VertexAlpha(4), 0.5f);
  EXPECT_EQ(first->VertexNZ(5), 1);
  EXPECT_EQ(first->VertexU(5, 1), 0.5f);
}

TEST_F(Mesh, AddMeshStartsANewSurfaceRatherThanOverflowIndices) {
  auto big = TMesh::CreateMesh();
  auto s = big->CreateSurface();
  // Two of these in one surface would make 80000 vertices, past the 65535 an unsigned 16-bit index
  // can reach.
  for (int i = 0; i < 40000; ++i) s->AddVertex(float(i), 0, 0);
  s->AddTriangle(39997, 39998, 39999);
  auto dest = TMesh::CreateMesh();
  big->AddMesh(*dest);
  big->AddMesh(*dest);
  ASSERT_EQ(dest->CountSurfaces(), 2);
  for (int i = 1; i <= 2; ++i) {
    auto d = dest->GetSurface(i);
    EXPECT_EQ(d->CountVertices(), 40000);
    // The last index is still 39999 in both surfaces, so the second copy was not offset by the
    // first.
    EXPECT_EQ(d->TriangleVertex(0, 2), 39999);
  }
}

TEST_F(Mesh, CopyMeshIsStatic) {
  auto src = animatedTemplate();
  auto m = src->CopyMesh();
  EXPECT_EQ(m->CountChildren(), 0);
  EXPECT_TRUE(m->bone_list.empty());
  EXPECT_EQ(m->anim, 0);
  ASSERT_EQ(m->CountSurfaces(), 1);
  EXPECT_NE(m->GetSurface(1), src->GetSurface(1));
  EXPECT_EQ(m->GetSurface(1)->CountTriangles(), 1);
}

TEST_F(Mesh, FindSurfaceAndAlpha) {
  auto m = TMesh::CreateMesh();
  auto plain = m->CreateSurface(nullptr);
  auto add = std::make_shared<TBrush>();
  add->blend = 3;
  auto blended = m->CreateSurface(add);
  // A separate brush that only shares the blend value, so a hit proves matching by content.
  TBrush probe;
  probe.blend = 3;
  EXPECT_EQ(m->FindSurface(&probe), blended);
  EXPECT_EQ(m->FindSurface(nullptr), plain);
  // Neither surface has this blend value, so the search gives null and creates nothing.
  probe.blend = 1;
  EXPECT_EQ(m->FindSurface(&probe), nullptr);

  // Without a surface the answer is 1. Otherwise it is 1 when the surface's brush blends or the
  // entity is translucent: at entity alpha 0.5 even the plain surface changes from 0 to 1.
  EXPECT_EQ(m->Alpha(nullptr), 1);
  EXPECT_EQ(m->Alpha(plain.get()), 0);
  EXPECT_EQ(m->Alpha(blended.get()), 1);
  m->EntityAlpha(0.5f);
  EXPECT_EQ(m->Alpha(plain.get()), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "b3d/pony_model.h"
#include "engine3d/animate.h"
#include "engine3d/b3d_fixtures.h"
#include "engine3d/keys.h"
#include "engine3d/pivot.h"
#include "engine3d/scene_fixture.h"

using namespace b3dtest;

namespace {

class B3DPose : public SceneTest {};

struct P {
  float x, y, z;
};

// Posed position of vertex v in animated copy s, in the file's frame.
P posed(const TMesh& m, int v, int s = 0) {
  const TSurface& a = *m.anim_surf_list[std::size_t(s)];
  return {a.VertexX(v), a.VertexY(v), a.VertexZ(v)};
}

#define EXPECT_POINT(p, ex, ey, ez) \
  do {                              \
    const P q_ = (p);               \
    EXPECT_NEAR(q_.x, (ex), 1e-4f); \
    EXPECT_NEAR(q_.y, (ey), 1e-4f); \
    EXPECT_NEAR(q_.z, (ez), 1e-4f); \
  } while (0)

// Root mesh over vertices 0 (1, 0, 0), 1 (0, 0, 0), 2 (0, 1, 0), 3 (2, 0, 0), animated
// over frames 0..frames, with the given bone nodes under it.
b3d::Model rig(std::vector<b3d::Node> bones, int frames = 30) {
  b3d::Node root =
      meshNode("rig", fan({vertex(1, 0, 0), vertex(0, 0, 0), vertex(0, 1, 0), vertex(2, 0, 0)}));
  root.anim = b3d::Anim{0, frames, 30};
  root.children = std::move(bones);
  b3d::Model m;
  m.roots.push_back(root);
  return m;
}

TEST_F(B3DPose, PositionKeysInterpolateAndCarryOnPastTheEnds) {
  struct Case {
    std::vector<std::pair<int, float>> keys;  // frame, x
    float time;
    float x;
  } cases[] = {
      {{{0, 0}, {10, 10}, {20, 20}}, 5, 5},
      {{{0, 0}, {10, 10}, {20, 20}}, 10, 10},
      {{{0, 0}, {10, 10}, {20, 20}}, 25, 20},  // clamped to the range
      {{{0, 0}, {10, 10}, {20, 20}}, -3, 0},
      {{{7, 0}, {8, 10}}, 7.9f, 9},
      {{{4, 4}, {8, 12}}, 5, 6},
      {{{4, 4}, {8, 12}}, 12, 20},  // past the last key: on away from the other
      {{{4, 4}, {8, 12}}, 2, 0},    // before the first: the same, backwards
      {{{2, 2}, {30, 30}}, 15, 2},  // a key outside 0..20 is never used
      {{{6, 3}}, 15, 3},            // one key holds everywhere
      {{}, 15, 0},                  // none: the rest position
  };
  for (const auto& c : cases) {
    b3d::KeyChunk keys{1, {}};
    for (auto [f, x] : c.keys) keys.keys.push_back(posKey(f, x, 0, 0));
    auto mesh = load(rig({boneNode("b", {{0, 1}}, {keys})}));
    ASSERT_TRUE(mesh);
    AnimateMesh(*mesh, c.time, 0, 20);
    EXPECT_POINT(posed(*mesh, 0), 1 + c.x, 0, 0);
    EXPECT_EQ(mesh->anim_render, 1);
    mesh->FreeEntity();
  }
}

TEST_F(B3DPose, RotationKeysSlerp) {
  const float s = std::sqrt(0.5f);
  b3d::KeyChunk keys{4, {rotKey(0, 1, 0, 0, 0), rotKey(10, s, 0, 0, s)}};
  auto mesh = load(rig({boneNode("b", {{0, 1}, {2, 1}}, {keys})}));
  ASSERT_TRUE(mesh);
  AnimateMesh(*mesh, 5, 0, 30);
  // 45 degrees about z; the engine's rows carry x toward -y.
  EXPECT_POINT(posed(*mesh, 0), s, -s, 0);
  EXPECT_POINT(posed(*mesh, 2), s, s, 0);
  auto b = boneNamed(*mesh, "b");
  EXPECT_NEAR(b->kqw, std::cos(3.14159265f / 8), 1e-5);
  AnimateMesh(*mesh, 10, 0, 30);
  EXPECT_POINT(posed(*mesh, 0), 0, -1, 0);
  // Vertices no bone names keep their place.
  EXPECT_POINT(posed(*mesh, 3), 2, 0, 0);
}

TEST_F(B3DPose, ChildBonesFollowTheirParents) {
  const float s = std::sqrt(0.5f);
  b3d::Node parent = boneNode("p", {}, {{4, {rotKey(0, s, 0, 0, s)}}});
  b3d::Node child = boneNode("c", {{3, 1}});
  child.pos = {1, 0, 0};
  parent.children.push_back(child);
  auto mesh = load(rig({parent}));
  ASSERT_TRUE(mesh);
  AnimateMesh(*mesh, 3, 0, 30);
  EXPECT_POINT(posed(*mesh, 3), 0, -2, 0);
  // At rest (no keys anywhere) the child's vertex stays put.
  auto still = load(rig({[&] {
    b3d::Node p = boneNode("p", {});
    p.children.push_back(child);
    return p;
  }()}));
  AnimateMesh(*still, 3, 0, 30);
  EXPECT_POINT(posed(*still, 3), 2, 0, 0);
}

TEST_F(B3DPose, WeightsBlendBones) {
  auto mesh =
      load(rig({boneNode("a", {{1, 0.25f}}, {{1, {posKey(0, 1, 0, 0)}}}),
                boneNode("b", {{1, 0.75f}, {0, 0.5f}, {0, 0.5f}}, {{1, {posKey(0, 0, 4, 0)}}})}));
  ASSERT_TRUE(mesh);
  for (int pass = 0; pass < 2; ++pass) {  // the earlier pose does not leak in
    AnimateMesh(*mesh, 0, 0, 30);
    EXPECT_POINT(posed(*mesh, 1), 0.25f, 3, 0);
    EXPECT_POINT(posed(*mesh, 0), 1, 4, 0);  // one bone listing it twice adds both
  }
}

// A vertex used by two surfaces moves in both animated copies.
TEST_F(B3DPose, OverlappingSurfacesAllMove) {
  b3d::MeshData mesh = fan({vertex(1, 0, 0), vertex(0, 0, 0), vertex(0, 1, 0), vertex(2, 0, 0)});
  mesh.surfaces = {{-1, {{0, 1, 2}}}, {0, {{1, 2, 3}}}};
  b3d::Model m;
  m.brushes.resize(1);
  b3d::Node root = meshNode("rig", mesh);
  root.anim = b3d::Anim{0, 10, 30};
  root.children.push_back(
      boneNode("b", {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {{1, {posKey(0, 5, 0, 0)}}}));
  m.roots.push_back(root);
  auto loaded = load(m);
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->anim_surf_list.size(), 2u);
  AnimateMesh(*loaded, 1, 0, 10);
  for (int s = 0; s < 2; ++s)
    for (int v = 1; v <= 2; ++v)
      EXPECT_POINT(posed(*loaded, v, s), v == 1 ? 5 : 5, v == 2 ? 1 : 0, 0);
  EXPECT_POINT(posed(*loaded, 0, 0), 6, 0, 0);
  EXPECT_POINT(posed(*loaded, 3, 1), 7, 0, 0);
}

// Keys equal to the rest pose give back the rest vertices, wherever the mesh and its
// parent are placed.
TEST_F(B3DPose, RestKeysGiveTheRestPoseUnderAnyPlacement) {
  const float c = std::cos(0.4f), s = std::sin(0.4f);
  b3d::Node b1 = boneNode("b1", {{0, 0.6f}, {1, 1}, {3, 0.5f}});
  b1.pos = {0.5f, 1, -2};
  b1.rot = {c, 0, s, 0};
  b3d::Node b2 = boneNode("b2", {{0, 0.4f}, {2, 1}, {3, 0.5f}});
  b2.pos = {0, 1, 0.5f};
  b2.rot = {c, s, 0, 0};
  for (b3d::Node* n : {&b1, &b2})
    n->bone->keys.push_back({5, {[&] {
                               b3d::Key k;
                               k.pos = n->pos;
                               k.rot = n->rot;
                               return k;
                             }()}});
  b1.children.push_back(b2);
  b3d::Model m = rig({b1});
  m.roots[0].pos = {3, 4, 5};
  m.roots[0].rot = {std::cos(0.6f), 0, std::sin(0.6f), 0};
  auto parent = TPivot::CreatePivot();
  parent->PositionEntity(-7, 2, 1);
  parent->TurnEntity(30, 40, 50);
  auto mesh = load(m, parent);
  ASSERT_TRUE(mesh);
  AnimateMesh(*mesh, 0, 0, 30);
  auto rest = mesh->GetSurface(1);
  for (int v = 0; v < 4; ++v)
    EXPECT_POINT(posed(*mesh, v), rest->VertexX(v), rest->VertexY(v), rest->VertexZ(v));
}

TEST_F(B3DPose, CopiesPoseOnTheirOwn) {
  auto tmpl =
      load(rig({boneNode("b", {{0, 1}}, {{1, {posKey(0, 0, 0, 0), posKey(10, 10, 0, 0)}}})}));
  ASSERT_TRUE(tmpl);
  auto copy = std::dynamic_pointer_cast<TMesh>(tmpl->CopyEntity(nullptr));
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->bone_list.size(), 1u);
  copy->SetAnimTime(5);
  EXPECT_POINT(posed(*copy, 0), 6, 0, 0);
  EXPECT_POINT(posed(*tmpl, 0), 1, 0, 0);
  tmpl->SetAnimTime(10);
  EXPECT_POINT(posed(*copy, 0), 6, 0, 0);
  EXPECT_POINT(posed(*tmpl, 0), 11, 0, 0);
  EXPECT_EQ(copy->surf_list, tmpl->surf_list);
}

// Every copy of a pony part reads its template's keys: one record per bone, which nothing
// can write. Copies posed, blended and freed leave the template's keys as loaded.
TEST_F(B3DPose, CopiesCannotChangeTheTemplatesKeys) {
  static_assert(std::is_const_v<std::remove_reference_t<decltype(*std::declval<TBone&>().keys)>>);
  auto tmpl = load(b3d::ponyModel(b3d::PonyPart::Body));
  ASSERT_TRUE(tmpl);
  auto snapshot = [&] {
    std::vector<float> all;
    for (const auto& b : tmpl->bone_list) {
      const TKeys& k = *b->keys;
      all.push_back(float(k.frames));
      all.insert(all.end(), k.flags.begin(), k.flags.end());
      for (const auto* t : {&k.px, &k.py, &k.pz, &k.sx, &k.sy, &k.sz, &k.qw, &k.qx, &k.qy, &k.qz})
        all.insert(all.end(), t->begin(), t->end());
    }
    return all;
  };
  const std::vector<float> loaded = snapshot();
  ASSERT_EQ(tmpl->bone_list.size(), std::size_t(b3d::kPonyBones));
  ASSERT_EQ(tmpl->bone_list[0]->keys->Length(), b3d::kPonyLastFrame + 1);
  for (int i = 0; i < 3; ++i) {
    auto copy = std::dynamic_pointer_cast<TMesh>(tmpl->CopyEntity(nullptr));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->bone_list.size(), tmpl->bone_list.size());
    for (std::size_t b = 0; b < copy->bone_list.size(); ++b)
      EXPECT_EQ(copy->bone_list[b]->keys, tmpl->bone_list[b]->keys);
    AnimateMesh(*copy, 37.5f + float(i), 0, b3d::kPonyLastFrame);
    AnimateMesh2(*copy, 0.5f, 100, 200);
    copy->FreeEntity();
  }
  EXPECT_EQ(snapshot(), loaded);
  // Posing the template after its copies went gives the pose it gave before they came.
  auto poseOf = [](TMesh& m) {
    AnimateMesh(m, 123.25f, 0, b3d::kPonyLastFrame);
    return m.anim_surf_list[0]->vert_coords;
  };
  auto fresh = load(b3d::ponyModel(b3d::PonyPart::Body));
  EXPECT_EQ(poseOf(*tmpl), poseOf(*fresh));
}

// A pose is skinned only when something it is made from changed; whatever changed,
// the animated copy then holds the new pose.
TEST_F(B3DPose, OnlyAChangedPoseIsSkinnedAgain) {
  auto mesh =
      load(rig({boneNode("b", {{0, 1}}, {{1, {posKey(0, 0, 0, 0), posKey(10, 10, 0, 0)}}})}));
  ASSERT_TRUE(mesh);
  TSurface& rest = *mesh->GetSurface(1);
  struct Step {
    const char* what;
    std::function<void()> act;
    float x;  // vertex 0 afterwards
    bool skinned;
  } steps[] = {
      {"first pose", [&] { AnimateMesh(*mesh, 5, 0, 20); }, 6, true},
      {"same time", [&] { AnimateMesh(*mesh, 5, 0, 20); }, 6, false},
      {"same time again by SetAnimTime", [&] { mesh->SetAnimTime(5); }, 6, false},
      {"new time", [&] { AnimateMesh(*mesh, 7, 0, 20); }, 8, true},
      {"clamped to the end", [&] { AnimateMesh(*mesh, 12, 0, 10); }, 11, true},
      {"another time clamped to the same pose", [&] { AnimateMesh(*mesh, 15, 0, 10); }, 11, false},
      {"rest vertex moved",
       [&] {
         rest.VertexCoords(0, 2, 0, 0);
         AnimateMesh(*mesh, 15, 0, 10);
       },
       12, true},
      {"weights normalised",
       [&] {
         UpdateWeights(*mesh);
         AnimateMesh(*mesh, 15, 0, 10);
       },
       12, true},
      {"animated copy written",
       [&] {
         mesh->anim_surf_list[0]->VertexCoords(0, 99, 0, 0);
         AnimateMesh(*mesh, 15, 0, 10);
       },
       12, true},
      {"rigid deform between",
       [&] {
         VertexDeform1(*mesh, *mesh->bone_list[0]);
         AnimateMesh(*mesh, 15, 0, 10);
       },
       12, true},
      {"blend toward the first keys", [&] { AnimateMesh2(*mesh, 1, 0, 10); }, 2, true},
      {"blend to the same place", [&] { AnimateMesh2(*mesh, 1, 0, 10); }, 2, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const unsigned long before = mesh->skinnings;
    s.act();
    EXPECT_EQ(mesh->skinnings - before, s.skinned ? 1u : 0u);
    EXPECT_POINT(posed(*mesh, 0), s.x, 0, 0);
  }

  // A copy has its own animated positions: it is skinned at its first pose even when
  // the source already holds that pose.
  auto copy = std::dynamic_pointer_cast<TMesh>(mesh->CopyEntity(nullptr));
  ASSERT_TRUE(copy);
  AnimateMesh(*copy, 3, 0, 10);
  EXPECT_EQ(copy->skinnings, 1u);
  EXPECT_POINT(posed(*copy, 0), 5, 0, 0);
  AnimateMesh(*mesh, 3, 0, 10);
  EXPECT_POINT(posed(*mesh, 0), 5, 0, 0);
  copy->FreeEntity();
  mesh->FreeEntity();
}

TEST_F(B3DPose, ExtremeFrameRangesStayInsideTheTracks) {
  auto mesh =
      load(rig({boneNode("b", {{0, 1}}, {{1, {posKey(4, 1, 0, 0), posKey(8, 3, 0, 0)}}})}, 10));
  ASSERT_TRUE(mesh);
  const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    float time;
    int first, last;
    float x;  // NAN: any finite value (far past the keys they extrapolate)
  } cases[] = {{3e9f, 0, kMax, NAN},
               {-3e9f, kMin, 10, NAN},
               {NAN, 0, 10, 0},  // frame 0, before the first key: 3 + 2 * (1 - 3)
               {5, 20, 10, 1}};  // reversed range: frame 20 alone, no key, rest
  for (const auto& c : cases) {
    AnimateMesh(*mesh, c.time, c.first, c.last);
    const P p = posed(*mesh, 0);
    EXPECT_TRUE(std::isfinite(p.x)) << c.time;
    if (!std::isnan(c.x)) {
      EXPECT_NEAR(p.x, c.x, 1e-4) << c.time;
    }
    AnimateMesh2(*mesh, 0.5f, c.first, c.last);
  }
}

TEST_F(B3DPose, RigidDeformIgnoresWeights) {
  auto mesh = load(rig({boneNode("a", {{0, 1}, {2, 0.5f}}), boneNode("b", {{2, 0.25f}})}));
  ASSERT_TRUE(mesh);
  auto a = boneNamed(*mesh, "a"), b = boneNamed(*mesh, "b");
  a->mat.grid[3][0] = 3;  // moved 3 along x from its bind pose
  b->mat.grid[3][1] = 5;
  VertexDeform1(*mesh, *a);
  EXPECT_POINT(posed(*mesh, 0), 4, 0, 0);
  EXPECT_POINT(posed(*mesh, 2), 3, 1, 0);
  VertexDeform1(*mesh, *b);  // the last bone decides
  EXPECT_POINT(posed(*mesh, 2), 0, 6, 0);
  EXPECT_POINT(posed(*mesh, 1), 0, 0, 0);
}

TEST_F(B3DPose, BlendTowardTheFirstKeys) {
  b3d::KeyChunk keys{1, {posKey(2, 10, 0, 0), posKey(5, 20, 0, 0)}};
  auto mesh = load(rig({boneNode("b", {{0, 1}}, {keys})}));
  ASSERT_TRUE(mesh);
  AnimateMesh(*mesh, 5, 0, 5);  // samples 20
  struct Case {
    float t, x;
  } cases[] = {{0, 20}, {0.5f, 15}, {1, 10}};
  for (const auto& c : cases) {
    AnimateMesh2(*mesh, c.t, 0, 5);
    SCOPED_TRACE(c.t);
    EXPECT_POINT(posed(*mesh, 0), 1 + c.x, 0, 0);
  }
  // Not a mesh, or not animated: nothing happens.
  auto pivot = TPivot::CreatePivot();
  AnimateMesh2(*pivot, 1, 0, 5);
  mesh->anim = 0;
  mesh->anim_render = 0;
  AnimateMesh2(*mesh, 1, 0, 5);
  AnimateMesh(*mesh, 1, 0, 5);
  EXPECT_EQ(mesh->anim_render, 0);
}

TEST_F(B3DPose, UpdateWeightsKeepsFourAndScales) {
  struct Case {
    const char* what;
    std::vector<float> weights;  // one bone each, all on vertex 0
    std::vector<float> expect;
  } cases[] = {
      {"single half", {0.5f}, {1}},
      {"near enough", {0.5f, 0.495f}, {0.5f, 0.495f}},
      {"five",
       {0.1f, 0.2f, 0.3f, 0.4f, 0.5f},
       {0.1f, 0.2f / 1.4f, 0.3f / 1.4f, 0.4f / 1.4f, 0.5f / 1.4f}},
      {"negative ignored", {-1, 0.25f, 0.25f}, {-1, 0.5f, 0.5f}},
  };
  for (const auto& c : cases) {
    auto mesh = TMesh::CreateMesh();
    auto s = mesh->CreateSurface();
    s->AddVertex(0, 0, 0);
    s->AddVertex(1, 0, 0);
    for (float w : c.weights) {
      auto b = std::make_shared<TBone>();
      b->no_verts = 2;
      b->verts_id = {0, 7, 0};  // 7 names no vertex
      b->verts_w = {w, 1, 0};
      mesh->bone_list.push_back(b);
    }
    UpdateWeights(*mesh);
    for (std::size_t i = 0; i < c.expect.size(); ++i) {
      EXPECT_NEAR(mesh->bone_list[i]->verts_w[0], c.expect[i], 1e-6) << c.what << i;
      EXPECT_EQ(mesh->bone_list[i]->verts_w[1], 1) << c.what;
    }
    mesh->FreeEntity();
  }
}

TEST_F(B3DPose, WorldUpdateSteps) {
  auto mesh = TMesh::CreateMesh();
  mesh->anim = 1;
  mesh->anim_seqs_last[0] = 10;
  struct Case {
    int mode;
    float time, speed;
    int dir;
    float expect_time;
    int expect_dir, expect_mode, expect_update;
  } cases[] = {
      {1, 9.8f, 0.5f, 1, 0.3f, 1, 1, 1},  {2, 9.8f, 0.5f, 1, 9.3f, -1, 2, 1},
      {2, 0.2f, 0.5f, -1, 0.2f, 1, 2, 1}, {3, 9.8f, 0.5f, 1, 10, 1, 0, 1},
      {0, 4, 0.5f, 1, 4, 1, 0, 0},
  };
  for (const auto& c : cases) {
    mesh->Animate(c.mode, c.speed, 0, 0);
    mesh->anim_time = c.time;
    mesh->anim_dir = c.dir;
    UpdateEntityAnimation(*mesh, 1);
    EXPECT_NEAR(mesh->anim_time, c.expect_time, 1e-5) << c.mode;
    EXPECT_EQ(mesh->anim_dir, c.expect_dir) << c.mode;
    EXPECT_EQ(mesh->anim_mode, c.expect_mode) << c.mode;
    EXPECT_EQ(mesh->anim_update, c.expect_update) << c.mode;
  }
  // A transition of 3 blends twice (0.5, then 1), then plays from the first frame.
  mesh->Animate(1, 0.5f, 0, 3);
  UpdateEntityAnimation(*mesh, 1);
  EXPECT_FLOAT_EQ(mesh->anim_time, 0.5f);
  UpdateEntityAnimation(*mesh, 1);
  EXPECT_FLOAT_EQ(mesh->anim_time, 0);
  EXPECT_EQ(mesh->anim_trans, 1);
  UpdateEntityAnimation(*mesh, 1);
  EXPECT_EQ(mesh->anim_trans, 0);
  EXPECT_FLOAT_EQ(mesh->anim_time, 0.5f);
}

TEST_F(B3DPose, PonyPartsPoseEveryFrameWithoutNaN) {
  for (auto part :
       {b3d::PonyPart::Body, b3d::PonyPart::Mane, b3d::PonyPart::Tail, b3d::PonyPart::Glasses}) {
    auto mesh = load(b3d::ponyModel(part));
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->bone_list.size(), std::size_t(b3d::kPonyBones));
    ASSERT_EQ(mesh->anim_seqs_last[0], b3d::kPonyLastFrame);
    ASSERT_EQ(mesh->anim_surf_list.size(), 1u);
    const auto& rest = mesh->GetSurface(1)->vert_coords;
    float moved = 0;
    for (int f = 0; f <= b3d::kPonyLastFrame; ++f) {
      mesh->SetAnimTime(float(f));
      const auto& a = mesh->anim_surf_list[0]->vert_coords;
      for (std::size_t i = 0; i < a.size(); ++i) {
        ASSERT_TRUE(std::isfinite(a[i])) << f;
        moved = std::max(moved, std::fabs(a[i] - rest[i]));
      }
    }
    // Poses move vertices, never further than the pony is tall.
    EXPECT_GT(moved, 1.0f);
    EXPECT_LT(moved, b3d::kPonyTop - b3d::kPonyGround);
    mesh->FreeEntity();
  }
  EXPECT_GT(b3d::ponyModel(b3d::PonyPart::Body).roots[0].mesh->vertices.verts.size(), 2000u);
}

// The meshes the game ships: each loads with the whole skeleton and timeline, every
// drawn vertex's weights add up to 1, and the poses stay finite.
TEST_F(B3DPose, StarterMeshesLoadWithWholeWeights) {
  for (const auto& [name, model] : b3d::starterMeshes()) {
    auto mesh = load(model);
    ASSERT_TRUE(mesh) << name;
    EXPECT_EQ(mesh->bone_list.size(), std::size_t(b3d::kPonyBones)) << name;
    EXPECT_EQ(mesh->anim_seqs_last[0], b3d::kPonyLastFrame) << name;
    auto surf = mesh->GetSurface(1);
    std::vector<float> sum(std::size_t(surf->no_verts), 0);
    for (const auto& b : mesh->bone_list)
      for (int i = 0; i < b->no_verts; ++i) sum[std::size_t(b->verts_id[i])] += b->verts_w[i];
    for (int t = 0; t < surf->no_tris; ++t)
      for (int k = 0; k < 3; ++k)
        ASSERT_NEAR(sum[std::size_t(surf->TriangleVertex(t, k))], 1, 1e-5) << name;
    for (float f : {0.f, 10.f, 237.5f, 555.f}) {
      mesh->SetAnimTime(f);
      for (float c : mesh->anim_surf_list[0]->vert_coords) ASSERT_TRUE(std::isfinite(c)) << name;
    }
    mesh->FreeEntity();
  }
}

}  // namespace

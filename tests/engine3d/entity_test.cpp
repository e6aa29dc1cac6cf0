/*
 * Checks the scene tree through pivots, meshes and bones: placement, parenting, list order, child
 * searches, freeing and the entity's brush. Positions and angles go in and come out in interface
 * terms, while the entity stores z and pitch negated, so tests look at both sides. A flag on most
 * calls chooses between values relative to the parent and values in the world, and the world ones
 * are read from the matrix. Changing a parent must refresh the matrices of its children, with
 * bones as the exception. The entity list is static, so its contents and order are checked as
 * well.
 */
#include "engine3d/entity.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/pivot.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"
#include "scene_fixture.h"

namespace {

using Entity = SceneTest;

// Compares the world position in interface terms, that is with z already turned back to its
// outside sign.
void expectWorld(const TEntity& e, float x, float y, float z, float tol = 1e-4f) {
  EXPECT_NEAR(e.EntityX(1), x, tol);
  EXPECT_NEAR(e.EntityY(1), y, tol);
  EXPECT_NEAR(e.EntityZ(1), z, tol);
}

TEST_F(Entity, PositionIsStoredWithZNegated) {
  auto e = TPivot::CreatePivot();
  e->PositionEntity(1, 2, 3);
  EXPECT_EQ(e->EntityX(0), 1);
  EXPECT_EQ(e->EntityY(0), 2);
  EXPECT_EQ(e->EntityZ(0), 3);
  EXPECT_EQ(e->pz, -3);
  EXPECT_EQ(e->EntityZ(1), 3);
  // Row 3 of the matrix holds the translation, in the internal sense with z negated.
  EXPECT_EQ(e->mat.grid[3][0], 1);
  EXPECT_EQ(e->mat.grid[3][1], 2);
  EXPECT_EQ(e->mat.grid[3][2], -3);
}

TEST_F(Entity, AnglesReadBackLocallyAndFromTheWorldMatrix) {
  // Pitch stays within 90 degrees either way. Beyond that, the same matrix is also described by
  // another set of angles, and the world reading could not be expected to return the one put in.
  const float cases[][3] = {{10, 20, 30}, {0, 0, 0},    {-45, 170, -120},
                            {80, -90, 5}, {0.5f, 0, 0}, {-30, 0, 179}};
  for (const auto& c : cases) {
    auto e = TPivot::CreatePivot();
    e->RotateEntity(c[0], c[1], c[2]);
    EXPECT_EQ(e->rx, -c[0]);
    EXPECT_EQ(e->EntityPitch(0), c[0]);
    EXPECT_EQ(e->EntityYaw(0), c[1]);
    EXPECT_EQ(e->EntityRoll(0), c[2]);
    EXPECT_NEAR(e->EntityPitch(1), c[0], 1e-3) << c[0] << " " << c[1] << " " << c[2];
    EXPECT_NEAR(e->EntityYaw(1), c[1], 1e-3) << c[0] << " " << c[1] << " " << c[2];
    EXPECT_NEAR(e->EntityRoll(1), c[2], 1e-3) << c[0] << " " << c[1] << " " << c[2];
    e->FreeEntity();
  }
}

TEST_F(Entity, TinyWorldAnglesReadAsZero) {
  auto e = TPivot::CreatePivot();
  // The sine of this angle is about 0.0000009, small enough for the world reading to treat it as
  // zero.
  e->RotateEntity(0.00005f, 0, 0);
  EXPECT_EQ(e->EntityPitch(1), 0.0f);
  e->RotateEntity(0, 180, 0);
  EXPECT_EQ(e->EntityYaw(1), 180.0f);  // snapped -0 component gives +180
}

TEST_F(Entity, TurnAddsInTheInterfaceSense) {
  auto e = TPivot::CreatePivot();
  e->RotateEntity(10, 20, 30);
  // The angles are simply added one by one, 10 + 5, 20 + 1 and 30 + 2; the turn is not combined as
  // a rotation about the entity's own axes.
  e->TurnEntity(5, 1, 2);
  EXPECT_FLOAT_EQ(e->EntityPitch(0), 15);
  EXPECT_FLOAT_EQ(e->EntityYaw(0), 21);
  EXPECT_FLOAT_EQ(e->EntityRoll(0), 32);
}

TEST_F(Entity, ChildFollowsItsParent) {
  auto parent = TPivot::CreatePivot();
  auto child = TPivot::CreatePivot(parent);
  EXPECT_EQ(child->GetParent(), parent);
  parent->PositionEntity(10, 0, 0);
  parent->RotateEntity(0, 90, 0);
  child->PositionEntity(0, 0, 1);
  expectWorld(*child, 9, 0, 0);  // the parent's yaw turns +z onto -x in interface terms
  // Only the parent is touched, yet the child's world position has to follow: 20 - 1 = 19.
  parent->PositionEntity(20, 0, 0);
  expectWorld(*child, 19, 0, 0);
  EXPECT_NEAR(child->EntityYaw(1), 90, 1e-3);
  EXPECT_EQ(child->EntityX(0), 0);
}

TEST_F(Entity, BoneChildKeepsItsMatrixWhenTheParentMoves) {
  auto mesh = TMesh::CreateMesh();
  auto bone = std::make_shared<TBone>();
  // A bone made by hand has to be linked to its parent and entered in the list in two separate
  // steps.
  bone->AddParent(mesh);
  bone->EntityListAdd();
  bone->mat.LoadIdentity();
  // A marker that a recalculation from the parent would overwrite. Moving the mesh must leave a
  // bone's matrix as it was.
  bone->mat.grid[3][0] = 7;
  mesh->PositionEntity(1, 2, 3);
  EXPECT_EQ(bone->mat.grid[3][0], 7);
  EXPECT_EQ(bone->mat.grid[3][1], 0);
}

TEST_F(Entity, MoveGoesAlongOwnAxesTranslateAlongTheParents) {
  auto e = TPivot::CreatePivot();
  e->RotateEntity(0, 90, 0);
  // After a yaw of 90 the entity's own z axis points along world -x, so one step forward ends at x
  // = -1.
  e->MoveEntity(0, 0, 1);
  expectWorld(*e, -1, 0, 0);
  // Translation ignores the entity's own yaw, so this step goes along z.
  e->TranslateEntity(0, 0, 1);
  expectWorld(*e, -1, 0, 1);
  EXPECT_NEAR(e->EntityX(0), -1, 1e-6);
  EXPECT_NEAR(e->EntityZ(0), 1, 1e-6);
}

TEST_F(Entity, GlobalSettersUnderATurnedParent) {
  auto parent = TPivot::CreatePivot();
  parent->PositionEntity(10, 0, 0);
  parent->RotateEntity(0, 90, 0);
  auto child = TPivot::CreatePivot(parent);

  // The world point is converted into the parent's frame before it is stored. The offset from the
  // parent is (2, 1, 3), which under its yaw of 90 becomes the local position (3, 1, -2).
  child->PositionEntity(12, 1, 3, 1);
  expectWorld(*child, 12, 1, 3);
  child->TranslateEntity(1, 0, 0, 1);
  expectWorld(*child, 13, 1, 3);
  child->RotateEntity(0, 30, 0, 1);
  EXPECT_NEAR(child->EntityYaw(1), 30, 1e-3);
  // The local yaw is what remains after the parent's: 30 - 90 = -60.
  EXPECT_NEAR(child->EntityYaw(0), -60, 1e-3);

  // Flag 2 acts as local for setters but still means world for queries.
  child->PositionEntity(0, 0, 0, 2);
  expectWorld(*child, 10, 0, 0);
  EXPECT_EQ(child->EntityX(2), child->EntityX(1));
}

TEST_F(Entity, GlobalScaleUnderScaledParents) {
  auto grand = TPivot::CreatePivot();
  grand->ScaleEntity(3, 3, 3);
  auto parent = TPivot::CreatePivot(grand);
  parent->ScaleEntity(2, 2, 2);
  auto child = TPivot::CreatePivot(parent);
  // Asking for a world scale of 1 divides by the scales of all ancestors, not just the nearest: 1
  // / (3 * 2) = 1/6.
  child->ScaleEntity(1, 1, 1, 1);
  EXPECT_FLOAT_EQ(child->sx, 1.0f / 6);
  EXPECT_FLOAT_EQ(child->sz, 1.0f / 6);
  for (int row = 0; row < 3; ++row) {
    const float* r = child->mat.grid[row];
    // The length of each of the first three rows is the world scale along that axis.
    EXPECT_NEAR(std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]), 1.0, 1e-6);
  }
  child->ScaleEntity(1, 1, 1, 0);
  // With flag 0 the scale is local, so the ancestors multiply it: 3 * 2 * 1 = 6.
  EXPECT_NEAR(child->mat.grid[0][0], 6, 1e-5);
}

TEST_F(Entity, ListOrderFollowsEntityOrder) {
  // Higher orders come first. Among equals, a positive order goes in front of those already there
  // (D before C), while zero and negative orders go behind (A before B, F before H).
  const int orders[] = {0, 0, 5, 5, 10, -1, -5, -1};
  std::vector<std::shared_ptr<TPivot>> made;
  for (int i = 0; i < 8; ++i) {
    auto p = std::make_shared<TPivot>();
    p->name = std::string(1, char('A' + i));
    p->order = orders[i];
    // The place in the list is settled here, so the order has to be set beforehand.
    p->EntityListAdd();
    made.push_back(p);
  }
  std::string seen;
  for (const auto& e : TEntity::entity_list) seen += e->name;
  EXPECT_EQ(seen, "EDCABFHG");
}

TEST_F(Entity, EntityOrderStoresWithoutMovingInTheList) {
  auto a = TPivot::CreatePivot();
  auto b = TPivot::CreatePivot();
  b->EntityOrder(10);
  EXPECT_EQ(b->order, 10);
  // An entity with order 10 would have been put in front had the order been set before listing;
  // changing it later leaves the list alone. Cameras behave differently in their own list.
  EXPECT_EQ(TEntity::entity_list.front(), a);
}

TEST_F(Entity, ChildQueries) {
  // root: first (three children, the middle one "grand"), second "second".
  auto root = TPivot::CreatePivot();
  auto first = TPivot::CreatePivot(root);
  auto second = TPivot::CreatePivot(root);
  second->NameEntity("second");
  auto g1 = TPivot::CreatePivot(first);
  auto g2 = TPivot::CreatePivot(first);
  auto g3 = TPivot::CreatePivot(first);
  g2->NameEntity("grand");
  g3->NameEntity("second");  // found before the later sibling of its parent

  // Only direct children count here, and GetChild numbers them from 1, so 0 and 3 both give null.
  EXPECT_EQ(root->CountChildren(), 2);
  EXPECT_EQ(root->GetChild(0), nullptr);
  EXPECT_EQ(root->GetChild(1), first);
  EXPECT_EQ(root->GetChild(2), second);
  EXPECT_EQ(root->GetChild(3), nullptr);
  EXPECT_EQ(root->FindChild("grand"), g2);
  EXPECT_EQ(root->FindChild("second"), g3);
  EXPECT_EQ(root->FindChild("none"), nullptr);
  // All descendants this time: two children and three grandchildren, added to the starting value
  // of 0.
  EXPECT_EQ(TEntity::CountAllChildren(*root, 0), 5);
  const std::shared_ptr<TEntity> preorder[] = {first, g1, g2, g3, second};
  for (int n = 1; n <= 5; ++n) {
    // The counter carries the position of the walk through the tree, so a new search must begin
    // with it at 0.
    int counter = 0;
    EXPECT_EQ(root->GetChildFromAll(n, counter), preorder[n - 1]) << n;
  }
  int counter = 0;
  EXPECT_EQ(root->GetChildFromAll(6, counter), nullptr);
}

TEST_F(Entity, HiddenThroughAncestors) {
  auto root = TPivot::CreatePivot();
  auto child = TPivot::CreatePivot(root);
  EXPECT_EQ(child->EntityHidden(), 0);
  root->HideEntity();
  EXPECT_EQ(child->EntityHidden(), 1);
  root->hidden = 2;  // only 1 counts
  EXPECT_EQ(child->EntityHidden(), 0);
}

TEST_F(Entity, UnparentingKeepsWorldPlacementButNotParentScale) {
  auto parent = TPivot::CreatePivot();
  parent->PositionEntity(5, 0, 0);
  parent->RotateEntity(0, 90, 0);
  parent->ScaleEntity(2, 2, 2);
  auto child = TPivot::CreatePivot(parent);
  child->PositionEntity(0, 0, 1);
  // One local unit is doubled by the parent's scale and turned onto -x: 5 - 2 = 3.
  expectWorld(*child, 3, 0, 0);
  child->EntityParent(nullptr, 0);
  EXPECT_EQ(child->GetParent(), nullptr);
  EXPECT_EQ(parent->CountChildren(), 0);
  expectWorld(*child, 3, 0, 0);
  EXPECT_NEAR(child->EntityYaw(1), 90, 1e-3);
  // The parent's scale is not taken over, so the child's world scale drops from 2 to 1 when it is
  // released.
  EXPECT_EQ(child->sx, 1);
}

// With global 1 the child's own placement is read as a world placement: wherever the
// old parent stood, the child lands at (1, 2, 3) turned 20, 30, 10 under the new one.
TEST_F(Entity, ReparentingWithGlobalFlagPlacesTheStoredPlacementInTheWorld) {
  const struct {
    float x, y, z, yaw;
  } parents[] = {{0, 0, 0, 0}, {0, 0, 10, 90}, {-4, 5, 6, 180}};
  for (const auto& np : parents) {
    auto old_parent = TPivot::CreatePivot();
    old_parent->PositionEntity(10, 0, 0);
    old_parent->RotateEntity(0, 45, 0);
    // The old parent is moved, turned and scaled so that any trace of it in the result would show.
    old_parent->ScaleEntity(2, 2, 2);
    auto next = TPivot::CreatePivot();
    next->PositionEntity(np.x, np.y, np.z);
    next->RotateEntity(0, np.yaw, 0);
    auto child = TPivot::CreatePivot(old_parent);
    child->PositionEntity(1, 2, 3);
    child->RotateEntity(20, 30, 10);

    child->EntityParent(next, 1);
    EXPECT_EQ(child->GetParent(), next);
    EXPECT_EQ(old_parent->CountChildren(), 0);
    expectWorld(*child, 1, 2, 3);
    EXPECT_NEAR(child->EntityPitch(1), 20, 1e-3) << np.yaw;
    EXPECT_NEAR(child->EntityYaw(1), 30, 1e-3) << np.yaw;
    EXPECT_NEAR(child->EntityRoll(1), 10, 1e-3) << np.yaw;
    // The local yaw makes up for the new parent's turn, for example 30 - 180 = -150.
    EXPECT_NEAR(child->EntityYaw(0), 30 - np.yaw, 1e-3) << np.yaw;
  }
}

TEST_F(Entity, ReparentingWithGlobalZeroKeepsTheLocalPlacement) {
  auto a = TPivot::CreatePivot();
  a->PositionEntity(5, 0, 0);
  auto b = TPivot::CreatePivot();
  b->PositionEntity(0, 0, 10);
  auto child = TPivot::CreatePivot(b);
  child->PositionEntity(6, 0, -10);
  child->EntityParent(a, 0);  // local placement kept, now relative to a
  EXPECT_EQ(child->GetParent(), a);
  EXPECT_EQ(b->CountChildren(), 0);
  // 5 + 6 = 11. Under the old parent the child stood at (6, 0, 0), so keeping the local placement
  // makes it jump in the world.
  expectWorld(*child, 11, 0, -10);
}

TEST_F(Entity, PointEntityAimsTheZAxisAtTheTarget) {
  // Offsets from the entity, not world points. The fourth is straight up, where the direction
  // alone does not settle a yaw.
  const float targets[][3] = {{0, 0, 5}, {5, 0, 0}, {-3, 0, -3}, {0, 5, 0}, {2, -3, 4}};
  auto e = TPivot::CreatePivot();
  e->PositionEntity(1, 1, 1);
  auto t = TPivot::CreatePivot();
  for (const auto& p : targets) {
    t->PositionEntity(1 + p[0], 1 + p[1], 1 + p[2]);
    e->PointEntity(*t);
    // Turns the entity's own z axis into a world direction; a null target stands for the world.
    // The result is left in static values read by the TFormed functions, so it must be checked
    // before the next transform.
    TEntity::TFormVector(0, 0, 1, e.get(), nullptr);
    const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    EXPECT_NEAR(TEntity::TFormedX(), p[0] / len, 1e-4) << p[0] << p[1] << p[2];
    EXPECT_NEAR(TEntity::TFormedY(), p[1] / len, 1e-4) << p[0] << p[1] << p[2];
    EXPECT_NEAR(TEntity::TFormedZ(), p[2] / len, 1e-4) << p[0] << p[1] << p[2];
  }
}

TEST_F(Entity, Distance) {
  auto a = TPivot::CreatePivot();
  auto b = TPivot::CreatePivot();
  b->PositionEntity(3, 0, 4);
  EXPECT_FLOAT_EQ(a->EntityDistance(*b), 5);
  EXPECT_FLOAT_EQ(a->EntityDistanceSquared0(*b), 25);
}

TEST_F(Entity, FreeingATreeEmptiesTheListAndReleasesEveryNode) {
  auto root = TPivot::CreatePivot();
  auto mesh = TMesh::CreateMesh(root);
  auto inner = TPivot::CreatePivot(mesh);
  auto bone = std::make_shared<TBone>();
  bone->AddParent(mesh);
  bone->EntityListAdd();
  // Weak pointers watch the nodes without keeping them alive.
  std::weak_ptr<TEntity> watch[] = {root, mesh, inner, bone};
  EXPECT_EQ(TEntity::entity_list.size(), 4u);

  root->FreeEntity();
  EXPECT_TRUE(TEntity::entity_list.empty());
  EXPECT_EQ(root->CountChildren(), 0);
  // Freeing cuts the links inside the tree too, not only the entries in the list.
  EXPECT_EQ(mesh->GetParent(), nullptr);
  // The test's own pointers must go first. After that, a node still alive would mean that the list
  // or another node holds on to it.
  root.reset();
  mesh.reset();
  inner.reset();
  bone.reset();
  for (const auto& w : watch) EXPECT_TRUE(w.expired());
}

TEST_F(Entity, FreeingAChildLeavesTheParent) {
  auto root = TPivot::CreatePivot();
  auto child = TPivot::CreatePivot(root);
  child->FreeEntity();
  EXPECT_EQ(root->CountChildren(), 0);
  EXPECT_EQ(TEntity::entity_list.size(), 1u);
}

TEST_F(Entity, BrushSetters) {
  auto e = TPivot::CreatePivot();
  e->EntityColor(255, 128, 0);
  EXPECT_FLOAT_EQ(e->brush->red, 1);
  EXPECT_FLOAT_EQ(e->brush->green, 128.0f / 255);
  e->EntityColor(510, 0, 0);
  EXPECT_FLOAT_EQ(e->brush->red, 2);
  e->EntityAlpha(0.5f);
  e->EntityShininess(0.25f);
  e->EntityFX(17);
  EXPECT_EQ(e->brush->alpha, 0.5f);
  EXPECT_EQ(e->brush->shine, 0.25f);
  EXPECT_EQ(e->brush->fx, 17);

  auto t = std::make_shared<TTexture>(), u = std::make_shared<TTexture>();
  // The last argument is the slot, so filling slot 2 raises the count to 3 with slots 0 and 1
  // empty.
  e->EntityTexture(t, 0, 2);
  EXPECT_EQ(e->brush->no_texs, 3);
  EXPECT_EQ(e->brush->tex[2], t);
  EXPECT_EQ(e->brush->tex[0], nullptr);
  e->EntityTexture(u, 0, 0);
  EXPECT_EQ(e->brush->no_texs, 3);

  TBrush paint;
  paint.red = 0.1f;
  paint.BrushTexture(t, 0);
  paint.BrushTexture(u, 1);
  auto own = e->brush;
  e->PaintEntity(paint);
  // Painting copies the values into the brush the entity already has. The pointer stays the same,
  // so other holders of that brush see the change and the brush painted with may be a local one.
  EXPECT_EQ(e->brush, own);
  EXPECT_EQ(e->brush->red, 0.1f);
  EXPECT_EQ(e->brush->tex[1], u);
}

TEST_F(Entity, BlendReachesSurfaceBrushesAlphaDoesNot) {
  auto mesh = TMesh::CreateMesh();
  // The surface keeps this very object and not a copy, which is why the blend set on the mesh can
  // be read from it below.
  auto shared = std::make_shared<TBrush>();
  auto s1 = mesh->CreateSurface(shared);
  // A surface may have no brush; setting the blend must pass over it without creating one.
  auto s2 = mesh->CreateSurface(nullptr);
  mesh->EntityBlend(3);
  mesh->EntityAlpha(0.5f);
  EXPECT_EQ(mesh->brush->blend, 3);
  EXPECT_EQ(shared->blend, 3);
  // Alpha stays on the entity's brush alone, so the surface's brush keeps its default of 1.
  EXPECT_EQ(shared->alpha, 1.0f);
  EXPECT_EQ(s2->brush, nullptr);
}

}  // namespace

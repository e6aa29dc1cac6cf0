/*
 * Checks how drawables are sorted into the render list, how sprites get their drawing matrix, and
 * how a world update advances animation. Entities register themselves in TEntity::entity_list when
 * created, and the SceneTest fixture requires that list to be empty around each test. The sorting
 * tests feed RenderListAdd one mesh at a time and compare the resulting names. The sprite tests
 * set up a camera, run UpdateSprites over a list and read mat_sp, leaving the world matrix as a
 * separate thing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine3d/camera.h"
#include "engine3d/global.h"
#include "engine3d/mesh.h"
#include "engine3d/pivot.h"
#include "engine3d/sprite.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"
#include "scene_fixture.h"

namespace render_list_test {

namespace {

using RenderList = SceneTest;

// An alpha_order of 0 means unblended; a larger value is the distance by which blended meshes are
// sorted.
struct Entry {
  const char* name;
  int order;
  float alpha_order;
};

// Joins the names with single spaces, so one string comparison checks the whole order and a
// failure prints it in full.
std::string names(const TGlobal::RenderList& list) {
  std::string s;
  for (const auto& m : list) s += (s.empty() ? "" : " ") + m->EntityName();
  return s;
}

TEST_F(RenderList, OrderFirstThenUnblendedNewestFirstThenBlendedFarthestFirst) {
  const Entry entries[] = {{"o2", 2, 0},     {"o1", 1, 0},   {"P", 0, 0},   {"Q", 0, 0},
                           {"d100", 0, 100}, {"d25", 0, 25}, {"m1", -1, 0}, {"m2", -2, 0}};
  // Insertion orders in which P comes before Q.
  const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0},
                                                {6, 7, 5, 4, 2, 3, 1, 0}, {2, 5, 7, 3, 0, 4, 6, 1},
                                                {4, 2, 6, 3, 5, 1, 7, 0}, {5, 4, 2, 3, 7, 6, 0, 1}};
  // The expected order must not depend on the order of insertion, except for P and Q, which tie
  // and are ranked by age.
  for (const auto& order : orders) {
    std::vector<int> seq = order;
    // P (index 2) must precede Q (index 3).
    auto p = std::find(seq.begin(), seq.end(), 2), q = std::find(seq.begin(), seq.end(), 3);
    // Only the second, descending order has Q first and needs this swap. Without it P would be the
    // newer one and the list would read "P Q".
    if (p > q) std::iter_swap(p, q);
    // Inside these tests the plain name RenderList is the fixture alias, so the list type has to
    // be spelled with TGlobal.
    TGlobal::RenderList list;
    for (int i : seq) {
      auto m = TMesh::CreateMesh();
      m->NameEntity(entries[i].name);
      m->order = entries[i].order;
      m->alpha_order = entries[i].alpha_order;
      TGlobal::RenderListAdd(m, list);
    }
    // Positive orders come first from high to low, then order 0, then the negative ones. In order
    // 0, Q goes before P because it was added later. The entities are freed after each round so
    // that the next one starts from an empty scene.
    EXPECT_EQ(names(list), "o2 o1 Q P d100 d25 m1 m2");
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  }
}

TEST_F(RenderList, EqualOrdersAndEqualDistancesKeepTheirRules) {
  TGlobal::RenderList list;
  const Entry entries[] = {{"a1", 1, 0},  {"b1", 1, 0}, {"am", -1, 0},
                           {"bm", -1, 0}, {"ad", 0, 9}, {"bd", 0, 9}};
  for (const Entry& e : entries) {
    auto m = TMesh::CreateMesh();
    m->NameEntity(e.name);
    m->order = e.order;
    m->alpha_order = e.alpha_order;
    TGlobal::RenderListAdd(m, list);
  }
  // Newer first among equal positive orders; later among equal negative ones and equal
  // distances.
  EXPECT_EQ(names(list), "b1 a1 ad bd am bm");
}

// Sprites take the camera's orientation; rows 0 to 2 of mat_sp are its axes.
void expectAxes(const TMatrix& a, const TMatrix& b, float sx = 1, float sy = 1) {
  // Row r is axis r, so a sprite scale multiplies whole rows: sx row 0 and sy row 1. The third
  // axis is never scaled.
  const float scale[3] = {sx, sy, 1};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(a.grid[r][c], b.grid[r][c] * scale[r], 1e-4) << r << "," << c;
}

// The default mode and mode 3 are expected to match the camera's axes, mode 2 to keep the sprite's
// own rotation, and mode 4 to stay upright.
TEST_F(RenderList, SpritesTurnToTheCameraByViewMode) {
  auto cam = TCamera::CreateCamera();
  cam->RotateEntity(20, 35, 0);
  auto face = TSprite::CreateSprite();
  face->PositionEntity(1, 2, 3);
  auto rolled_cam = TCamera::CreateCamera();
  rolled_cam->RotateEntity(10, -40, 25);
  auto with_roll = TSprite::CreateSprite();
  with_roll->SpriteViewMode(3);
  // The camera is pitched by 10 degrees, yet row 2 of this sprite's matrix must have no y part, so
  // its z axis stays level.
  auto upright = TSprite::CreateSprite();
  upright->SpriteViewMode(4);
  auto free_sprite = TSprite::CreateSprite();
  free_sprite->SpriteViewMode(2);
  free_sprite->RotateEntity(0, 90, 0);

  TGlobal::RenderList list{face, free_sprite};
  TGlobal::UpdateSprites(*cam, list);
  expectAxes(face->mat_sp, cam->mat);
  EXPECT_NEAR(face->mat_sp.grid[3][0], 1, 1e-5);
  EXPECT_NEAR(face->mat_sp.grid[3][1], 2, 1e-5);
  // World matrices hold z negated: the sprite was placed at z = 3 and its matrix reads -3.
  EXPECT_NEAR(face->mat_sp.grid[3][2], -3, 1e-5);
  expectAxes(free_sprite->mat_sp, free_sprite->mat);

  TGlobal::RenderList rolled{with_roll, upright};
  TGlobal::UpdateSprites(*rolled_cam, rolled);
  expectAxes(with_roll->mat_sp, rolled_cam->mat);
  // Upright: no pitch, so the sprite's own x axis stays level.
  EXPECT_NEAR(upright->mat_sp.grid[2][1], 0, 1e-5);
  EXPECT_NEAR(upright->EntityYaw(1), 0, 1e-5);  // its world matrix is not touched
}

TEST_F(RenderList, SpriteScaleHandleAndParentShapeTheDrawingMatrix) {
  auto cam = TCamera::CreateCamera();
  cam->RotateEntity(0, 30, 0);
  auto parent = TPivot::CreatePivot();
  parent->RotateEntity(0, 30, 0);
  parent->PositionEntity(5, 0, 0);
  auto s = TSprite::CreateSprite(parent);
  s->ScaleSprite(2, 1);
  s->HandleSprite(1, 0);
  // Were the entity scale to count, the first axis would come out 14 times as long instead of 2.
  s->ScaleEntity(7, 7, 7);  // ignored by the facing

  TGlobal::RenderList list{s};
  TGlobal::UpdateSprites(*cam, list);
  // Under the parent it still faces the camera, twice as wide.
  expectAxes(s->mat_sp, cam->mat, 2, 1);
  // The handle moves the right edge (x = 1 before scaling) onto the sprite's place.
  float x = 1, y = 0, z = 0;
  // TransformPoint overwrites its arguments. The handle is in unscaled units: (1 - 1) * 2 = 0
  // leaves the point at the parent's x of 5, while scaling first would give 1 * 2 - 1 = 1 and miss
  // it.
  s->mat_sp.TransformPoint(x, y, z);
  EXPECT_NEAR(x, 5, 1e-4);
  EXPECT_NEAR(y, 0, 1e-4);
  EXPECT_NEAR(z, 0, 1e-4);
}

TEST_F(RenderList, SpriteIsAFullBrightSquareAndCopiesShareItsSurface) {
  auto s = TSprite::CreateSprite();
  EXPECT_EQ(s->EntityClass(), "SPRITE");
  EXPECT_EQ(s->brush->fx, 1);
  ASSERT_EQ(s->CountSurfaces(), 1);
  // Surfaces are numbered from 1, vertices and triangles from 0.
  auto surf = s->GetSurface(1);
  EXPECT_EQ(surf->brush, nullptr);
  EXPECT_EQ(surf->CountVertices(), 4);
  EXPECT_EQ(surf->CountTriangles(), 2);
  // Vertex 1 is the top left corner and has texture coordinate (0, 0). V grows downwards, so
  // vertex 0 on the lower edge has V = 1.
  EXPECT_EQ(surf->VertexX(1), -1.0f);
  EXPECT_EQ(surf->VertexY(1), 1.0f);
  EXPECT_EQ(surf->VertexU(1), 0.0f);
  EXPECT_EQ(surf->VertexV(1), 0.0f);
  EXPECT_EQ(surf->VertexV(0), 1.0f);
  EXPECT_EQ(surf->TriangleVertex(1, 2), 3);

  s->RotateSprite(15);
  s->ScaleSprite(2, 3);
  s->HandleSprite(0.5f, -0.5f);
  s->SpriteViewMode(4);
  s->EntityColor(255, 0, 0);
  // The copy gets its own brush but the same surface. Recolouring one sprite leaves the other
  // alone, while moving a vertex changes both, as the last check shows.
  auto copy = std::dynamic_pointer_cast<TSprite>(s->CopyEntity(nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->angle, 15.0f);
  EXPECT_EQ(copy->y_scale, 3.0f);
  EXPECT_EQ(copy->x_handle, 0.5f);
  EXPECT_EQ(copy->view_mode, 4);
  EXPECT_EQ(copy->brush->green, 0.0f);
  EXPECT_NE(copy->brush, s->brush);
  surf->VertexCoords(0, 9, 9, 0);
  EXPECT_EQ(copy->GetSurface(1)->VertexX(0), 9.0f);
}

TEST_F(RenderList, SpriteWithAMissingTextureStillComes) {
  auto s = TSprite::LoadSprite("no/such/picture.png", 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->brush->blend, 3);
  // The slot is counted although it is empty, so code that walks no_texs slots must expect a null
  // texture.
  EXPECT_EQ(s->brush->no_texs, 1);
  EXPECT_EQ(s->brush->tex[0], nullptr);
}

TEST_F(RenderList, WorldUpdateStepsEveryAnimatedEntityByItsMode) {
  struct Case {
    int mode;
    float time, speed, world_speed;
    float after;
    int dir_after, mode_after;
  };
  // The sequence runs from 0 to 10. Looping takes 9.8 + 0.5 = 10.3 to 0.3. Ping-pong does not
  // reflect the overshoot to 9.7 but takes the whole step backwards: 9.8 - 0.5 = 9.3. One-shot
  // clamps to 10 and sets its mode to 0. In the second case the step is 0.5 * 2 = 1.
  const Case cases[] = {
      {1, 9.8f, 0.5f, 1, 0.3f, 1, 1},   // loop wraps past the last frame
      {1, 2, 0.5f, 2, 3, 1, 1},         // the world speed scales the step
      {2, 9.8f, 0.5f, 1, 9.3f, -1, 2},  // ping-pong turns back
      {3, 9.8f, 0.5f, 1, 10, 1, 0},     // one-shot stops on the last frame
  };
  std::vector<std::shared_ptr<TPivot>> pivots;
  for (const Case& c : cases) {
    auto p = TPivot::CreatePivot();
    p->anim = 1;
    p->anim_update = 1;
    p->anim_mode = c.mode;
    p->anim_time = c.time;
    p->anim_speed = c.speed;
    p->anim_seqs_first = {0};
    p->anim_seqs_last = {10};
    p->no_seqs = 1;
    pivots.push_back(p);
  }
  // Everything but anim is set, so anim alone must keep this pivot from moving.
  auto still = TPivot::CreatePivot();  // not animated
  still->anim_time = 4;
  still->anim_speed = 1;
  still->anim_mode = 1;
  still->anim_update = 1;

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Each case has its own world speed, so only its pivot may take part in the update. The others
    // would otherwise be stepped several times.
    for (auto& p : pivots) p->anim_update = (&p == &pivots[i]) ? 1 : 0;
    TGlobal::UpdateWorld(cases[i].world_speed);
    EXPECT_NEAR(pivots[i]->anim_time, cases[i].after, 1e-5) << i;
    EXPECT_EQ(pivots[i]->anim_dir, cases[i].dir_after) << i;
    EXPECT_EQ(pivots[i]->anim_mode, cases[i].mode_after) << i;
  }
  EXPECT_EQ(still->anim_time, 4.0f);

  // The stopped one-shot poses once more and is then left alone.
  pivots[3]->anim_update = 1;
  UpdateWorld();
  EXPECT_EQ(pivots[3]->anim_update, 0);
  EXPECT_EQ(pivots[3]->anim_time, 10.0f);
}

}  // namespace

}  // namespace render_list_test

/*
 * Checks how points, vectors and normals are carried between the spaces of two entities, with null
 * standing for world space. Each transform leaves its result in static values read through
 * TFormedX, TFormedY and TFormedZ, so a result has to be checked or copied before the next call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine3d/entity.h"
#include "engine3d/pivot.h"
#include "scene_fixture.h"

namespace {

using TForm = SceneTest;

void expectFormed(float x, float y, float z, float tol = 1e-4f) {
  EXPECT_NEAR(TEntity::TFormedX(), x, tol);
  EXPECT_NEAR(TEntity::TFormedY(), y, tol);
  EXPECT_NEAR(TEntity::TFormedZ(), z, tol);
}

TEST_F(TForm, PointsBetweenWorldAndAnEntity) {
  auto e = TPivot::CreatePivot();
  e->PositionEntity(10, 0, 0);
  TEntity::TFormPoint(1, 2, 3, nullptr, nullptr);
  expectFormed(1, 2, 3);
  // The source entity comes first, then the destination: local (0, 0, 5) under an entity at x = 10
  // is (10, 0, 5) in the world, and the next call undoes it.
  TEntity::TFormPoint(0, 0, 5, e.get(), nullptr);
  expectFormed(10, 0, 5);
  TEntity::TFormPoint(10, 0, 5, nullptr, e.get());
  expectFormed(0, 0, 5);
}

// Uneven scale, rotation and a parent are combined, so the way back must invert the whole chain.
TEST_F(TForm, PointRoundTripBetweenTwoEntities) {
  auto a = TPivot::CreatePivot();
  a->PositionEntity(1, 2, 3);
  a->RotateEntity(20, 40, 60);
  a->ScaleEntity(2, 1, 0.5f);
  auto parent = TPivot::CreatePivot();
  parent->PositionEntity(-4, 0, 2);
  parent->RotateEntity(0, -30, 10);
  auto b = TPivot::CreatePivot(parent);
  b->PositionEntity(0, 3, 0);
  b->ScaleEntity(3, 3, 3);

  TEntity::TFormPoint(0.5f, -1, 2, a.get(), b.get());
  // Copied because the second transform overwrites the static result.
  const float x = TEntity::TFormedX(), y = TEntity::TFormedY(), z = TEntity::TFormedZ();
  TEntity::TFormPoint(x, y, z, b.get(), a.get());
  expectFormed(0.5f, -1, 2);
}

TEST_F(TForm, VectorsIgnorePositionAndCarryScale) {
  auto e = TPivot::CreatePivot();
  e->PositionEntity(100, 50, 7);
  e->RotateEntity(0, 90, 0);
  TEntity::TFormVector(0, 0, 1, e.get(), nullptr);
  const float x = TEntity::TFormedX(), y = TEntity::TFormedY(), z = TEntity::TFormedZ();
  // Checking the length, not the direction, keeps this free of the sign of the turn; an added
  // position would make it far longer than 1.
  EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), 1, 1e-5);
  TEntity::TFormVector(x, y, z, nullptr, e.get());
  expectFormed(0, 0, 1);

  auto s = TPivot::CreatePivot();
  s->ScaleEntity(2, 2, 2);
  TEntity::TFormVector(0, 0, 1, s.get(), nullptr);
  expectFormed(0, 0, 2);
  // The scale of 2 stretches the vector to 2, but the normal comes back at unit length.
  TEntity::TFormNormal(0, 0, 1, s.get(), nullptr);
  expectFormed(0, 0, 1);
}

TEST_F(TForm, OlderVectorTransformLeavesNoEntityBehind) {
  auto e = TPivot::CreatePivot();
  e->RotateEntity(0, 90, 0);
  const size_t before = TEntity::entity_list.size();
  TEntity::TFormVector0(0, 0, 1, e.get(), nullptr);
  EXPECT_EQ(TEntity::entity_list.size(), before);
  TEntity::TFormVector(0, 0, 1, e.get(), nullptr);
  const float x = TEntity::TFormedX(), z = TEntity::TFormedZ();
  TEntity::TFormVector0(0, 0, 1, e.get(), nullptr);
  // A turn about y keeps the vector level, so y is 0.
  expectFormed(x, 0, z);
}

}  // namespace

/*
 * Checks how a pivot is created, placed under a parent and copied, with the global entity list as
 * the record of what exists. The exact list sizes hold only if the list is empty when a test
 * starts.
 */
#include "engine3d/pivot.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

using Pivot = SceneTest;

TEST_F(Pivot, RootPivotHasIdentityMatrix) {
  auto p = TPivot::CreatePivot();
  EXPECT_EQ(p->EntityClass(), "PIVOT");
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(p->mat.grid[i][j], i == j ? 1.0f : 0.0f);
  ASSERT_EQ(TEntity::entity_list.size(), 1u);
  EXPECT_EQ(TEntity::entity_list.front(), p);
}

TEST_F(Pivot, ChildPivotStartsAtItsParent) {
  auto parent = TPivot::CreatePivot();
  parent->PositionEntity(1, 2, 3);
  // Takes the first child place, so that GetChild(2), counted from 1, proves the order of
  // children.
  auto other = TPivot::CreatePivot(parent);
  auto p = TPivot::CreatePivot(parent);
  EXPECT_FLOAT_EQ(p->EntityX(1), 1);
  EXPECT_FLOAT_EQ(p->EntityY(1), 2);
  EXPECT_FLOAT_EQ(p->EntityZ(1), 3);
  EXPECT_EQ(parent->GetChild(2), p);
}

TEST_F(Pivot, CopyTakesPlacementNameAndChildren) {
  auto src = TPivot::CreatePivot();
  src->PositionEntity(1, 2, 3);
  src->NameEntity("hub");
  src->order = 4;
  src->HideEntity();
  auto c1 = TPivot::CreatePivot(src);
  auto c2 = TPivot::CreatePivot(src);
  c1->NameEntity("one");
  c2->NameEntity("two");

  auto copy = src->CopyEntity(nullptr);
  EXPECT_NE(copy, src);
  EXPECT_EQ(copy->EntityName(), "hub");
  EXPECT_EQ(copy->EntityClass(), "PIVOT");
  EXPECT_EQ(copy->order, 4);
  EXPECT_EQ(copy->hidden, 1);
  EXPECT_FLOAT_EQ(copy->EntityX(1), 1);
  EXPECT_FLOAT_EQ(copy->EntityZ(1), 3);
  ASSERT_EQ(copy->CountChildren(), 2);
  EXPECT_EQ(copy->GetChild(1)->EntityName(), "one");
  EXPECT_EQ(copy->GetChild(2)->EntityName(), "two");
  EXPECT_NE(copy->GetChild(1), c1);
  // Three sources and three copies: the children are copied as new entities, not shared. Freeing
  // the copy takes its own two children along and leaves 3.
  EXPECT_EQ(TEntity::entity_list.size(), 6u);

  copy->FreeEntity();
  EXPECT_EQ(TEntity::entity_list.size(), 3u);
}

}  // namespace

// Tests that build scenes: the entity list starts and ends empty.
#pragma once

#include <gtest/gtest.h>

#include "engine3d/entity.h"

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TEntity::entity_list.empty()); }
  void TearDown() override {
    while (!TEntity::entity_list.empty()) TEntity::entity_list.front()->FreeEntity();
  }
};

// Invisible grouping entity.
#pragma once

#include "engine3d/entity.h"

// Adds no state to TEntity; Update does nothing, as there is nothing to draw.
class TPivot : public TEntity {
 public:
  static std::shared_ptr<TPivot> CreatePivot(const TEntityPtr& parent = nullptr);
  TEntityPtr CopyEntity(const TEntityPtr& parent) override;
  int Update() override { return 0; }
};

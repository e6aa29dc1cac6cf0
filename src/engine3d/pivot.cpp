/*
 * Creates and copies pivots; a new one gets its parent and list entry before its matrix is
 * refreshed.
 */
#include "engine3d/pivot.h"

std::shared_ptr<TPivot> TPivot::CreatePivot(const TEntityPtr& parent) {
  auto p = std::make_shared<TPivot>();
  p->class_name = "PIVOT";
  p->AddParent(parent);
  p->EntityListAdd();
  p->RefreshMatrix();
  return p;
}

TEntityPtr TPivot::CopyEntity(const TEntityPtr& parent) {
  auto p = std::make_shared<TPivot>();
  p->CopyFrom(*this, parent);
  return p;
}

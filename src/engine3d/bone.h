// Skeleton bone of an animated mesh. Its matrix is set by the animation, never by
// the placement of its ancestors.
#pragma once

#include <memory>
#include <vector>

#include "engine3d/entity.h"
#include "engine3d/keys.h"

class TBone : public TEntity {
 public:
  // Rest pose as read from the model file.
  float n_px = 0, n_py = 0, n_pz = 0;
  float n_sx = 0, n_sy = 0, n_sz = 0;
  float n_rx = 0, n_ry = 0, n_rz = 0;
  float n_qw = 0, n_qx = 0, n_qy = 0, n_qz = 0;
  int no_verts = 0;                   // vertex influences
  std::vector<int> verts_id;          // influenced vertex of each entry
  std::vector<float> verts_w;         // its weight
  std::shared_ptr<const TKeys> keys;  // shared with every copy of the bone
  std::shared_ptr<TMatrix> inv_mat;   // inverse of the rest-pose world matrix
  // Key values of the current frame.
  float kx = 0, ky = 0, kz = 0;
  float kqw = 0, kqx = 0, kqy = 0, kqz = 0;

  // The copy gets its own arrays and inverse matrix; it reads the same keys as this bone
  // (nothing changes keys once their model has loaded).
  TEntityPtr CopyEntity(const TEntityPtr& parent) override;
  int Update() override { return 0; }
  bool IsBone() const override { return true; }
  // Freeing is the entity's own: a bone leaves the entity list with its mesh.
};

/*
 * Duplicates a bone under a new parent: CopyFrom does the part common to entities, copying the
 * bone's children first, and the bone's own pose, weights and keys follow.
 */
#include "engine3d/bone.h"

TEntityPtr TBone::CopyEntity(const TEntityPtr& parent) {
  auto b = std::make_shared<TBone>();
  b->CopyFrom(*this, parent);
  b->n_px = n_px;
  b->n_py = n_py;
  b->n_pz = n_pz;
  b->n_sx = n_sx;
  b->n_sy = n_sy;
  b->n_sz = n_sz;
  b->n_rx = n_rx;
  b->n_ry = n_ry;
  b->n_rz = n_rz;
  b->n_qw = n_qw;
  b->n_qx = n_qx;
  b->n_qy = n_qy;
  b->n_qz = n_qz;
  b->no_verts = no_verts;
  b->verts_id = verts_id;
  b->verts_w = verts_w;
  b->keys = keys;
  if (inv_mat) b->inv_mat = std::make_shared<TMatrix>(inv_mat->Copy());
  b->kx = kx;
  b->ky = ky;
  b->kz = kz;
  b->kqw = kqw;
  b->kqx = kqx;
  b->kqy = kqy;
  b->kqz = kqz;
  return b;
}

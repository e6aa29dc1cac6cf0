/*
 * Poses a mesh's bones from keyframes and moves its vertices to match. UpdateEntityAnimation
 * advances the clock and calls AnimateMesh for playback or AnimateMesh2 for a transition. Both
 * build bone matrices in list order, then skinPose writes weighted vertices from the rest surfaces
 * into the animated copies. Skinning is skipped when a stored record of its inputs still matches,
 * so code that alters weights or animated vertices must invalidate that record or bump a change
 * counter.
 */
#include "engine3d/animate.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/quaternion.h"
#include "engine3d/surface.h"

// Brings a time into first..last, keeping both ends reachable. For 10..20, 25 gives 15, 30 gives
// 20, 7 gives 17 and 0 gives 10. A time that is not finite becomes first, and an empty or reversed
// range returns the time unchanged. The length is taken in double so that the subtraction cannot
// overflow an int.
float WrapAnimTime(float time, int first, int last) {
  if (!std::isfinite(time)) return float(first);
  const double length = double(last) - first;
  if (length <= 0) return time;
  double t = time;
  if (t > last) {
    const double r = std::fmod(t - first, length);
    t = r == 0 ? last : first + r;
  } else if (t < first) {
    const double r = std::fmod(t - first, length);
    t = r == 0 ? first : first + r + length;
  }
  return float(t);
}

namespace {

// Per-pose scratch, kept between poses so posing allocates nothing once warm.
std::vector<int>& vertDone(const TMesh& mesh) {
  static thread_local std::vector<int> done;
  std::size_t n = 0;
  for (const auto& s : *mesh.surf_list) n = std::max(n, std::size_t(std::max(s->no_verts, 0)));
  // Clears the marks of the previous pose. The vector is shared within the thread, so the next
  // call wipes what an earlier caller holds.
  done.assign(n, 0);
  return done;
}

// The frames of first..last that the tracks hold.
struct Range {
  // Both ends are included; lo above hi means there are no frames.
  int lo, hi;
};

// A range of 0..100 over a 40-frame track becomes 0..39. The result can be empty, and then the
// searches below find nothing.
Range trackRange(const TKeys& k, int first, int last) {
  return {std::max(first, 0), std::min(last, k.Length() - 1)};
}

// The callers pass bit 1 for position keys and bit 4 for rotation keys. The frame must already lie
// within the track.
bool hasKey(const TKeys& k, int f, int bit) { return (k.flags[std::size_t(f)] & bit) != 0; }

// Highest key frame at or below f, else the highest of the range.
bool previousKey(const TKeys& k, Range r, int f, int bit, int& found) {
  // With keys at 5 and 20, frame 12 finds 5, while frame 2 finds nothing below it and wraps to 20.
  for (int i = std::min(f, r.hi); i >= r.lo; --i)
    if (hasKey(k, i, bit)) {
      found = i;
      return true;
    }
  for (int i = r.hi; i >= r.lo; --i)
    if (hasKey(k, i, bit)) {
      found = i;
      return true;
    }
  return false;
}

// Lowest key frame above f, else the lowest of the range.
bool nextKey(const TKeys& k, Range r, int f, int bit, int& found) {
  // Starting past r.hi skips this loop and goes straight to the wrap. Testing f against r.hi first
  // also keeps f + 1 from overflowing at the largest int.
  for (int i = f < r.lo ? r.lo : f < r.hi ? f + 1 : r.hi + 1; i <= r.hi; ++i)
    if (hasKey(k, i, bit)) {
      found = i;
      return true;
    }
  for (int i = r.lo; i <= r.hi; ++i)
    if (hasKey(k, i, bit)) {
      found = i;
      return true;
    }
  return false;
}

// Lowest key frame of first..last; only first when last is below it.
bool firstKey(const TKeys& k, int first, int last, int bit, int& found) {
  const Range r = trackRange(k, first, std::max(first, last));
  for (int i = r.lo; i <= r.hi; ++i)
    if (hasKey(k, i, bit)) {
      found = i;
      return true;
    }
  return false;
}

// Local matrix from the pose, then the parent bone's pose over it.
void buildBoneMatrix(TBone& bone, const TEntity& mesh, float x, float y, float z, float qw,
                     float qx, float qy, float qz) {
  QuatToMat(qw, qx, qy, qz, bone.mat);
  bone.mat.grid[3][0] = x;
  bone.mat.grid[3][1] = y;
  bone.mat.grid[3][2] = z;
  auto parent = bone.GetParent();
  // The parent's matrix must already hold this pose, so parents have to stand before their
  // children in bone_list. The mesh itself is left out as a parent, which keeps bone matrices
  // relative to the mesh.
  if (parent && parent.get() != &mesh && parent->IsBone()) {
    TMatrix m = parent->mat;
    m.Multiply(bone.mat);
    bone.mat = m;
  }
}

bool inRange(const TSurface& s, int id) { return id >= s.vmin && id <= s.vmax; }

// Needs an id of 0 or more: -1 would wrap around to 0 here and pass, so callers reject negative
// ids first.
bool holds(const TSurface& s, int id) { return std::size_t(id) * 3 + 3 <= s.vert_coords.size(); }

// Base plus w * S(p), p read from rest, written into anim (all in stored form).
inline void skinVertex(const TMatrix& S, const float* rest, float* anim, float w, bool add) {
  // Stored vertices have z negated compared with the matrices, so it is flipped on reading and
  // flipped back on writing.
  const float x = rest[0], y = rest[1], z = -rest[2];
  // Three named sums rather than a small array: the array's round trip through memory
  // stalled every vertex.
  const float q0 = x * S.grid[0][0] + y * S.grid[1][0] + z * S.grid[2][0] + S.grid[3][0];
  const float q1 = x * S.grid[0][1] + y * S.grid[1][1] + z * S.grid[2][1] + S.grid[3][1];
  const float q2 = x * S.grid[0][2] + y * S.grid[1][2] + z * S.grid[2][2] + S.grid[3][2];
  // The first influence overwrites the previous pose and later ones add to it. Weights 0.75 and
  // 0.25 thus leave three quarters of one bone's result plus a quarter of the other's.
  if (add) {
    anim[0] += w * q0;
    anim[1] += w * q1;
    anim[2] = -(-anim[2] + w * q2);
  } else {
    anim[0] = w * q0;
    anim[1] = w * q1;
    anim[2] = -(w * q2);
  }
}

// Applies one bone's share. vert_done must be zeroed before the first bone of a pose and then
// shared by the rest, because it decides whether a vertex is overwritten or added to.
void deform(TMesh& mesh, const TBone& bone, const TMatrix& S, std::vector<int>& vert_done) {
  const auto& rest = *mesh.surf_list;
  auto& anim = mesh.anim_surf_list;
  const std::size_t surfaces = std::min(rest.size(), anim.size());
  if (surfaces == 0) return;
  // The shortest of the three counts wins, so a count larger than the arrays reads nothing past
  // their ends.
  const int entries =
      std::min({bone.no_verts, int(bone.verts_id.size()), int(bone.verts_w.size())});
  for (int i = 0; i < entries; ++i) {
    const int id = bone.verts_id[std::size_t(i)];
    const float w = bone.verts_w[std::size_t(i)];
    // A skipped influence leaves the vertex unmarked, so the next bone that does move it still
    // starts afresh.
    if (w == 0 || id < 0 || std::size_t(id) >= vert_done.size()) continue;
    int& done = vert_done[std::size_t(id)];
    if (surfaces == 1) {
      TSurface& r = *rest[0];
      TSurface& a = *anim[0];
      if (!holds(r, id) || !holds(a, id)) continue;
      skinVertex(S, &r.vert_coords[std::size_t(id) * 3], &a.vert_coords[std::size_t(id) * 3], w,
                 done != 0);
      done = 1;
      continue;
    }
    // Several surfaces may use the vertex: skin it from the first and write every
    // copy that uses it, so none keeps a stale position.
    std::size_t src = surfaces;
    for (std::size_t s = 0; s < surfaces && src == surfaces; ++s)
      if (inRange(*rest[s], id) && holds(*rest[s], id) && holds(*anim[s], id)) src = s;
    if (src == surfaces) continue;
    float* first = &anim[src]->vert_coords[std::size_t(id) * 3];
    skinVertex(S, &rest[src]->vert_coords[std::size_t(id) * 3], first, w, done != 0);
    for (std::size_t s = src + 1; s < surfaces; ++s)
      if (inRange(*rest[s], id) && holds(*anim[s], id))
        std::copy(first, first + 3, &anim[s]->vert_coords[std::size_t(id) * 3]);
    done = 1;
  }
}

// inv_mat must exist; both callers test for it first.
TMatrix skinTransform(const TBone& bone) {
  TMatrix S = bone.mat;
  S.Multiply(*bone.inv_mat);
  return S;
}

// Compares bits rather than values, so a NaN matches itself and does not force skinning each time,
// while 0 and -0 count as different.
bool sameMatrix(const TMatrix& a, const TMatrix& b) {
  return std::equal(a.data(), a.data() + 16, b.data(),
                    [](float x, float y) { return std::bit_cast<std::uint32_t>(x) ==
                                                  std::bit_cast<std::uint32_t>(y); });
}

// Skins the pose the bones now hold into the animated copies, unless they already hold
// it: same bones with the same transforms, same surfaces unchanged since, same copies.
void skinPose(TMesh& mesh) {
  static thread_local TMesh::SkinnedFrom now;
  now.valid = true;
  now.influences = mesh.influence_changes;
  now.parts.clear();
  now.transforms.clear();
  now.sizes.clear();
  for (const auto& bp : mesh.bone_list) {
    if (!bp) continue;
    now.parts.push_back(bp.get());
    // A bone without inv_mat still gets a placeholder, which keeps transforms in step with the
    // non-null bones.
    now.transforms.push_back(bp->inv_mat ? skinTransform(*bp) : TMatrix{});
    now.sizes.push_back(bp->inv_mat ? 1 : 0);
  }
  for (const auto& s : *mesh.surf_list) {
    now.parts.push_back(s.get());
    now.sizes.push_back(s ? s->changes : 0);
  }
  for (const auto& a : mesh.anim_surf_list) {
    now.parts.push_back(a.get());
    // Size and change counter are both recorded, so a resized or edited copy is skinned again.
    now.sizes.push_back(a ? a->vert_coords.size() : 0);
    now.sizes.push_back(a ? a->changes : 0);
  }
  TMesh::SkinnedFrom& last = mesh.skinned_from;
  if (last.valid && last.influences == now.influences && last.parts == now.parts &&
      last.sizes == now.sizes &&
      std::equal(last.transforms.begin(), last.transforms.end(), now.transforms.begin(),
                 now.transforms.end(), sameMatrix))
    return;
  std::vector<int>& done = vertDone(mesh);
  std::size_t b = 0;
  for (const auto& bp : mesh.bone_list) {
    if (!bp) continue;
    if (bp->inv_mat) deform(mesh, *bp, now.transforms[b], done);
    // Advances for bones without inv_mat too, matching how transforms was filled.
    ++b;
  }
  ++mesh.skinnings;
  // Keeps the new record and hands the old one's buffers to the next call for reuse.
  std::swap(last, now);
}

}  // namespace

// Skins a single bone outside skinPose. The record is invalidated since the copies no longer match
// it, and the next pose therefore skins in full. The caller supplies vert_done, zeroed before the
// first bone.
void VertexDeform(TMesh& mesh, TBone& bone, std::vector<int>& vert_done) {
  if (!bone.inv_mat) return;
  mesh.skinned_from.valid = false;
  deform(mesh, bone, skinTransform(bone), vert_done);
}

// Rigid variant for a mesh with one surface: weights are ignored and each listed vertex is
// overwritten at full strength. If two bones list a vertex, the later call decides its place.
void VertexDeform1(TMesh& mesh, TBone& bone) {
  if (!bone.inv_mat || mesh.surf_list->size() != 1 || mesh.anim_surf_list.empty()) return;
  mesh.skinned_from.valid = false;
  TSurface& r = *(*mesh.surf_list)[0];
  TSurface& a = *mesh.anim_surf_list[0];
  TMatrix S = bone.mat;
  S.Multiply(*bone.inv_mat);
  const int entries = std::min(bone.no_verts, int(bone.verts_id.size()));
  for (int i = 0; i < entries; ++i) {
    const int id = bone.verts_id[std::size_t(i)];
    if (id < 0 || !holds(r, id) || !holds(a, id)) continue;
    skinVertex(S, &r.vert_coords[std::size_t(id) * 3], &a.vert_coords[std::size_t(id) * 3], 1,
               false);
  }
}

// Poses the mesh at a time clamped to first..last. Position and rotation are looked up separately,
// as their keys may lie on different frames.
void AnimateMesh(TEntity& entity, float time, int first, int last) {
  auto* mesh = dynamic_cast<TMesh*>(&entity);
  if (!mesh || mesh->anim == 0) return;
  mesh->anim_render = 1;
  // Must precede the clamping, since comparisons with NaN are false and would let it through.
  if (!std::isfinite(time)) time = float(first);
  if (time > float(last)) time = float(last);
  if (time < float(first)) time = float(first);
  // Whole frame; float(last) may round past the int range, so the ends are taken as is.
  const int f = time <= float(first) ? first : time >= float(last) ? last : int(time);
  for (const auto& bp : mesh->bone_list) {
    TBone* bone = bp.get();
    if (!bone) continue;
    // The bone's own pose stands in for any channel without keys. Its z is flipped here, whereas
    // key positions are used as stored.
    float x = bone->n_px, y = bone->n_py, z = -bone->n_pz;
    float qw = bone->n_qw, qx = bone->n_qx, qy = bone->n_qy, qz = bone->n_qz;
    if (const TKeys* k = bone->keys.get()) {
      const Range r = trackRange(*k, first, last);
      int kp, kn;
      if (previousKey(*k, r, f, 1, kp) && nextKey(*k, r, f, 1, kn)) {
        const std::size_t p = std::size_t(kp), n = std::size_t(kn);
        // Keys at 10 and 20 with time 14 give dp 4 and span 10, so the bone is 0.4 of the way.
        // When both searches find the same key the span is 0, and that key is used as it is.
        const float dp = time - float(kp), span = dp + (float(kn) - time);
        x = k->px[p];
        y = k->py[p];
        z = k->pz[p];
        if (span != 0) {
          x += dp * ((k->px[n] - x) / span);
          y += dp * ((k->py[n] - y) / span);
          z += dp * ((k->pz[n] - z) / span);
        }
      }
      if (previousKey(*k, r, f, 4, kp) && nextKey(*k, r, f, 4, kn)) {
        const std::size_t p = std::size_t(kp), n = std::size_t(kn);
        const float dp = time - float(kp), span = dp + (float(kn) - time);
        qw = k->qw[p];
        qx = k->qx[p];
        qy = k->qy[p];
        qz = k->qz[p];
        if (span != 0)
          Slerp(k->qx[p], k->qy[p], k->qz[p], k->qw[p], k->qx[n], k->qy[n], k->qz[n], k->qw[n], qx,
                qy, qz, qw, dp * (1 / span));
      }
    }
    // Keeps the pose before the parent is applied. AnimateMesh2 starts its blend from these values
    // and never writes them, so they stay fixed throughout a transition.
    bone->kx = x;
    bone->ky = y;
    bone->kz = z;
    bone->kqw = qw;
    bone->kqx = qx;
    bone->kqy = qy;
    bone->kqz = qz;
    buildBoneMatrix(*bone, *mesh, x, y, z, qw, qx, qy, qz);
  }
  skinPose(*mesh);
}

// Blends from the pose AnimateMesh last saved, at t 0, to the first keys of the new range, at t 1.
// A channel without a key there takes the bone's own pose at once, without blending.
void AnimateMesh2(TEntity& entity, float t, int first, int last) {
  auto* mesh = dynamic_cast<TMesh*>(&entity);
  if (!mesh || mesh->anim == 0) return;
  mesh->anim_render = 1;
  for (const auto& bp : mesh->bone_list) {
    TBone* bone = bp.get();
    if (!bone) continue;
    float x = bone->n_px, y = bone->n_py, z = -bone->n_pz;
    float qw = bone->n_qw, qx = bone->n_qx, qy = bone->n_qy, qz = bone->n_qz;
    if (const TKeys* k = bone->keys.get()) {
      int fp, fr;
      if (firstKey(*k, first, last, 1, fp)) {
        const std::size_t e = std::size_t(fp);
        // From 2 toward a key at 6, t 0.25 gives 3.
        x = bone->kx + t * (k->px[e] - bone->kx);
        y = bone->ky + t * (k->py[e] - bone->ky);
        z = bone->kz + t * (k->pz[e] - bone->kz);
      }
      if (firstKey(*k, first, last, 4, fr)) {
        const std::size_t e = std::size_t(fr);
        Slerp(bone->kqx, bone->kqy, bone->kqz, bone->kqw, k->qx[e], k->qy[e], k->qz[e], k->qw[e],
              qx, qy, qz, qw, t);
      }
    }
    buildBoneMatrix(*bone, *mesh, x, y, z, qw, qx, qy, qz);
  }
  skinPose(*mesh);
}

// Picks up to four influences per vertex, scales them to a sum of 1 and writes them back to the
// bones.
void UpdateWeights(TMesh& mesh) {
  auto surf = mesh.GetSurface(1);
  if (!surf) return;
  // The weights are not part of skinPose's record, so this counter is what makes the next pose
  // skin again.
  ++mesh.influence_changes;
  const int n = std::max(surf->no_verts, 0);
  constexpr int kSlots = 4;
  struct Slot {
    float w = 0;
    int bone = -1;  // index into bones
  };
  std::vector<TBone*> bones;
  for (const auto& b : mesh.bone_list)
    if (b) bones.push_back(b.get());
  std::vector<Slot> slots(std::size_t(n) * kSlots);

  // The four strongest influences of each vertex, first come first kept among equals.
  for (std::size_t b = 0; b < bones.size(); ++b) {
    const TBone& bone = *bones[b];
    const int entries =
        std::min({bone.no_verts, int(bone.verts_id.size()), int(bone.verts_w.size())});
    for (int j = 0; j < entries; ++j) {
      const int v = bone.verts_id[std::size_t(j)];
      const float w = bone.verts_w[std::size_t(j)];
      // Written as a negation so that a NaN weight is dropped together with zero and negative
      // ones.
      if (!(w > 0) || v < 0 || v >= n) continue;
      Slot* s = &slots[std::size_t(v) * kSlots];
      int take = -1;
      for (int k = 0; k < kSlots && take < 0; ++k)
        if (s[k].w == 0) take = k;
      if (take < 0) {
        // With slots 0.4, 0.3, 0.2 and 0.1, a new 0.15 replaces the 0.1. An equal weight replaces
        // nothing.
        float smallest = w;
        for (int k = 0; k < kSlots; ++k)
          if (s[k].w < smallest) smallest = s[k].w, take = k;
      }
      if (take >= 0) s[take] = {w, int(b)};
    }
  }

  for (int v = 0; v < n; ++v) {
    Slot* s = &slots[std::size_t(v) * kSlots];
    const float sum = s[0].w + s[1].w + s[2].w + s[3].w;
    if (sum == 0) continue;
    // Sums within one percent of 1 are left alone. Weights 0.6, 0.3 and 0.3 add up to 1.2 and
    // become 0.5, 0.25 and 0.25.
    if (!(sum >= 0.99f && sum <= 1.01f))
      for (int k = 0; k < kSlots; ++k) s[k].w = s[k].w * (1 / sum);
    // Each kept bone's first entry for the vertex takes its weight (summed when the
    // bone held two slots).
    for (int k = 0; k < kSlots; ++k) {
      if (s[k].bone < 0) continue;
      bool earlier = false;
      // A bone holding two slots was already written, with both weights summed, at the earlier
      // one.
      for (int e = 0; e < k; ++e) earlier = earlier || s[e].bone == s[k].bone;
      if (earlier) continue;
      float w = 0;
      for (int e = k; e < kSlots; ++e)
        if (s[e].bone == s[k].bone) w += s[e].w;
      TBone& bone = *bones[std::size_t(s[k].bone)];
      const int entries = std::min(bone.no_verts, int(bone.verts_id.size()));
      for (int j = 0; j < entries; ++j)
        if (bone.verts_id[std::size_t(j)] == v) {
          bone.verts_w[std::size_t(j)] = w;
          break;
        }
    }
  }
}

// Advances an entity by one update: a running transition comes first, otherwise the current time
// is posed and then moved on according to anim_mode.
void UpdateEntityAnimation(TEntity& e, float speed) {
  if (e.anim == 0 || e.anim_update != 1) return;
  const int first = e.SeqFirst(e.anim_seq), last = e.SeqLast(e.anim_seq);
  bool last_step = false;
  if (e.anim_trans > 0) {
    --e.anim_trans;
    last_step = e.anim_trans == 1;
  }
  if (e.anim_trans > 0) {
    // During a transition anim_time is the blend factor, not a frame. Starting from 0 with
    // anim_trans 4, the updates give 1/3, 2/3 and 1.
    e.anim_time += (1 - e.anim_time) / float(e.anim_trans);
    AnimateMesh2(e, e.anim_time, first, last);
    // The blend is complete, so anim_time becomes a frame again and playback begins at first.
    if (last_step) e.anim_time = float(first);
    return;
  }
  AnimateMesh(e, e.anim_time, first, last);
  const float s = e.anim_speed * speed;
  switch (e.anim_mode) {
    case 0:
      // The pose was set just above, so it simply stays and later calls return early.
      e.anim_update = 0;
      break;
    case 1:
      e.anim_time += s;
      // Carries the overshoot into the next round: in 0..10, 10.5 becomes 0.5.
      if (e.anim_time > float(last)) e.anim_time = float(first) + (e.anim_time - float(last));
      break;
    case 2:
      // Plays back and forth. In 0..10 at step 1, 9.5 would pass the end, so the step is undone,
      // the direction flips, and the next block moves it to 8.5 in the same call.
      if (e.anim_dir == 1) {
        e.anim_time += s;
        if (e.anim_time > float(last)) {
          e.anim_time -= s;
          e.anim_dir = -1;
        }
      }
      if (e.anim_dir == -1) {
        e.anim_time -= s;
        if (e.anim_time < float(first)) {
          // At the lower end the step is undone as well, but the forward move waits for the next
          // update.
          e.anim_time += s;
          e.anim_dir = 1;
        }
      }
      break;
    case 3:
      e.anim_time += s;
      if (e.anim_time > float(last)) {
        e.anim_time = float(last);
        // Plays once: the next update poses the last frame in mode 0 and then stops updating.
        e.anim_mode = 0;
      }
      break;
    default:
      break;
  }
}

#include "engine3d/animate.h"

#include <algorithm>
#include <cmath>

#include "engine3d/mesh.h"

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

void AnimateMesh(TEntity& entity, float time, int first, int last) {
  auto* mesh = dynamic_cast<TMesh*>(&entity);
  if (!mesh || mesh->anim == 0) return;
  mesh->anim_render = 1;
  // TODO: sample the bones' keys at the clamped frame and deform anim_surf_list.
  const float t = std::clamp(time, float(first), float(std::max(first, last)));
  (void)t;
}

// Posing a mesh at an animation time.
#pragma once

class TEntity;

// Brings a time into first..last by whole sequence lengths, as stepping back and
// forth by the length would: a time above last lands in (first, last], one below
// first in [first, last). No wrapping when last <= first. A non-finite time gives
// first.
float WrapAnimTime(float time, int first, int last);

// Poses an animated mesh at time (clamped to first..last). Does nothing to an entity
// that is not a mesh or has no animation.
void AnimateMesh(TEntity& entity, float time, int first, int last);

// Posing meshes: keyframe sampling of bones, blended transitions, vertex skinning
// and weight normalisation.
//
// Bone matrices live in the space of the mesh that owns the bones: a bone whose
// parent is a bone follows its parent's pose; any other parent (the mesh itself, the
// loader's parent entity) adds nothing. The loader builds the bind matrices the same
// way, so a mesh placed anywhere poses like one at the origin.
#pragma once

#include <vector>

class TEntity;
class TMesh;
class TBone;

// Brings a time into first..last by whole sequence lengths, as stepping back and
// forth by the length would: a time above last lands in (first, last], one below
// first in [first, last). No wrapping when last <= first. A non-finite time gives
// first.
float WrapAnimTime(float time, int first, int last);

// Poses an animated mesh at time (clamped to first..last): each bone's keys are
// sampled (positions linearly, rotations by Slerp; past the range's last key the
// motion carries on away from the other key), its matrix rebuilt and its vertices
// skinned into the mesh's animated copies. Does nothing to an entity that is not a
// mesh or has no animation. Frames beyond a bone's tracks count as frames without keys.
void AnimateMesh(TEntity& entity, float time, int first, int last);

// Blends every bone from its last sampled pose toward the first position and rotation
// keys of first..last by t (0 keeps the sampled pose, 1 reaches the keys), then skins.
void AnimateMesh2(TEntity& entity, float t, int first, int last);

// Adds the bone's weighted transform of its vertices' rest positions into the mesh's
// animated copies. vert_done holds one entry per vertex, 0 at the start of a pose: the
// first bone to reach a vertex replaces its position, later bones add to it. A vertex
// is written into every animated copy whose surface's triangles use it. Entries that
// name no vertex, or have weight 0, are passed over.
void VertexDeform(TMesh& mesh, TBone& bone, std::vector<int>& vert_done);
// Moves the bone's vertices rigidly with it in a one-surface mesh, weights ignored.
void VertexDeform1(TMesh& mesh, TBone& bone);

// Keeps the four strongest influences of every vertex and scales their weights to add
// up to 1 where they miss it by more than 1%.
void UpdateWeights(TMesh& mesh);

// One step of the automatic animation of an entity (the world update): transition
// blending, posing and the advance of anim_time by anim_speed * speed in anim_mode.
// Does nothing unless the entity is animated and anim_update is 1.
void UpdateEntityAnimation(TEntity& entity, float speed);

// Mesh drawing.
#include "engine3d/mesh.h"

// TODO: draw surf_list with the entity and surface brushes combined (CombineBrushes),
// from anim_surf_list's positions once anim_render is set.
int TMesh::Update() { return 0; }

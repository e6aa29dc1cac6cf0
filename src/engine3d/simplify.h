// A lighter triangle list over the same vertices, for meshes drawn small.
//
// Edges collapse one end onto the other (no vertex moves or is made), cheapest first by
// the quadric distance to the surface they take away, while that distance stays within
// the tolerance. Vertices that share their position with another vertex (texture seams)
// or lie on an open edge never move, so seams and borders keep their shape; a collapse
// that would fold a triangle over or pinch the surface is refused.
#pragma once

#include <cstdint>
#include <vector>

// positions: x, y, z per vertex; tris: three indices per triangle. The result keeps the
// winding and order of the triangles that remain.
std::vector<std::uint16_t> SimplifyTriangles(const float* positions, int no_verts,
                                             const std::uint16_t* tris, int no_tris,
                                             float tolerance);

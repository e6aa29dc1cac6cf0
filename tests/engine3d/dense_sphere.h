// A finely divided sphere with shared vertices (one per pole, one per ring point), the
// kind of closed smooth surface that loses triangles when drawn small.
#pragma once

#include <cmath>

#include "engine3d/surface.h"

inline void denseSphere(TSurface& s, float radius, int rings, int sectors) {
  const float pi = 3.14159265f;
  const int top = s.AddVertex(0, radius, 0);
  s.VertexNormal(top, 0, 1, 0);
  for (int r = 1; r < rings; ++r) {
    const float lat = pi * float(r) / float(rings);
    for (int k = 0; k < sectors; ++k) {
      const float lon = 2 * pi * float(k) / float(sectors);
      const float x = std::sin(lat) * std::cos(lon), y = std::cos(lat), z = std::sin(lat) * std::sin(lon);
      const int v = s.AddVertex(radius * x, radius * y, radius * z);
      s.VertexNormal(v, x, y, z);
    }
  }
  const int bottom = s.AddVertex(0, -radius, 0);
  s.VertexNormal(bottom, 0, -1, 0);
  auto at = [&](int r, int k) { return 1 + (r - 1) * sectors + (k % sectors); };
  // Clockwise seen from outside, as the engine's front faces are.
  for (int k = 0; k < sectors; ++k) {
    s.AddTriangle(top, at(1, k), at(1, k + 1));
    s.AddTriangle(bottom, at(rings - 1, k + 1), at(rings - 1, k));
    for (int r = 1; r + 1 < rings; ++r) {
      s.AddTriangle(at(r, k), at(r + 1, k), at(r + 1, k + 1));
      s.AddTriangle(at(r, k), at(r + 1, k + 1), at(r, k + 1));
    }
  }
}

// One drawable piece of a mesh: vertex arrays and a triangle list sharing a brush.
//
// The arrays are laid out as OpenGL's vertex arrays take them. Positions and
// normals are stored with z negated and every triangle's indices in reverse order;
// the accessors speak the caller's form. Arrays may be longer than the counts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine3d/brush.h"

class TSurface {
 public:
  // Indices are 16 bits wide: a surface never holds more vertices than this.
  static constexpr int kMaxVertices = 65536;

  int no_verts = 0;
  int no_tris = 0;
  std::vector<std::uint16_t> tris;      // three per triangle, reversed
  std::vector<float> vert_coords;       // x, y, -z
  std::vector<float> vert_tex_coords0;  // u, v
  std::vector<float> vert_tex_coords1;  // u, v
  std::vector<float> vert_norm;         // nx, ny, -nz
  std::vector<float> vert_col;          // r, g, b, a on 0..1
  std::shared_ptr<TBrush> brush;        // shared; may be null
  int vert_array_size = 1;
  int tri_array_size = 1;
  int vmin = 1000000;
  int vmax = 0;
  // Bumped by every change of positions or triangles, so lighter lists of older geometry
  // are built again.
  unsigned changes = 0;

  // Independent copy; the brush is copied too (textures stay shared).
  std::shared_ptr<TSurface> Copy() const;
  void PaintSurface(std::shared_ptr<TBrush> b) { brush = std::move(b); }
  void ClearSurface(int clear_verts, int clear_tris);
  // Index of the new vertex, or -1 when the surface is full.
  int AddVertex(float x, float y, float z, float u = 0, float v = 0, float w = 0);
  // New triangle count. Indices are stored in 16 bits. Inline: models add thousands.
  int AddTriangle(int v0, int v1, int v2) {
    ++no_tris;
    ++changes;
    ReserveTriangles(no_tris);
    const size_t t = size_t(no_tris) - 1;
    tris[t * 3] = std::uint16_t(v2);
    tris[t * 3 + 1] = std::uint16_t(v1);
    tris[t * 3 + 2] = std::uint16_t(v0);
    return no_tris;
  }
  int CountVertices() const { return no_verts; }
  int CountTriangles() const { return no_tris; }

  // Setters and getters ignore an index outside the arrays (getters return 0).
  void VertexCoords(int vid, float x, float y, float z);
  // red, green, blue on 0..255, alpha on 0..1.
  void VertexColor(int vid, float red, float green, float blue, float alpha = 1);
  void VertexNormal(int vid, float nx, float ny, float nz);
  void VertexTexCoords(int vid, float u, float v, float w = 0, int set = 0);
  float VertexX(int vid) const;
  float VertexY(int vid) const;
  float VertexZ(int vid) const;
  float VertexRed(int vid) const;
  float VertexGreen(int vid) const;
  float VertexBlue(int vid) const;
  float VertexAlpha(int vid) const;
  float VertexNX(int vid) const;
  float VertexNY(int vid) const;
  float VertexNZ(int vid) const;
  float VertexU(int vid, int set = 0) const;
  float VertexV(int vid, int set = 0) const;
  float VertexW(int, int = 0) const { return 0; }
  // Vertex at corner 0..2, in the order given to AddTriangle.
  int TriangleVertex(int tri, int corner) const;
  // Unnormalised (P1 - P0) x (P2 - P1) in the caller's form.
  float TriangleNX(int tri) const;
  float TriangleNY(int tri) const;
  float TriangleNZ(int tri) const;

  // A lighter triangle list of the rest positions, within `tolerance` of the surface
  // (simplify.h); built on first use for each tolerance and kept.
  const std::vector<std::uint16_t>& LighterTriangles(float tolerance);
  // Distance of the farthest vertex from the origin.
  float Radius();

  // Grows every vertex array to hold at least n vertices (doubling).
  void ReserveVertices(int n);
  // Grows the triangle list to hold at least n triangles (doubling).
  void ReserveTriangles(int n) {
    if (n >= tri_array_size)
      while (tri_array_size <= n) tri_array_size *= 2;
    if (tris.size() < size_t(tri_array_size) * 3) tris.resize(size_t(tri_array_size) * 3);
  }

 private:
  struct Lighter {
    float tolerance;
    unsigned changes;
    std::vector<std::uint16_t> tris;
  };
  std::vector<Lighter> lighter_;
  unsigned radius_changes_ = ~0u;
  float radius_ = 0;

  float Stored(const std::vector<float>& a, int vid, int stride, int k) const;
};

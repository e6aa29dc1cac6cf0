/*
 * Fills and reads the flat vertex and triangle arrays, flipping z and the corner order on the way
 * in and again in the getters. Counts and array sizes are separate: adding raises a count and
 * reserves room, while the index checks go by array size. Changes to positions or triangles raise
 * a counter, and the lighter lists and the radius, worked out on demand, are reused only while it
 * still has the value they were made at. Code that writes those arrays directly has to raise it as
 * well.
 */
#include "engine3d/surface.h"

#include <algorithm>
#include <cmath>

#include "engine3d/simplify.h"

// The member-wise copy duplicates the arrays, the counter and the lighter lists built so far,
// which therefore stay valid in the copy. The brush is a shared pointer, so it needs a copy of its
// own.
std::shared_ptr<TSurface> TSurface::Copy() const {
  auto s = std::make_shared<TSurface>(*this);
  if (brush) s->brush = brush->Copy();
  return s;
}

void TSurface::ClearSurface(int clear_verts, int clear_tris) {
  ++changes;
  if (clear_verts) {
    no_verts = 0;
    vert_coords.clear();
    vert_tex_coords0.clear();
    vert_tex_coords1.clear();
    vert_norm.clear();
    vert_col.clear();
    // Goes back to 1 together with the emptied arrays, so the next AddVertex sizes them from the
    // start.
    vert_array_size = 1;
  }
  if (clear_tris) {
    no_tris = 0;
    tris.clear();
    tri_array_size = 1;
  }
}

void TSurface::ReserveVertices(int n) {
  // The size ends up strictly above n: with a size of 4, n = 3 changes nothing and n = 4 doubles
  // it to 8.
  if (n >= vert_array_size)
    while (vert_array_size <= n) vert_array_size *= 2;
  const size_t cap = size_t(vert_array_size);
  if (vert_coords.size() < cap * 3) vert_coords.resize(cap * 3);
  if (vert_norm.size() < cap * 3) vert_norm.resize(cap * 3);
  if (vert_tex_coords0.size() < cap * 2) vert_tex_coords0.resize(cap * 2);
  if (vert_tex_coords1.size() < cap * 2) vert_tex_coords1.resize(cap * 2);
  if (vert_col.size() < cap * 4) vert_col.resize(cap * 4);
}

int TSurface::AddVertex(float x, float y, float z, float u, float v, float /*w*/) {
  if (no_verts >= kMaxVertices) return -1;
  ++no_verts;
  ++changes;
  ReserveVertices(no_verts);
  const size_t i = size_t(no_verts) - 1;
  vert_coords[i * 3] = x;
  vert_coords[i * 3 + 1] = y;
  vert_coords[i * 3 + 2] = -z;
  vert_tex_coords0[i * 2] = u;
  vert_tex_coords0[i * 2 + 1] = v;
  for (int k = 0; k < 4; ++k) vert_col[i * 4 + k] = 1.0f;
  return int(i);
}

namespace {

// Tests against the array, not the vertex count, so reserved vertices pass. With room for 8
// vertices of stride 3 (24 floats), vid 7 passes because 21 + 3 = 24, and vid 8 fails.
bool inside(const std::vector<float>& a, int vid, int stride) {
  return vid >= 0 && size_t(vid) * stride + stride <= a.size();
}

}  // namespace

float TSurface::Stored(const std::vector<float>& a, int vid, int stride, int k) const {
  return inside(a, vid, stride) ? a[size_t(vid) * stride + k] : 0.0f;
}

void TSurface::VertexCoords(int vid, float x, float y, float z) {
  ++changes;
  if (!inside(vert_coords, vid, 3)) return;
  float* p = &vert_coords[size_t(vid) * 3];
  p[0] = x;
  p[1] = y;
  p[2] = -z;
}

void TSurface::VertexColor(int vid, float red, float green, float blue, float alpha) {
  // Colours, normals and texture coordinates leave the change counter alone, since the lighter
  // lists and the radius depend on positions and triangles only.
  if (!inside(vert_col, vid, 4)) return;
  float* p = &vert_col[size_t(vid) * 4];
  p[0] = red / 255.0f;
  p[1] = green / 255.0f;
  p[2] = blue / 255.0f;
  p[3] = alpha;
}

void TSurface::VertexNormal(int vid, float nx, float ny, float nz) {
  if (!inside(vert_norm, vid, 3)) return;
  float* p = &vert_norm[size_t(vid) * 3];
  p[0] = nx;
  p[1] = ny;
  p[2] = -nz;
}

void TSurface::VertexTexCoords(int vid, float u, float v, float /*w*/, int set) {
  std::vector<float>* a = set == 0 ? &vert_tex_coords0 : set == 1 ? &vert_tex_coords1 : nullptr;
  if (!a || !inside(*a, vid, 2)) return;
  (*a)[size_t(vid) * 2] = u;
  (*a)[size_t(vid) * 2 + 1] = v;
}

float TSurface::VertexX(int vid) const { return Stored(vert_coords, vid, 3, 0); }
float TSurface::VertexY(int vid) const { return Stored(vert_coords, vid, 3, 1); }
float TSurface::VertexZ(int vid) const { return -Stored(vert_coords, vid, 3, 2); }
float TSurface::VertexRed(int vid) const { return Stored(vert_col, vid, 4, 0) * 255.0f; }
float TSurface::VertexGreen(int vid) const { return Stored(vert_col, vid, 4, 1) * 255.0f; }
float TSurface::VertexBlue(int vid) const { return Stored(vert_col, vid, 4, 2) * 255.0f; }
float TSurface::VertexAlpha(int vid) const { return Stored(vert_col, vid, 4, 3); }
float TSurface::VertexNX(int vid) const { return Stored(vert_norm, vid, 3, 0); }
float TSurface::VertexNY(int vid) const { return Stored(vert_norm, vid, 3, 1); }
float TSurface::VertexNZ(int vid) const { return -Stored(vert_norm, vid, 3, 2); }

float TSurface::VertexU(int vid, int set) const {
  if (set == 0) return Stored(vert_tex_coords0, vid, 2, 0);
  if (set == 1) return Stored(vert_tex_coords1, vid, 2, 0);
  return 0;
}

float TSurface::VertexV(int vid, int set) const {
  if (set == 0) return Stored(vert_tex_coords0, vid, 2, 1);
  if (set == 1) return Stored(vert_tex_coords1, vid, 2, 1);
  return 0;
}

int TSurface::TriangleVertex(int tri, int corner) const {
  if (tri < 0 || corner < 0 || corner > 2 || size_t(tri) * 3 + 3 > tris.size()) return 0;
  // Undoes the reversal of AddTriangle: corner 0 is in the third slot and corner 2 in the first.
  return tris[size_t(tri) * 3 + 2 - corner];
}

namespace {

struct Edges {
  double ax, ay, az, bx, by, bz;
};

// Edge vectors P1 - P0 and P2 - P1, subtracted in double to lose less precision. A triangle
// outside the list reads vertex 0 at each corner, so its edges and normal come out as zero.
Edges edges(const TSurface& s, int tri) {
  const int v0 = s.TriangleVertex(tri, 0), v1 = s.TriangleVertex(tri, 1),
            v2 = s.TriangleVertex(tri, 2);
  return {double(s.VertexX(v1)) - s.VertexX(v0), double(s.VertexY(v1)) - s.VertexY(v0),
          double(s.VertexZ(v1)) - s.VertexZ(v0), double(s.VertexX(v2)) - s.VertexX(v1),
          double(s.VertexY(v2)) - s.VertexY(v1), double(s.VertexZ(v2)) - s.VertexZ(v1)};
}

}  // namespace

float TSurface::TriangleNX(int tri) const {
  const Edges e = edges(*this, tri);
  return float(e.ay * e.bz - e.az * e.by);
}

float TSurface::TriangleNY(int tri) const {
  const Edges e = edges(*this, tri);
  return float(e.az * e.bx - e.ax * e.bz);
}

// The length is twice the triangle's area. For (-1,-1,0), (-1,1,0), (1,1,0) the edges are (0,2,0)
// and (2,0,0), which gives 0 * 0 - 2 * 2 = -4 here.
float TSurface::TriangleNZ(int tri) const {
  const Edges e = edges(*this, tri);
  return float(e.ax * e.by - e.ay * e.bx);
}

// The list is in the stored, reversed corner order, ready for drawing with the same vertex arrays.
// The reference points into lighter_, so use it before the next call, which may drop or move
// entries.
const std::vector<std::uint16_t>& TSurface::LighterTriangles(float tolerance) {
  for (const Lighter& l : lighter_)
    if (l.tolerance == tolerance && l.changes == changes) return l.tris;
  std::erase_if(lighter_, [&](const Lighter& l) { return l.changes != changes; });
  // A few sizes at most live at once (ponies of a few ages); the oldest goes first.
  if (lighter_.size() >= 8) lighter_.erase(lighter_.begin());
  // The arrays may be longer than the counts, and the spare entries must not reach the simplifier
  // as geometry.
  const int verts = std::min(no_verts, int(vert_coords.size() / 3));
  const int count = std::min(no_tris, int(tris.size() / 3));
  lighter_.push_back(
      {tolerance, changes, SimplifyTriangles(vert_coords.data(), verts, tris.data(), count, tolerance)});
  return lighter_.back().tris;
}

float TSurface::Radius() {
  // The remembered counter starts at the largest unsigned value, which differs from a new
  // surface's 0, so the first call computes. Squares are compared and one root is taken at the
  // end; without vertices the radius is 0.
  if (radius_changes_ != changes) {
    float r2 = 0;
    const std::size_t n = std::min(std::size_t(std::max(no_verts, 0)) * 3, vert_coords.size());
    for (std::size_t i = 0; i + 2 < n; i += 3)
      r2 = std::max(r2, vert_coords[i] * vert_coords[i] + vert_coords[i + 1] * vert_coords[i + 1] +
                            vert_coords[i + 2] * vert_coords[i + 2]);
    radius_ = std::sqrt(r2);
    radius_changes_ = changes;
  }
  return radius_;
}

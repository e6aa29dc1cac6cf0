// Operations on the vertex data of a mesh's own surfaces.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

#include "engine3d/mesh.h"
#include "engine3d/surface.h"
#include "engine3d/vector.h"

// Swapping the first and third corners turns (0, 1, 2) into (2, 1, 0), which reverses the winding
// and so the side that is culled. Vertex normals are left as they were.
void TMesh::FlipMesh() {
  for (int i = 1; i <= no_surfs; ++i)
    if (auto s = GetSurface(i)) {
      // The direct edit of the index array has to be counted by hand, because the count is how
      // users of derived data notice a change.
      ++s->changes;
      for (int t = 0; t < s->no_tris; ++t)
        std::swap(s->tris[size_t(t) * 3], s->tris[size_t(t) * 3 + 2]);
    }
}

// Values are copied into each surface's own brush, so the surfaces do not end up sharing b. Meshes
// that share these surfaces through CopyEntity change with them.
void TMesh::PaintMesh(const TBrush& b) {
  for (int i = 1; i <= no_surfs; ++i)
    if (auto s = GetSurface(i)) {
      if (!s->brush) s->brush = std::make_shared<TBrush>();
      s->brush->CopyValuesFrom(b);
    }
}

// The first pass finds the bounds over all surfaces together and the second maps them onto the
// box, so the surfaces keep their relative places. With x running from 2 to 4, an origin of 10 and
// a width of 6, a vertex at 3 lands at 10 + 0.5 * 6 = 13.
void TMesh::FitMesh(float x, float y, float z, float width, float height, float depth,
                    int /*uniform*/) {
  float lo[3] = {1410065408.0f, 1410065408.0f, 1410065408.0f};
  float hi[3] = {-1410065408.0f, -1410065408.0f, -1410065408.0f};
  for (int i = 1; i <= no_surfs; ++i)
    if (auto s = GetSurface(i))
      for (int v = 0; v < s->no_verts; ++v) {
        const float p[3] = {s->VertexX(v), s->VertexY(v), s->VertexZ(v)};
        for (int k = 0; k < 3; ++k) {
          if (p[k] < lo[k]) lo[k] = p[k];
          if (p[k] > hi[k]) hi[k] = p[k];
        }
      }
  const float origin[3] = {x, y, z}, size[3] = {width, height, depth};
  for (int i = 1; i <= no_surfs; ++i)
    if (auto s = GetSurface(i))
      for (int v = 0; v < s->no_verts; ++v) {
        const float p[3] = {s->VertexX(v), s->VertexY(v), s->VertexZ(v)};
        float q[3];
        for (int k = 0; k < 3; ++k) {
          // A flat axis lands on the box's near side instead of dividing 0 by 0.
          const float extent = hi[k] - lo[k];
          q[k] = origin[k] + (extent != 0.0f ? (p[k] - lo[k]) / extent * size[k] : 0.0f);
        }
        s->VertexCoords(v, q[0], q[1], q[2]);
      }
}

void TMesh::ScaleMesh(float x, float y, float z) {
  TMatrix m;
  m.LoadIdentity();
  m.Scale(x, y, z);
  TransformMesh(m);
}

// Pitch is negated before the matrix reaches the stored coordinates, as PositionMesh does with z.
// The matrix applies roll to the vertices first, then pitch, then yaw.
void TMesh::RotateMesh(float pitch, float yaw, float roll) {
  TMatrix m;
  m.LoadIdentity();
  m.RotateYaw(yaw);
  m.RotatePitch(-pitch);
  m.RotateRoll(roll);
  TransformMesh(m);
}

// A call with (1, 2, 3) adds (1, 2, -3) to the stored coordinates.
void TMesh::PositionMesh(float x, float y, float z) {
  TMatrix m;
  m.LoadIdentity();
  m.Translate(x, y, -z);
  TransformMesh(m);
}

void TMesh::TransformMesh(const TMatrix& m) {
  for (int i = 1; i <= no_surfs; ++i)
    if (auto s = GetSurface(i)) {
      ++s->changes;
      // The smaller of the stated count and what the array really holds: 10 vertices with 27
      // floats give 9.
      const int n = std::min(s->no_verts, int(s->vert_coords.size() / 3));
      for (int v = 0; v < n; ++v) {
        float* p = &s->vert_coords[size_t(v) * 3];
        // The references point into the array, so each vertex is changed in place. Normals do not
        // follow; UpdateNormals rebuilds them from the new positions.
        m.TransformPoint(p[0], p[1], p[2]);
      }
    }
}

// Gives the same transform through the vertex accessors, so the matrix acts on coordinates as
// those report them rather than on the raw array.
void TMesh::TransformMesh0(const TMatrix& m) {
  for (int i = 1; i <= no_surfs; ++i)
    if (auto s = GetSurface(i))
      for (int v = 0; v < s->no_verts; ++v) {
        float x = s->VertexX(v), y = s->VertexY(v), z = s->VertexZ(v);
        m.TransformPoint(x, y, z);
        s->VertexCoords(v, x, y, z);
      }
}

namespace {

// Measures the stored coordinates over all surfaces at once, without the entity's own matrix, so
// scaling the entity does not alter the result.
float extent(const TMesh& mesh, int axis) {
  float lo = 1000000000.0f, hi = -1000000000.0f;
  for (int i = 1; i <= mesh.no_surfs; ++i)
    if (auto s = mesh.GetSurface(i)) {
      const int n = std::min(s->no_verts, int(s->vert_coords.size() / 3));
      for (int v = 0; v < n; ++v) {
        const float c = s->vert_coords[size_t(v) * 3 + axis];
        if (c < lo) lo = c;
        if (c > hi) hi = c;
      }
    }
  return hi - lo;
}

// Position key: exact, +0 equal to -0; NaN sorts after everything so that the order
// stays strict.
struct Key {
  float c[3];
};

// Compares x, then y, then z, so (1, 2, 3) comes before (1, 2, 4). Equal keys give false both ways
// round, which is how the sort and the map recognise one position; std::sort and std::map both
// need this strict order.
bool keyLess(const Key& a, const Key& b) {
  for (int k = 0; k < 3; ++k) {
    const bool na = std::isnan(a.c[k]), nb = std::isnan(b.c[k]);
    if (na != nb) return nb;
    if (na) continue;
    if (a.c[k] < b.c[k]) return true;
    if (b.c[k] < a.c[k]) return false;
  }
  return false;
}

Key keyOf(const float* p) { return {{p[0] + 0.0f, p[1] + 0.0f, p[2] + 0.0f}}; }

// Working arrays kept across surfaces, so a call allocates once.
struct NormalScratch {
  std::vector<int> order, group;
  std::vector<float> sum;
  std::vector<char> state;  // 0 untouched, 1 touched, 2 no usable direction
};

// Vertices are sorted so that equal positions are neighbours, each run gets a group number, face
// normals are summed per group, and the unit sums are written back to the group's vertices. A
// vertex that no usable triangle touches keeps its old normal.
void smoothSurface(TSurface& s, NormalScratch& w) {
  const int n = std::min({s.no_verts, int(s.vert_coords.size() / 3), int(s.vert_norm.size() / 3)});
  if (n <= 0) return;
  const float* pos = s.vert_coords.data();

  // Group the vertices by exact position.
  w.order.resize(size_t(n));
  // Indices are sorted instead of vertices, so triangle corners stay valid.
  std::iota(w.order.begin(), w.order.end(), 0);
  std::sort(w.order.begin(), w.order.end(), [pos](int a, int b) {
    return keyLess(keyOf(pos + size_t(a) * 3), keyOf(pos + size_t(b) * 3));
  });
  w.group.resize(size_t(n));
  int groups = 0;
  for (int i = 0; i < n; ++i) {
    const int v = w.order[size_t(i)];
    // In sorted order a neighbour that is not less is equal, so it joins the same group. If
    // vertices 0 and 2 share a position that sorts before vertex 1, the order is 0, 2, 1 (or 2, 0,
    // 1) and the groups are 0, 0, 1.
    if (i > 0 &&
        keyLess(keyOf(pos + size_t(w.order[size_t(i) - 1]) * 3), keyOf(pos + size_t(v) * 3)))
      ++groups;
    w.group[size_t(v)] = groups;
  }
  // Turns the last group number into the number of groups.
  ++groups;
  w.sum.assign(size_t(groups) * 3, 0.0f);
  w.state.assign(size_t(groups), 0);

  // Face normals, weighted by area, added at every corner's position.
  const int tris = std::min(s.no_tris, int(s.tris.size() / 3));
  for (int t = 0; t < tris; ++t) {
    const int a = s.tris[size_t(t) * 3], b = s.tris[size_t(t) * 3 + 1],
              c = s.tris[size_t(t) * 3 + 2];
    // A corner beyond the usable vertices would read outside the arrays, so the whole triangle is
    // left out.
    if (a >= n || b >= n || c >= n) continue;
    const float* pa = pos + size_t(a) * 3;
    const float* pb = pos + size_t(b) * 3;
    const float* pc = pos + size_t(c) * 3;
    const float e1[3] = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
    const float e2[3] = {pc[0] - pb[0], pc[1] - pb[1], pc[2] - pb[2]};
    // The cross product is not scaled to unit length: it is twice the triangle's area, which
    // provides the weighting. Corners (0, 0, 0), (1, 0, 0), (0, 1, 0) give edges (1, 0, 0) and
    // (-1, 1, 0) and the normal (0, 0, 1).
    const float nrm[3] = {float(double(e1[1]) * e2[2] - double(e1[2]) * e2[1]),
                          float(double(e1[2]) * e2[0] - double(e1[0]) * e2[2]),
                          float(double(e1[0]) * e2[1] - double(e1[1]) * e2[0])};
    for (int v : {a, b, c}) {
      const size_t g = size_t(w.group[size_t(v)]);
      for (int k = 0; k < 3; ++k) w.sum[g * 3 + k] += nrm[k];
      w.state[g] = 1;
    }
  }

  for (int g = 0; g < groups; ++g) {
    if (w.state[size_t(g)] != 1) continue;
    float* p = &w.sum[size_t(g) * 3];
    const double sq = (double(p[0]) * p[0] + double(p[1]) * p[1]) + double(p[2]) * p[2];
    // A sum of (0, 0, 4) has sq = 16 and r = 0.25, giving (0, 0, 1). A zero sum makes r infinite,
    // and the check after the scaling catches it.
    const double r = 1.0 / std::sqrt(sq);
    for (int k = 0; k < 3; ++k) p[k] = float(p[k] * r);
    // Faces that cancel or have no area give no direction: keep the old normals.
    if (!(sq > 0) || !std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2]))
      w.state[size_t(g)] = 2;
  }

  for (int v = 0; v < n; ++v) {
    const size_t g = size_t(w.group[size_t(v)]);
    if (w.state[g] != 1) continue;
    for (int k = 0; k < 3; ++k) s.vert_norm[size_t(v) * 3 + k] = w.sum[g * 3 + k];
  }
}

}  // namespace

float TMesh::MeshWidth() const { return extent(*this, 0); }
float TMesh::MeshHeight() const { return extent(*this, 1); }
float TMesh::MeshDepth() const { return extent(*this, 2); }

void TMesh::UpdateNormals() {
  NormalScratch scratch;
  for (int i = 1; i <= no_surfs; ++i)
    if (auto s = GetSurface(i)) smoothSurface(*s, scratch);
}

// Reaches the same kind of result as smoothSurface with a map keyed by position, reading faces and
// vertices through the surface's accessors.
void TMesh::UpdateNormals0() {
  for (int i = 1; i <= no_surfs; ++i) {
    auto s = GetSurface(i);
    if (!s) continue;
    auto less = [](const Key& a, const Key& b) { return keyLess(a, b); };
    std::map<Key, TVector, decltype(less)> sums(less);
    for (int t = 0; t < s->no_tris; ++t) {
      const TVector nrm = TVector::Create(s->TriangleNX(t), s->TriangleNY(t), s->TriangleNZ(t));
      for (int corner = 0; corner < 3; ++corner) {
        const int v = s->TriangleVertex(t, corner);
        const float p[3] = {s->VertexX(v), s->VertexY(v), s->VertexZ(v)};
        // The first face at a position stores its normal; later ones find the entry and are added
        // to it.
        auto [it, fresh] = sums.try_emplace(keyOf(p), nrm);
        if (!fresh) it->second = it->second.Add(nrm);
      }
    }
    // Scaling waits until every triangle is in, otherwise later faces would be added to an already
    // shortened sum.
    for (auto& [key, sum] : sums) sum.Normalize();
    for (int v = 0; v < s->no_verts; ++v) {
      const float p[3] = {s->VertexX(v), s->VertexY(v), s->VertexZ(v)};
      auto it = sums.find(keyOf(p));
      if (it == sums.end()) continue;
      const TVector& nv = it->second;
      if (std::isfinite(nv.x) && std::isfinite(nv.y) && std::isfinite(nv.z))
        s->VertexNormal(v, nv.x, nv.y, nv.z);
    }
  }
}

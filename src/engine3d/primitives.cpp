// Cube, sphere, cylinder and cone centred on the origin. Vertex orders and the
// single-precision running angles are part of the result: normals are merged only
// where positions are exactly equal.
#include "engine3d/mesh.h"
#include "engine3d/surface.h"
#include "platform/mathdeg.h"

namespace {

// Largest sphere whose 8s^2 - 4s vertices fit one surface.
constexpr int kMaxSphereSegments = 90;

// The float parameter keeps angles in single precision, while the double result lets radius
// products be rounded just once, when a vertex is stored.
double cosD(float a) { return plat::cosDeg(a); }
double sinD(float a) { return plat::sinDeg(a); }

// Ring vertex at angle a and height y: angle 90 is nearest +z, growing towards +x.
int ring(TSurface& s, float a, float y, float u, float v) {
  return s.AddVertex(float(-cosD(a)), y, float(sinD(a)), u, v);
}

// Cap and base vertices take their texture coordinates from their own x and z.
int capVertex(TSurface& s, float a, float y) {
  // Halving and adding 0.5 maps -1..1 onto 0..1, so the cap's centre falls at (0.5, 0.5) in the
  // texture.
  const float x = float(-cosD(a)), z = float(sinD(a));
  return s.AddVertex(x, y, z, x / 2 + 0.5f, z / 2 + 0.5f);
}

}  // namespace

std::shared_ptr<TMesh> TMesh::CreateCube(const TEntityPtr& parent) {
  struct V {
    float x, y, z, nx, ny, nz, u, v;
  };
  // Each corner appears three times, once per adjoining face, so that every face keeps its own
  // flat normal. These normals are final: UpdateNormals is not called for the cube.
  static const V verts[24] = {
      {-1, -1, -1, 0, 0, -1, 0, 1}, {-1, 1, -1, 0, 0, -1, 0, 0}, {1, 1, -1, 0, 0, -1, 1, 0},
      {1, -1, -1, 0, 0, -1, 1, 1},  {-1, -1, 1, 0, 0, 1, 1, 1},  {-1, 1, 1, 0, 0, 1, 1, 0},
      {1, 1, 1, 0, 0, 1, 0, 0},     {1, -1, 1, 0, 0, 1, 0, 1},   {-1, -1, 1, 0, -1, 0, 0, 1},
      {-1, 1, 1, 0, 1, 0, 0, 0},    {1, 1, 1, 0, 1, 0, 1, 0},    {1, -1, 1, 0, -1, 0, 1, 1},
      {-1, -1, -1, 0, -1, 0, 0, 0}, {-1, 1, -1, 0, 1, 0, 0, 1},  {1, 1, -1, 0, 1, 0, 1, 1},
      {1, -1, -1, 0, -1, 0, 1, 0},  {-1, -1, 1, -1, 0, 0, 0, 1}, {-1, 1, 1, -1, 0, 0, 0, 0},
      {1, 1, 1, 1, 0, 0, 1, 0},     {1, -1, 1, 1, 0, 0, 1, 1},   {-1, -1, -1, -1, 0, 0, 1, 1},
      {-1, 1, -1, -1, 0, 0, 1, 0},  {1, 1, -1, 1, 0, 0, 0, 0},   {1, -1, -1, 1, 0, 0, 0, 1},
  };
  // Indices refer to the table above and rely on a new surface numbering its vertices from 0. Each
  // order makes (b-a)x(c-a) point outwards, the side from which TPick can hit a triangle.
  static const int tris[12][3] = {{0, 1, 2},    {0, 2, 3},    {6, 5, 4},    {7, 6, 4},
                                  {14, 13, 9},  {10, 14, 9},  {8, 12, 15},  {8, 15, 11},
                                  {22, 18, 19}, {23, 22, 19}, {16, 17, 21}, {16, 21, 20}};
  auto mesh = CreateMesh(parent);
  auto s = mesh->CreateSurface();
  for (const V& v : verts) {
    const int i = s->AddVertex(v.x, v.y, v.z);
    s->VertexNormal(i, v.nx, v.ny, v.nz);
    s->VertexTexCoords(i, v.u, v.v, 0, 0);
  }
  for (const auto& t : tris) s->AddTriangle(t[0], t[1], t[2]);
  return mesh;
}

std::shared_ptr<TMesh> TMesh::CreateSphere(int segs, const TEntityPtr& parent) {
  // The range is checked before anything is created, so a refused count leaves no mesh behind. The
  // limit of 90 gives 64440 vertices.
  if (segs < 2 || segs > kMaxSphereSegments) return nullptr;
  auto mesh = CreateMesh(parent);
  TSurface& s = *mesh->CreateSurface();
  const float step = 360.0f / float(2 * segs);
  const float du = 1.0f / float(2 * segs);
  const float dv = 1.0f / float(segs);
  // Caps take 6 vertices in each of 2 * segs slices and bands take 4 per quad. For 8 segments that
  // is 96 + 384 = 480.
  s.ReserveVertices(8 * segs * segs - 4 * segs);

  if (segs == 2) {  // an octahedron
    float a = 90, u = 1;
    for (int i = 0; i < 4; ++i) {
      // Each slice has its own pole vertices so that their u can sit midway across the slice; with
      // du = 0.25 the first is at 0.875.
      const int n = s.AddVertex(0, 1, 0, u - du / 2, 0);
      const int sv = s.AddVertex(0, -1, 0, u - du / 2, 1);
      const int e0 = ring(s, a, 0, u, 0.5f);
      a += step;
      // Wrapping brings the last slice back to exactly 90, so its edge matches the first slice's
      // positions and the normals merge across the seam.
      if (a >= 360) a -= 360;
      u -= du;
      const int e1 = ring(s, a, 0, u, 0.5f);
      s.AddTriangle(n, e0, e1);
      s.AddTriangle(e1, e0, sv);
    }
    mesh->UpdateNormals();
    return mesh;
  }

  // Caps: a fan around each pole.
  const double c1 = cosD(step), r1 = sinD(step);
  float a = 90, u = 1;
  for (int i = 0; i < 2 * segs; ++i) {
    const int n = s.AddVertex(0, 1, 0, u - du / 2, 0);
    const int sv = s.AddVertex(0, -1, 0, u - du / 2, 1);
    const int va = s.AddVertex(float(-cosD(a) * r1), float(c1), float(sinD(a) * r1), u, dv);
    const int vb = s.AddVertex(float(-cosD(a) * r1), float(-c1), float(sinD(a) * r1), u, 1 - dv);
    a += step;
    u -= du;
    const int vc = s.AddVertex(float(-cosD(a) * r1), float(c1), float(sinD(a) * r1), u, dv);
    const int vd = s.AddVertex(float(-cosD(a) * r1), float(-c1), float(sinD(a) * r1), u, 1 - dv);
    s.AddTriangle(n, va, vc);
    s.AddTriangle(vd, vb, sv);
  }

  // Bands between the caps, one column at a time.
  a = 90;
  u = 1;
  for (int i = 0; i < 2 * segs; ++i) {
    int m = 1;
    float v = dv;
    // This is the same float sum that a receives at the end of the column, so neighbouring columns
    // get exactly equal positions.
    const float a2 = a + step;
    for (int band = 0; band < segs - 2; ++band) {
      // m counts rings down from the top pole. At m = 1 these equal r1 and c1, so the first band
      // joins the upper cap without a gap.
      const double rA = sinD(step * float(m)), yA = cosD(step * float(m));
      const double rB = sinD(step * float(m + 1)), yB = cosD(step * float(m + 1));
      const int p = s.AddVertex(float(-cosD(a) * rA), float(yA), float(sinD(a) * rA), u, v);
      const int q = s.AddVertex(float(-cosD(a) * rB), float(yB), float(sinD(a) * rB), u, v + dv);
      const int r = s.AddVertex(float(-cosD(a2) * rA), float(yA), float(sinD(a2) * rA), u - du, v);
      const int t =
          s.AddVertex(float(-cosD(a2) * rB), float(yB), float(sinD(a2) * rB), u - du, v + dv);
      s.AddTriangle(r, p, q);
      s.AddTriangle(t, r, q);
      v += dv;
      ++m;
    }
    u -= du;
    a += step;
  }
  mesh->UpdateNormals();
  return mesh;
}

std::shared_ptr<TMesh> TMesh::CreateCylinder(int segs, int solid, const TEntityPtr& parent) {
  if (segs < 3 || segs > 100) return nullptr;
  auto mesh = CreateMesh(parent);
  // The reference stays valid because the mesh holds the surface. The side is created before the
  // caps, which fixes the order of the surfaces.
  TSurface& side = *mesh->CreateSurface();
  const float step = 360.0f / float(segs);
  const float du = 1.0f / float(segs);

  if (solid == 1) {
    TSurface& caps = *mesh->CreateSurface();
    float a = 90;
    const int t0 = capVertex(caps, a, 1);
    const int b0 = capVertex(caps, a, -1);
    a += step;
    int t1 = capVertex(caps, a, 1);
    int b1 = capVertex(caps, a, -1);
    // Both caps are fans from their first vertex, so segs rim points need segs - 2 triangles: 6
    // for 8 segments.
    for (int i = 0; i < segs - 2; ++i) {
      a += step;
      const int t2 = capVertex(caps, a, 1);
      const int b2 = capVertex(caps, a, -1);
      caps.AddTriangle(t0, t1, t2);
      // The bottom fan runs in reverse order so that it faces down.
      caps.AddTriangle(b2, b1, b0);
      t1 = t2;
      b1 = b2;
    }
  }

  for (int k = 0; k < 2; ++k) {  // top ring, then bottom ring
    const float y = k == 0 ? 1.0f : -1.0f, v = k == 0 ? 0.0f : 1.0f;
    float a = 90, u = 1;
    // Each ring gets segs + 1 vertices: the last repeats the first position but has u near 0
    // instead of 1, so the texture does not run backwards across the seam.
    ring(side, a, y, u, v);
    for (int i = 0; i < segs; ++i) {
      a += step;
      u -= du;
      ring(side, a, y, u, v);
    }
  }
  for (int k = 1; k <= segs; ++k) {
    // The top ring holds indices 0 to segs and the bottom ring starts at segs + 1. With 8
    // segments, k = 1 gives r = 1, rPrev = 0, b = 10 and bPrev = 9.
    const int r = k, rPrev = k - 1, b = segs + 1 + k, bPrev = segs + k;
    side.AddTriangle(r, rPrev, bPrev);
    side.AddTriangle(b, r, bPrev);
  }
  mesh->UpdateNormals();
  return mesh;
}

std::shared_ptr<TMesh> TMesh::CreateCone(int segs, int solid, const TEntityPtr& parent) {
  if (segs < 3 || segs > 100) return nullptr;
  auto mesh = CreateMesh(parent);
  TSurface& side = *mesh->CreateSurface();
  // Null marks an open cone; each later use of the base depends on this pointer.
  TSurface* base = solid == 1 ? mesh->CreateSurface().get() : nullptr;
  const float step = 360.0f / float(segs);
  const float du = 1.0f / float(segs);

  float a = 90, u = 1;
  // The tip is added anew for each slice, with u at the slice's middle: 0.875, 0.625, 0.375 and
  // 0.125 for 4 segments.
  int apex = side.AddVertex(0, 1, 0, u - du / 2, 0);
  int r0 = ring(side, a, -1, u, 1);
  const int c0 = base ? capVertex(*base, a, -1) : 0;
  a += step;
  int r1 = ring(side, a, -1, u - du, 1);
  int c1 = base ? capVertex(*base, a, -1) : 0;
  side.AddTriangle(r1, apex, r0);
  for (int i = 1; i < segs; ++i) {
    u -= du;
    apex = side.AddVertex(0, 1, 0, u - du / 2, 0);
    a += step;
    // The previous slice's end vertex starts this one, so neighbouring slices share their rim
    // vertices.
    r0 = r1;
    r1 = ring(side, a, -1, u - du, 1);
    side.AddTriangle(r1, apex, r0);
    if (base) {
      const int c2 = capVertex(*base, a, -1);
      // Newest vertex first makes the base face down; c0 remains the fan's fixed corner.
      base->AddTriangle(c2, c1, c0);
      c1 = c2;
    }
  }
  mesh->UpdateNormals();
  return mesh;
}

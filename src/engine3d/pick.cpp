/*
 * Answers line queries against the entities in TEntity::entity_list, using a sphere, triangle or
 * box test chosen by each entity's pick_mode. CameraPick and EntityPick only build a world segment
 * and hand it to LinePick, which scans the whole list and stores the nearest hit in the picked_*
 * statics. EntityVisible shares the per-entity test but stops at the first blocker and leaves
 * those statics alone. Hit times are fractions of the segment, 0 at the start and 1 at the end, so
 * results from different kinds of test compare directly.
 */
#include "engine3d/pick.h"

#include <cmath>
#include <utility>

#include <GL/glew.h>
#include <GL/glu.h>

#include "engine3d/camera.h"
#include "engine3d/global.h"
#include "engine3d/mesh.h"
#include "engine3d/surface.h"

float TPick::picked_x = 0, TPick::picked_y = 0, TPick::picked_z = 0;
float TPick::picked_nx = 0, TPick::picked_ny = 0, TPick::picked_nz = 0;
float TPick::picked_time = 0;
TEntityPtr TPick::picked_ent;
std::shared_ptr<TSurface> TPick::picked_surface;
int TPick::picked_triangle = 0;

// Comparisons below are written so that a NaN operand takes the miss branch.

int TPick::IntersectSegmentSphere(const TVector& start, const TVector& end, const TVector& centre,
                                  float radius, float& t, TVector& hit) {
  TVector s = end.Subtract(start);
  TVector dir = s;
  dir.Normalize();
  TVector m = start.Subtract(centre);
  float b = m.Dot(dir);
  float c = m.Dot(m) - radius * radius;
  // Outside the sphere (c > 0) and heading away from its centre (b > 0), the segment can never
  // reach it.
  if (c > 0 && b > 0) return 0;
  float disc = b * b - c;
  if (!(disc >= 0)) return 0;
  t = -b - std::sqrt(disc);
  // A negative near root means the start is already inside, so the start itself becomes the hit.
  // From (0,0,-5) to (0,0,5) against a unit sphere at the origin, b = -5, c = 24 and disc = 1,
  // which gives distance 4 and a final t of 0.4.
  if (!(t >= 0)) t = 0;
  hit = start.Add(dir.Multiply(t));
  float len = s.Length();
  if (t > len) return 0;
  t = t / len;
  return 1;
}

int TPick::IntersectSegmentTriangle(const TVector& start, const TVector& end, const TVector& a,
                                    const TVector& b, const TVector& c, float& u, float& v,
                                    float& w, float& t) {
  TVector ab = b.Subtract(a);
  TVector ac = c.Subtract(a);
  TVector qp = start.Subtract(end);
  TVector n = ab.Cross(ac);
  float d = qp.Dot(n);
  // d is zero for a segment parallel to the plane and negative for one coming from behind. t, v
  // and w stay scaled by d until their range tests pass, so only real hits pay for the division.
  if (!(d > 0)) return 0;
  TVector ap = start.Subtract(a);
  t = ap.Dot(n);
  if (!(t >= 0) || t > d) return 0;
  TVector e = qp.Cross(ap);
  v = ac.Dot(e);
  if (!(v >= 0) || v > d) return 0;
  w = -ab.Dot(e);
  if (!(w >= 0) || v + w > d) return 0;
  // For a = (0,0,0), b = (1,0,0), c = (0,1,0) and a segment from (0.25,0.25,1) to (0.25,0.25,-1),
  // d = 2 and the scaled t, v, w are 1, 0.5, 0.5, so t = 0.5, v = w = 0.25 and u = 0.5.
  float r = 1.0f / d;
  t *= r;
  v *= r;
  w *= r;
  u = 1.0f - v - w;
  return 1;
}

int TPick::IntersectSegmentAABB(const TVector& start, const TVector& end, float min_x,
                                float min_y, float min_z, float width, float height, float depth,
                                float& t, TVector& hit) {
  t = 0;
  TVector s = end.Subtract(start);
  float len = s.Length();
  float tmax = len;
  TVector dir = s;
  dir.Normalize();
  const float lo[3] = {min_x, min_y, min_z};
  const float hi[3] = {min_x + width, min_y + height, min_z + depth};
  const float p[3] = {start.x, start.y, start.z};
  const float di[3] = {dir.x, dir.y, dir.z};
  for (int i = 0; i < 3; ++i) {
    if (!(std::fabs(di[i]) >= EPSILON)) {
      if (!(p[i] >= lo[i]) || p[i] > hi[i]) return 0;
      continue;
    }
    float r = 1.0f / di[i];
    float t1 = (lo[i] - p[i]) * r;
    float t2 = (hi[i] - p[i]) * r;
    // A negative direction meets the high face first, so the pair is put in entry, exit order. t
    // collects the latest entry and tmax the earliest exit; the box is missed once they cross. As
    // t starts at 0, a start inside the box is itself the hit.
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > t) t = t1;
    if (t2 < tmax) tmax = t2;
    if (t > tmax) return 0;
  }
  if (len == 0) {
    // A point inside the box: report the point itself rather than 0/0.
    hit = start;
    t = 0;
    return 1;
  }
  // dir has unit length, so the point must be taken while t is still a distance; the next step
  // turns t into a fraction.
  hit = start.Add(dir.Multiply(t));
  t = t / len;
  return 1;
}

namespace {

// Details of one hit, filled in only when the caller of testEntity asks for them.
struct Hit {
  float t = 0;
  TVector point, normal;
  std::shared_ptr<TSurface> surface;  // null for sphere and box
  int triangle = 0;
};

TVector worldPosition(const TEntity& e) {
  return TVector::Create(e.EntityX(1), e.EntityY(1), e.EntityZ(1));
}

// The transform leaves its result in TEntity's statics, so it is copied out here before another
// transform overwrites it. A null src or dest stands for world space.
TVector tformPoint(const TVector& p, const TEntity* src, const TEntity* dest) {
  TEntity::TFormPoint(p.x, p.y, p.z, src, dest);
  return TVector::Create(TEntity::tformed_x, TEntity::tformed_y, TEntity::tformed_z);
}

// Returns the normal of the face plane nearest to h, where m is the box's minimum corner. The
// strict comparison with later faces gives ties to the last one: on the edge shared by -x and +z
// the answer is +z.
TVector boxNormal(const TVector& m, const TEntity& e, const TVector& h) {
  const float d[6] = {std::fabs(m.x - h.x), std::fabs(m.x + e.box_w - h.x),
                      std::fabs(m.y - h.y), std::fabs(m.y + e.box_h - h.y),
                      std::fabs(m.z - h.z), std::fabs(m.z + e.box_d - h.z)};
  static const TVector normals[6] = {{-1, 0, 0}, {1, 0, 0},  {0, -1, 0},
                                     {0, 1, 0},  {0, 0, -1}, {0, 0, 1}};
  for (int i = 0; i < 5; ++i) {
    bool nearest = true;
    for (int j = i + 1; j < 6; ++j)
      if (!(d[i] < d[j])) nearest = false;
    if (nearest) return normals[i];
  }
  return normals[5];
}

// Tests one entity by its pick mode against the world segment a..b. For each hit
// the test reports, calls onHit(t, fill) where fill() completes the Hit; stops
// when onHit returns true (and then returns true).
template <class OnHit>
bool testEntity(const TEntity& e, const TVector& a, const TVector& b, OnHit&& onHit) {
  float t = 0;
  TVector h;
  switch (e.pick_mode) {
    case 1: {
      TVector c = worldPosition(e);
      if (!TPick::IntersectSegmentSphere(a, b, c, e.radius, t, h)) return false;
      return onHit(t, [&](Hit& hit) {
        hit.point = h;
        TVector n = h.Subtract(c);
        hit.normal = n.Multiply(1.0f / n.Length());
      });
    }
    case 2: {
      auto* mesh = dynamic_cast<const TMesh*>(&e);
      if (!mesh) return false;
      // The segment is moved into mesh space once instead of moving each vertex to world space.
      // Such a transform keeps ratios along a line, so the local t is also the world t.
      TVector la = tformPoint(a, nullptr, mesh);
      TVector lb = tformPoint(b, nullptr, mesh);
      for (int si = 1; si <= mesh->CountSurfaces(); ++si) {
        std::shared_ptr<TSurface> surf = mesh->GetSurface(si);
        if (!surf) continue;
        for (int tri = 0; tri < surf->CountTriangles(); ++tri) {
          TVector p[3];
          for (int k = 0; k < 3; ++k) {
            int vid = surf->TriangleVertex(tri, k);
            p[k] = TVector::Create(surf->VertexX(vid), surf->VertexY(vid), surf->VertexZ(vid));
          }
          float u = 0, v = 0, w = 0;
          if (!TPick::IntersectSegmentTriangle(la, lb, p[0], p[1], p[2], u, v, w, t)) continue;
          // The fill lambda captures u, v, w and p by reference, so onHit must call it before
          // returning and must not keep it.
          bool stop = onHit(t, [&](Hit& hit) {
            TVector local = p[0].Multiply(u).Add(p[1].Multiply(v)).Add(p[2].Multiply(w));
            hit.point = tformPoint(local, mesh, nullptr);
            TEntity::TFormNormal(surf->TriangleNX(tri), surf->TriangleNY(tri),
                                 surf->TriangleNZ(tri), mesh, nullptr);
            hit.normal =
                TVector::Create(TEntity::tformed_x, TEntity::tformed_y, TEntity::tformed_z);
            hit.surface = surf;
            hit.triangle = tri;
          });
          if (stop) return true;
        }
      }
      return false;
    }
    case 3: {
      // Only the entity's position moves the box; it stays aligned to the world axes whatever the
      // entity's rotation.
      TVector m = worldPosition(e).Add(TVector::Create(e.box_x, e.box_y, e.box_z));
      if (!TPick::IntersectSegmentAABB(a, b, m.x, m.y, m.z, e.box_w, e.box_h, e.box_d, t, h))
        return false;
      return onHit(t, [&](Hit& hit) {
        hit.point = h;
        hit.normal = boxNormal(m, e, h);
      });
    }
    default:
      return false;
  }
}

}  // namespace

TEntityPtr TPick::LinePick(float x0, float y0, float z0, float x1, float y1, float z1,
                           float /*radius*/) {
  // A miss resets just the entity and the time. The other picked_* values stay from an earlier
  // hit, so test the entity before reading them.
  picked_ent = nullptr;
  picked_time = 1;
  float best = 1;
  TVector a = TVector::Create(x0, y0, z0);
  TVector b = TVector::Create(x1, y1, z1);
  for (const TEntityPtr& ent : TEntity::entity_list) {
    if (!ent || ent->pick_mode == 0) continue;
    testEntity(*ent, a, b, [&](float t, auto&& fill) {
      // best starts at 1, which lets a hit exactly at the end point count, and an equal time
      // replaces the earlier hit. Times of 0.6, 0.4 and 0.5 leave 0.4 stored.
      if (!(t <= best)) return false;
      best = t;
      Hit hit;
      fill(hit);
      picked_x = hit.point.x;
      picked_y = hit.point.y;
      picked_z = hit.point.z;
      picked_nx = hit.normal.x;
      picked_ny = hit.normal.y;
      picked_nz = hit.normal.z;
      picked_time = t;
      picked_ent = ent;
      picked_surface = hit.surface;
      if (hit.surface) picked_triangle = hit.triangle;
      // Returning false keeps the scan going, since a later triangle or entity may be nearer.
      return false;
    });
  }
  return picked_ent;
}

TEntityPtr TPick::CameraPick(const TCamera& cam, float x, float y) {
  // OpenGL window y grows upwards from the bottom, so the row is flipped: at height 600, y = 100
  // becomes 500.
  double wy = double(float(TGlobal::height) - y);
  // A failed unprojection (no view stored yet) leaves the origin.
  double nx = 0, ny = 0, nz = 0, fx = 0, fy = 0, fz = 0;
  gluUnProject(x, wy, 0, cam.mod_mat.data(), cam.proj_mat.data(), cam.viewport.data(), &nx, &ny,
               &nz);
  gluUnProject(x, wy, 1, cam.mod_mat.data(), cam.proj_mat.data(), cam.viewport.data(), &fx, &fy,
               &fz);
  // Window depths 0 and 1 gave the near and far points; their z is negated to go from OpenGL's
  // axes to the engine's.
  return LinePick(float(nx), float(ny), float(-nz), float(fx), float(fy), float(-fz), 0);
}

TEntityPtr TPick::EntityPick(const TEntity& entity, float range) {
  // The entity is not left out of the scan, so with a pick mode set it can be hit by its own line.
  TVector a = tformPoint(TVector::Create(0, 0, 0), &entity, nullptr);
  TVector b = tformPoint(TVector::Create(0, 0, range), &entity, nullptr);
  return LinePick(a.x, a.y, a.z, b.x, b.y, b.z, 0);
}

int TPick::EntityVisible(const TEntity& src, const TEntity& dest) {
  TVector a = worldPosition(src);
  TVector b = worldPosition(dest);
  for (const TEntityPtr& ent : TEntity::entity_list) {
    if (!ent || ent->pick_mode == 0 || ent->obscurer != 1) continue;
    // Any hit on the segment blocks the view, so the callback stops at once and never asks for the
    // hit's details.
    if (testEntity(*ent, a, b, [](float, auto&&) { return true; })) return 0;
  }
  return 1;
}

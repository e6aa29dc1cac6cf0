// Ray queries over the scene: segment tests against spheres, triangles and
// axis-aligned boxes, and picking the first pickable entity along a line.
// Everything is static; the result of the last pick lives in class globals.
#pragma once

#include <memory>

#include "engine3d/entity.h"
#include "engine3d/vector.h"

class TCamera;
class TSurface;

class TPick {
 public:
  // Below this a direction component counts as parallel in the box test.
  static constexpr int EPSILON = 0;

  // Result of the last LinePick (world coordinates).
  static float picked_x, picked_y, picked_z;
  static float picked_nx, picked_ny, picked_nz;
  static float picked_time;
  static TEntityPtr picked_ent;
  static std::shared_ptr<TSurface> picked_surface;
  static int picked_triangle;

  // Segment tests: 1 on a hit, 0 on a miss. t is the fraction along start..end.
  static int IntersectSegmentSphere(const TVector& start, const TVector& end, const TVector& centre,
                                    float radius, float& t, TVector& hit);
  // One-sided: hits only a segment running from the side the normal (b-a)x(c-a)
  // points into. u, v, w weight a, b, c.
  static int IntersectSegmentTriangle(const TVector& start, const TVector& end, const TVector& a,
                                      const TVector& b, const TVector& c, float& u, float& v,
                                      float& w, float& t);
  static int IntersectSegmentAABB(const TVector& start, const TVector& end, float min_x,
                                  float min_y, float min_z, float width, float height, float depth,
                                  float& t, TVector& hit);

  // First pickable entity met from (x0,y0,z0) to the end point (x1,y1,z1); radius
  // is ignored. Null when nothing is hit.
  static TEntityPtr LinePick(float x0, float y0, float z0, float x1, float y1, float z1,
                             float radius = 0);
  // Through the pixel (x, y from the top left) of the camera's last perspective
  // view, from its near plane to its far plane.
  static TEntityPtr CameraPick(const TCamera& cam, float x, float y);
  // Along the entity's own +z axis for range units.
  static TEntityPtr EntityPick(const TEntity& entity, float range);
  // 1 when no obscurer lies between the two entities' positions.
  static int EntityVisible(const TEntity& src, const TEntity& dest);

  static float PickedX() { return picked_x; }
  static float PickedY() { return picked_y; }
  static float PickedZ() { return picked_z; }
  static float PickedNX() { return picked_nx; }
  static float PickedNY() { return picked_ny; }
  static float PickedNZ() { return picked_nz; }
  static float PickedTime() { return picked_time; }
  static TEntityPtr PickedEntity() { return picked_ent; }
  static std::shared_ptr<TSurface> PickedSurface() { return picked_surface; }
  static int PickedTriangle() { return picked_triangle; }
};

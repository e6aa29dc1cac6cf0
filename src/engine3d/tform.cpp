// Carrying points, directions and normals between entity spaces.
#include <cmath>

#include "engine3d/entity.h"
#include "engine3d/pivot.h"

namespace {

// Inverse of dest's world transform, built from the stored placements of dest and
// its ancestors; `points` adds the translations.
TMatrix inverseWorld(const TEntity& dest, bool points) {
  // Appends each entity's inverse in turn, undoing scale first and position last; climbing from
  // dest to the root yields the inverse of the whole chain. Scales must be non-zero, since they
  // are inverted by division.
  TMatrix m;
  m.LoadIdentity();
  for (const TEntity* e = &dest; e; e = e->parent.lock().get()) {
    m.Scale(1.0f / e->sx, 1.0f / e->sy, 1.0f / e->sz);
    m.RotateRoll(-e->rz);
    m.RotatePitch(-e->rx);
    m.RotateYaw(-e->ry);
    if (points) m.Translate(-e->px, -e->py, -e->pz);
  }
  return m;
}

// The matrix is a copy, so translating it by the point leaves the entity's own matrix alone; its
// translation row then holds the result. z is negated going in and coming out.
void carry(TMatrix m, float& x, float& y, float& z) {
  m.Translate(x, y, -z);
  x = m.grid[3][0];
  y = m.grid[3][1];
  z = -m.grid[3][2];
}

void tformStore(float x, float y, float z) {
  TEntity::tformed_x = x;
  TEntity::tformed_y = y;
  TEntity::tformed_z = z;
}

}  // namespace

void TEntity::TFormPoint(float x, float y, float z, const TEntity* src, const TEntity* dest) {
  if (src) carry(src->mat, x, y, z);
  if (dest) carry(inverseWorld(*dest, true), x, y, z);
  tformStore(x, y, z);
}

void TEntity::TFormVector(float x, float y, float z, const TEntity* src, const TEntity* dest) {
  if (src) {
    // With its translation cleared, the matrix keeps rotation and scale, so a direction doesn't
    // pick up the entity's position.
    TMatrix m = src->mat;
    m.grid[3][0] = m.grid[3][1] = m.grid[3][2] = 0.0f;
    m.grid[0][3] = m.grid[1][3] = m.grid[2][3] = 0.0f;
    m.grid[3][3] = 1.0f;
    carry(m, x, y, z);
  }
  if (dest) carry(inverseWorld(*dest, false), x, y, z);
  tformStore(x, y, z);
}

void TEntity::TFormNormal(float x, float y, float z, const TEntity* src, const TEntity* dest) {
  TFormVector(x, y, z, src, dest);
  // Reads back what TFormVector stored: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8), while a
  // zero vector gives NaN.
  const double len = std::sqrt(double(tformed_x) * tformed_x + double(tformed_y) * tformed_y +
                               double(tformed_z) * tformed_z);
  tformStore(float(tformed_x / len), float(tformed_y / len), float(tformed_z / len));
}

// Works from rotation angles, so scale plays no part: p2 sits at the vector under p1, p1 turns,
// and p2's position is read back.
void TEntity::TFormVector0(float x, float y, float z, const TEntity* src, const TEntity* dest) {
  auto p1 = TPivot::CreatePivot(nullptr);
  auto p2 = TPivot::CreatePivot(p1);
  p2->PositionEntity(x, y, z, 0);
  if (src) {
    p1->RotateEntity(src->EntityPitch(1), src->EntityYaw(1), src->EntityRoll(1), 0);
    x = p2->EntityX(1);
    y = p2->EntityY(1);
    z = p2->EntityZ(1);
  }
  if (dest) {
    p2->PositionEntity(x, y, z, 0);
    p1->RotateEntity(-dest->EntityPitch(1), -dest->EntityYaw(1), -dest->EntityRoll(1), 0);
    x = p2->EntityX(1);
    y = p2->EntityY(1);
    z = p2->EntityZ(1);
  }
  tformStore(x, y, z);
  p1->FreeEntity();
}

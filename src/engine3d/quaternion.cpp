/*
 * Inverts rigid matrices, turns quaternions into matrices or Euler angles, and blends two
 * quaternions. Both conversions go through writeRotation, so the angles are read from a matrix
 * whose tiny elements are already zero. Inputs are taken as unit length, and the functions keep no
 * state between calls.
 */
#include "engine3d/quaternion.h"

#include <cmath>

#include "platform/mathdeg.h"

TMatrix MatInverse(const TMatrix& m) {
  TMatrix r;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b) r.grid[a][b] = m.grid[b][a];
  r.grid[0][3] = r.grid[1][3] = r.grid[2][3] = 0.0f;
  r.grid[3][3] = 1.0f;
  // Translation sits in row 3. With no rotation, (1, 2, 3) becomes (-1, -2, -3).
  for (int k = 0; k < 3; ++k)
    r.grid[3][k] =
        float(-(double(m.grid[k][0]) * m.grid[3][0] + double(m.grid[k][1]) * m.grid[3][1] +
                double(m.grid[k][2]) * m.grid[3][2]));
  return r;
}

namespace {

void writeRotation(float w, float x, float y, float z, TMatrix& g) {
  g.grid[0][0] = 1.0f - 2.0f * (y * y + z * z);
  g.grid[0][1] = 2.0f * (x * y - w * z);
  g.grid[0][2] = 2.0f * (x * z + w * y);
  g.grid[1][0] = 2.0f * (x * y + w * z);
  g.grid[1][1] = 1.0f - 2.0f * (x * x + z * z);
  g.grid[1][2] = 2.0f * (y * z - w * x);
  g.grid[2][0] = 2.0f * (x * z - w * y);
  g.grid[2][1] = 2.0f * (y * z + w * x);
  g.grid[2][2] = 1.0f - 2.0f * (x * x + y * y);
  g.grid[3][3] = 1.0f;
  for (auto& row : g.grid)
    for (float& v : row)
      if (v > -0.0001f && v < 0.0001f) v = 0.0f;
}

}  // namespace

void QuatToMat(float w, float x, float y, float z, TMatrix& mat) { writeRotation(w, x, y, z, mat); }

void QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll) {
  TMatrix g;
  writeRotation(w, x, y, z, g);
  const double g20 = g.grid[2][0], g22 = g.grid[2][2];
  // The square root is never negative, which keeps pitch within -90 to 90 degrees.
  pitch = float(plat::atan2Deg(g.grid[2][1], std::sqrt(g20 * g20 + g22 * g22)));
  yaw = float(plat::atan2Deg(g20, g22));
  roll = float(plat::atan2Deg(g.grid[0][1], g.grid[1][1]));
}

int Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw, float& cx,
          float& cy, float& cz, float& cw, float t) {
  if (std::fabs(ax - bx) < 0.001f && std::fabs(ay - by) < 0.001f && std::fabs(az - bz) < 0.001f &&
      std::fabs(aw - bw) < 0.001f) {
    cx = ax;
    cy = ay;
    cz = az;
    cw = aw;
    return 1;
  }
  double d = double(ax) * bx + double(ay) * by + double(az) * bz + double(aw) * bw;
  if (d <= 0.0) {  // take the shorter way round
    d = -d;
    bx = -bx;
    by = -by;
    bz = -bz;
    bw = -bw;
  }
  double s0, s1;
  // Nearly parallel inputs would make s almost zero in the division below, so they are mixed
  // linearly; t = 0.25 gives weights 0.75 and 0.25. This also keeps a d rounded above 1 away from
  // the arc cosine.
  if (1.0 - d <= 0.0001) {
    s0 = 1.0 - t;
    s1 = t;
  } else {
    const double omega = plat::acosDeg(d);
    const double s = plat::sinDeg(omega);
    s0 = plat::sinDeg((1.0 - t) * omega) / s;
    s1 = plat::sinDeg(t * omega) / s;
  }
  cx = float(s0 * ax + s1 * bx);
  cy = float(s0 * ay + s1 * by);
  cz = float(s0 * az + s1 * bz);
  cw = float(s0 * aw + s1 * bw);
  return 0;
}

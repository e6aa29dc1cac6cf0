/*
 * Builds and composes affine transforms whose products put the new operation on the right. The
 * routines ending in 0 build an elementary matrix and hand it to Multiply, or in Multiply0's case
 * do the full product; their plain counterparts change the affected rows directly. Apart from
 * LoadIdentity, Multiply0, Overwrite and TForm, the operations leave the fourth column alone, so
 * the matrix needs a sound one, from LoadIdentity or TForm, before use.
 */
#include "engine3d/matrix.h"

#include "platform/mathdeg.h"

void TMatrix::LoadIdentity() {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) grid[i][j] = i == j ? 1.0f : 0.0f;
}

void TMatrix::Multiply0(const TMatrix& m) {
  TMatrix t;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      // Row i of the result is row i of m carried through this matrix. Summing into a separate
      // matrix keeps the old elements readable until the end, even when m is this object.
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += double(grid[k][j]) * m.grid[i][k];
      t.grid[i][j] = float(sum);
    }
  *this = t;
}

void TMatrix::Multiply(const TMatrix& m) {
  // Results wait here because each one needs old values from all four rows.
  float r[4][3];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      r[i][j] = float(double(grid[0][j]) * m.grid[i][0] + double(grid[1][j]) * m.grid[i][1] +
                      double(grid[2][j]) * m.grid[i][2] + double(grid[3][j]) * m.grid[i][3]);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) grid[i][j] = r[i][j];
}

void TMatrix::Overwrite(const TMatrix& m) {
  if (&m != this) *this = m;
}

// Every element but the fourth column's constants is the written-out product, so earlier contents
// do not matter. Yaw 90 with no other rotation and unit scale gives rows (0, 0, -1), (0, 1, 0),
// (1, 0, 0): the x axis turns to -z.
void TMatrix::TForm(float x, float y, float z, float pitch, float yaw, float roll, float sx,
                    float sy, float sz) {
  grid[0][3] = grid[1][3] = grid[2][3] = 0.0f;
  grid[3][3] = 1.0f;
  grid[3][0] = x;
  grid[3][1] = y;
  grid[3][2] = z;
  const double cy = plat::cosDeg(yaw), sny = plat::sinDeg(yaw);
  const double cp = plat::cosDeg(pitch), sp = plat::sinDeg(pitch);
  const double cr = plat::cosDeg(roll), sr = plat::sinDeg(roll);
  grid[0][0] = float((cy * cr + sny * sp * sr) * sx);
  grid[0][1] = float(cp * sr * sx);
  grid[0][2] = float((cy * sp * sr - sny * cr) * sx);
  grid[1][0] = float((sny * sp * cr - cy * sr) * sy);
  grid[1][1] = float(cp * cr * sy);
  grid[1][2] = float((sny * sr + cy * sp * cr) * sy);
  grid[2][0] = float(sny * cp * sz);
  grid[2][1] = float(-sp * sz);
  grid[2][2] = float(cy * cp * sz);
}

void TMatrix::Translate(float x, float y, float z) {
  // The offset is measured along the matrix's own axes, scale included: after a scale of 2, moving
  // by x = 1 adds 2 to grid[3][0].
  for (int j = 0; j < 3; ++j)
    grid[3][j] = float(double(grid[0][j]) * x + double(grid[1][j]) * y + double(grid[2][j]) * z +
                       grid[3][j]);
}

void TMatrix::Scale(float x, float y, float z) {
  for (int j = 0; j < 3; ++j) {
    grid[0][j] *= x;
    grid[1][j] *= y;
    grid[2][j] *= z;
  }
}

namespace {

// Rows a and b become c * a + s * b and -s * a + c * b (old values on the right).
void turnRows(TMatrix& m, int a, int b, double c, double s) {
  for (int j = 0; j < 3; ++j) {
    // Both old values are read before either row is written, since each new row mixes the two.
    const double ra = m.grid[a][j], rb = m.grid[b][j];
    m.grid[a][j] = float(ra * c + rb * s);
    m.grid[b][j] = float(ra * -s + rb * c);
  }
}

TMatrix elementary() {
  TMatrix m;
  m.LoadIdentity();
  return m;
}

}  // namespace

void TMatrix::RotatePitch(float angle) {
  turnRows(*this, 1, 2, plat::cosDeg(angle), plat::sinDeg(angle));
}

void TMatrix::RotateYaw(float angle) {
  // Row 0 = c * row 0 - s * row 2; row 2 = s * row 0 + c * row 2.
  turnRows(*this, 0, 2, plat::cosDeg(angle), -plat::sinDeg(angle));
}

void TMatrix::RotateRoll(float angle) {
  turnRows(*this, 0, 1, plat::cosDeg(angle), plat::sinDeg(angle));
}

void TMatrix::Rotate(float pitch, float yaw, float roll) {
  // This order matches TForm. Swapping the calls gives a different orientation, because rotations
  // about different axes do not commute.
  RotateYaw(yaw);
  RotatePitch(pitch);
  RotateRoll(roll);
}

void TMatrix::Translate0(float x, float y, float z) {
  // A fresh matrix is all zeros, so it must start as the identity for the untouched axes to
  // survive the product.
  TMatrix t = elementary();
  t.grid[3][0] = x;
  t.grid[3][1] = y;
  t.grid[3][2] = z;
  Multiply(t);
}

void TMatrix::Scale0(float x, float y, float z) {
  TMatrix t = elementary();
  t.grid[0][0] = x;
  t.grid[1][1] = y;
  t.grid[2][2] = z;
  Multiply(t);
}

void TMatrix::RotatePitch0(float angle) {
  TMatrix t = elementary();
  t.grid[1][1] = float(plat::cosDeg(angle));
  t.grid[1][2] = float(plat::sinDeg(angle));
  t.grid[2][1] = float(-plat::sinDeg(angle));
  t.grid[2][2] = float(plat::cosDeg(angle));
  Multiply(t);
}

void TMatrix::RotateYaw0(float angle) {
  TMatrix t = elementary();
  t.grid[0][0] = float(plat::cosDeg(angle));
  t.grid[0][2] = float(-plat::sinDeg(angle));
  t.grid[2][0] = float(plat::sinDeg(angle));
  t.grid[2][2] = float(plat::cosDeg(angle));
  Multiply(t);
}

void TMatrix::RotateRoll0(float angle) {
  TMatrix t = elementary();
  t.grid[0][0] = float(plat::cosDeg(angle));
  t.grid[0][1] = float(plat::sinDeg(angle));
  t.grid[1][0] = float(-plat::sinDeg(angle));
  t.grid[1][1] = float(plat::cosDeg(angle));
  Multiply(t);
}

void TMatrix::TransformPoint(float& x, float& y, float& z) const {
  // All three results are formed before x, y and z are overwritten, as each needs the original
  // point. The fourth column is not read and there is no divide by w.
  float r[3];
  for (int j = 0; j < 3; ++j)
    r[j] = float(double(grid[0][j]) * x + double(grid[1][j]) * y + double(grid[2][j]) * z +
                 grid[3][j]);
  x = r[0];
  y = r[1];
  z = r[2];
}

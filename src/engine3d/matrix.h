// 4 x 4 transformation matrix in OpenGL's storage order.
//
// grid[i][j]: rows 0..2 hold the images of the x, y and z axes, row 3 the
// translation; element [i][j] is float 4 * i + j, so &grid[0][0] can go to
// glMultMatrixf / glLoadMatrixf unchanged. Composing operations post-multiply:
// M becomes M * X, so the operation applied last acts on points first.
#pragma once

class TMatrix {
 public:
  float grid[4][4] = {};  // a new matrix is all zeros, not the identity

  void LoadIdentity();
  // M * m over all sixteen elements.
  void Multiply0(const TMatrix& m);
  // M * m over grid[0..3][0..2]; grid[0..3][3] keep their values. m may be *this.
  void Multiply(const TMatrix& m);
  TMatrix Copy() const { return *this; }
  void Overwrite(const TMatrix& m);
  // T(x, y, z) * Ry(yaw) * Rx(pitch) * Rz(roll) * S(sx, sy, sz) in one pass.
  void TForm(float x, float y, float z, float pitch, float yaw, float roll, float sx, float sy,
             float sz);
  void Translate0(float x, float y, float z);
  void Translate(float x, float y, float z);
  void Scale0(float x, float y, float z);
  void Scale(float x, float y, float z);
  // Yaw first, then pitch, then roll.
  void Rotate(float pitch, float yaw, float roll);
  void RotatePitch0(float angle);
  void RotatePitch(float angle);
  void RotateYaw0(float angle);
  void RotateYaw(float angle);
  void RotateRoll0(float angle);
  void RotateRoll(float angle);

  const float* data() const { return &grid[0][0]; }
  // Carries a point (x, y, z) through the matrix.
  void TransformPoint(float& x, float& y, float& z) const;
};

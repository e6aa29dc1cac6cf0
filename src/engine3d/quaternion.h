// Rotation helpers outside the matrix class. Angles in degrees; nothing is
// normalised and nothing is negated here.
#pragma once

#include "engine3d/matrix.h"

// Inverse of a rotation-and-translation matrix: the 3 x 3 block transposed and the
// translation carried back through it. Scale is not undone.
TMatrix MatInverse(const TMatrix& m);

// Writes the rotation of (w, x, y, z) into grid[0..2][0..2] and 1 into grid[3][3], then
// snaps every element strictly inside (-0.0001, 0.0001) to zero.
void QuatToMat(float w, float x, float y, float z, TMatrix& mat);

void QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll);

// Spherical blend of A and B (both x, y, z, w) by t into C. Returns 1 when A and B were
// nearly equal and C is A, else 0.
int Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw, float& cx,
          float& cy, float& cz, float& cw, float t);

/*
 * Does the arithmetic in double and rounds to float once per component, at the end. The wide
 * intermediates matter for large input: 1e30 squared is 1e60, which overflows a float but not a
 * double. Operations that yield a vector build it through Create, apart from Normalize, which
 * overwrites its own fields.
 */
#include "engine3d/vector.h"

#include <cmath>

TVector TVector::Create(float x, float y, float z) {
  TVector v;
  v.x = x;
  v.y = y;
  v.z = z;
  return v;
}

TVector TVector::Add(const TVector& v) const {
  return Create(float(double(x) + v.x), float(double(y) + v.y), float(double(z) + v.z));
}

TVector TVector::Subtract(const TVector& v) const {
  return Create(float(double(x) - v.x), float(double(y) - v.y), float(double(z) - v.z));
}

TVector TVector::Multiply(float f) const {
  return Create(float(double(x) * f), float(double(y) * f), float(double(z) * f));
}

float TVector::Dot(const TVector& v) const {
  return float((double(x) * v.x + double(y) * v.y) + double(z) * v.z);
}

TVector TVector::Cross(const TVector& v) const {
  return Create(float(double(y) * v.z - double(z) * v.y), float(double(z) * v.x - double(x) * v.z),
                float(double(x) * v.y - double(y) * v.x));
}

void TVector::Normalize() {
  const double s = (double(x) * x + double(y) * y) + double(z) * z;
  const double r = 1.0 / std::sqrt(s);
  x = float(x * r);
  y = float(y * r);
  z = float(z * r);
}

float TVector::Length() const {
  return float(std::sqrt((double(x) * x + double(y) * y) + double(z) * z));
}

int TVector::Compare(const TVector& other) const {
  const float a[3] = {x, y, z}, b[3] = {other.x, other.y, other.z};
  for (int i = 0; i < 3; ++i) {
    // Two equal infinities differ by NaN, which fails both tests, so they count as equal and the
    // next component decides.
    if (double(a[i]) - b[i] > EPSILON) return 1;
    if (double(b[i]) - a[i] > EPSILON) return -1;
  }
  return 0;
}

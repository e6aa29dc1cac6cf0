// Three-float vector: a point, a direction or a normal. Operations return new
// vectors, except Normalize, which changes the receiver.
#pragma once

class TVector {
 public:
  static constexpr int EPSILON = 0;  // tolerance of Compare: exact

  float x = 0.0f, y = 0.0f, z = 0.0f;

  static TVector Create(float x, float y, float z);
  TVector Add(const TVector& v) const;
  TVector Subtract(const TVector& v) const;
  TVector Multiply(float f) const;
  float Dot(const TVector& v) const;
  TVector Cross(const TVector& v) const;
  // Scales to unit length; a zero vector becomes NaN.
  void Normalize();
  float Length() const;
  // Orders by x, then y, then z: 1 greater, -1 smaller, 0 equal (+0 equals -0; a NaN
  // component decides nothing).
  int Compare(const TVector& other) const;
};

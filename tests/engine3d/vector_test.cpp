/*
 * Checks the arithmetic, normalizing and ordering of TVector, with zero, NaN and extreme values
 * among the inputs. The arithmetic methods return new values, while Normalize changes the vector
 * it is called on. Float checks allow a few units in the last place, but Compare has no tolerance.
 */
#include "engine3d/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vector_test {

namespace {

TVector V(float x, float y, float z) { return TVector::Create(x, y, z); }

void expectVec(const TVector& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
}

TEST(Vector, ArithmeticLeavesOperandsAlone) {
  TVector a = V(1, 2, 3), b = V(4, 5, 6);
  expectVec(TVector(), 0, 0, 0);
  expectVec(a.Add(b), 5, 7, 9);
  expectVec(b.Subtract(a), 3, 3, 3);
  expectVec(a.Multiply(-1), -1, -2, -3);
  expectVec(a.Multiply(0), 0, 0, 0);
  EXPECT_FLOAT_EQ(a.Dot(b), 32);
  expectVec(V(1, 0, 0).Cross(V(0, 1, 0)), 0, 0, 1);
  // Swapping the operands of a cross product turns its sign.
  expectVec(V(0, 1, 0).Cross(V(1, 0, 0)), 0, 0, -1);
  expectVec(a.Cross(a), 0, 0, 0);
  expectVec(a, 1, 2, 3);
  expectVec(b, 4, 5, 6);
}

TEST(Vector, LengthAndNormalize) {
  TVector v = V(3, 0, 4);
  EXPECT_FLOAT_EQ(v.Length(), 5);
  v.Normalize();
  expectVec(v, 0.6f, 0, 0.8f);

  // Squares are formed in double: no overflow or underflow for finite floats.
  for (float big : {1e-30f, 1e30f}) {
    // In float, 1e30 squared would overflow to infinity and 1e-30 squared would vanish to 0,
    // spoiling the division by the length.
    TVector w = V(big, 0, 0);
    w.Normalize();
    expectVec(w, 1, 0, 0);
  }
  EXPECT_FLOAT_EQ(V(1e30f, 0, 0).Length(), 1e30f);

  // A zero vector has no direction: normalizing it yields NaN in each part, so callers must rule
  // out zero length first.
  TVector zero;
  zero.Normalize();
  EXPECT_TRUE(std::isnan(zero.x) && std::isnan(zero.y) && std::isnan(zero.z));
}

// The first part that differs decides, in the order x, y, z. Comparisons with NaN are false both
// ways, so a NaN part is passed over like an equal one.
TEST(Vector, CompareOrdersByValue) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    TVector a, b;
    int expect;
  } cases[] = {
      {V(1, 9, 9), V(2, 0, 0), -1},
      {V(2, 0, 0), V(1, 9, 9), 1},
      {V(1, 2, 3), V(1, 2, 4), -1},
      {V(1, 2, 3), V(1, 2, 3), 0},
      {V(0, 0, 0), V(-0.0f, 0, 0), 0},
      {V(nan, 1, 0), V(5, 2, 0), -1},  // NaN decides nothing; y does
      {V(1, 2, 3), V(1, 2, std::nextafter(3.0f, 4.0f)), -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.a.Compare(c.b), c.expect) << c.a.x << "," << c.a.y << "," << c.a.z;
}

}  // namespace

}  // namespace vector_test

/*
 * Checks the conversions between quaternions, matrices and Euler angles, and the blend between two
 * quaternions, against values worked out by hand. Matrices hold the rotation in rows 0 to 2 and
 * the translation in row 3. QuatToMat also builds the rotation that the inverse test starts from.
 * The conversions take w first, while Slerp takes and returns x, y, z, w, so the tables differ in
 * column order.
 */
#include "engine3d/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// These are the cosine and sine of half of 90 degrees, so {kC45, kS45, 0, 0} is a quarter turn
// about x.
const float kC45 = float(std::cos(M_PI / 4)), kS45 = float(std::sin(M_PI / 4));

TEST(MatInverse, IdentityAndRotationWithTranslation) {
  TMatrix id;
  id.LoadIdentity();
  TMatrix r = MatInverse(id);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(r.grid[i][j], i == j ? 1.0f : 0.0f);

  TMatrix m;
  QuatToMat(0.5f, 0.5f, 0.5f, 0.5f, m);
  m.grid[3][0] = 1;
  m.grid[3][1] = 2;
  m.grid[3][2] = 3;
  // The inverse of a rotation is its transpose, and the new translation is -(1, 2, 3) times that
  // transpose: 3 lands in x, 1 in y and 2 in z, giving -3, -1, -2.
  r = MatInverse(m);
  const float block[3][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(r.grid[i][j], block[i][j]);
  EXPECT_FLOAT_EQ(r.grid[3][0], -3);
  EXPECT_FLOAT_EQ(r.grid[3][1], -1);
  EXPECT_FLOAT_EQ(r.grid[3][2], -2);
}

TEST(MatInverse, ScaleIsOnlyTransposedAndColumnThreeIsReset) {
  TMatrix m;
  m.LoadIdentity();
  m.Scale(2, 2, 2);
  m.grid[0][3] = 7;
  m.grid[3][3] = 5;
  // A true inverse would turn the scale 2 into 0.5. Getting 2 back shows that nothing is divided,
  // so the result is an inverse only for a rotation with a translation.
  TMatrix r = MatInverse(m);
  EXPECT_EQ(r.grid[0][0], 2.0f);
  EXPECT_EQ(r.grid[0][3], 0.0f);
  EXPECT_EQ(r.grid[3][3], 1.0f);
  EXPECT_EQ(m.grid[0][3], 7.0f);  // argument untouched
}

TEST(QuatToMat, BlocksOfKnownQuaternions) {
  struct Case {
    float w, x, y, z;
    float block[3][3];
  } cases[] = {
      {1, 0, 0, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {0, 0, 0, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {-1, 0, 0, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {2, 0, 0, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {0.5f, 0.5f, 0.5f, 0.5f, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
      {-0.5f, -0.5f, -0.5f, -0.5f, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},
  };
  for (const auto& c : cases) {
    TMatrix m;
    // A quaternion and its negation are the same turn, so such pairs share a block. The zero
    // quaternion has to give the identity.
    QuatToMat(c.w, c.x, c.y, c.z, m);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(m.grid[i][j], c.block[i][j]) << c.w;
    EXPECT_EQ(m.grid[3][3], 1.0f);
  }
}

TEST(QuatToMat, KeepsTranslationButSnapsTinyEntries) {
  TMatrix m;
  m.grid[3][0] = 5;
  m.grid[3][1] = 0.00005f;
  m.grid[3][2] = 0.0001f;  // the bound itself stays
  m.grid[0][3] = -0.00009f;
  QuatToMat(1, 0, 0, 0, m);
  EXPECT_EQ(m.grid[3][0], 5.0f);
  EXPECT_EQ(m.grid[3][1], 0.0f);
  EXPECT_EQ(m.grid[3][2], 0.0001f);
  EXPECT_EQ(m.grid[0][3], 0.0f);
  // -0.0 compares equal to 0.0, so only the sign bit shows that the snapped entry is a plain zero.
  EXPECT_FALSE(std::signbit(m.grid[0][3]));
}

TEST(QuatToEuler, KnownAngles) {
  struct Case {
    float w, x, y, z, pitch, yaw, roll;
  } cases[] = {
      {1, 0, 0, 0, 0, 0, 0},
      {kC45, kS45, 0, 0, 90, 0, 0},
      {kC45, 0, kS45, 0, 0, -90, 0},
      {kC45, 0, 0, kS45, 0, 0, -90},
      {0.5f, 0.5f, 0.5f, 0.5f, 90, 0, 0},  // the turn about the pole is lost
      {0, 0, 1, 0, 0, 180, 0},             // a snapped zero gives +180, not -180
      {0, 0, 0, 1, 0, 0, 180},
  };
  for (const auto& c : cases) {
    float p, y, r;
    QuatToEuler(c.w, c.x, c.y, c.z, p, y, r);
    EXPECT_NEAR(p, c.pitch, 1e-4) << c.w << " " << c.x << " " << c.y << " " << c.z;
    EXPECT_NEAR(y, c.yaw, 1e-4) << c.w << " " << c.x << " " << c.y << " " << c.z;
    EXPECT_NEAR(r, c.roll, 1e-4) << c.w << " " << c.x << " " << c.y << " " << c.z;
  }
}

TEST(Slerp, EqualQuaternionsReturnAExactly) {
  float cx, cy, cz, cw;
  // Equal inputs are reported by the return value 1 and copied without arithmetic, hence the exact
  // comparisons. The blends in the table below return 0.
  EXPECT_EQ(Slerp(0.1f, 0.2f, 0.3f, 0.9f, 0.1f, 0.2f, 0.3f, 0.9f, cx, cy, cz, cw, 0.7f), 1);
  EXPECT_EQ(cx, 0.1f);
  EXPECT_EQ(cw, 0.9f);
}

TEST(Slerp, Table) {
  const float s225 = float(std::sin(M_PI / 8)), c225 = float(std::cos(M_PI / 8));
  struct Case {
    float a[4], b[4], t, c[4];
  } cases[] = {
      // B = -A: the shorter way gives A for every t.
      {{0, 0, kS45, kC45}, {0, 0, -kS45, -kC45}, 0.3f, {0, 0, kS45, kC45}},
      // d = 0: B is negated.
      {{0, 0, 0, 1}, {0, 0, 1, 0}, 0.5f, {0, 0, -kS45, kC45}},
      {{0, 0, 0, 1}, {0, 0, kS45, kC45}, 0.5f, {0, 0, s225, c225}},
      {{0, 0, 0, 1}, {0, 0, kS45, kC45}, 0.0f, {0, 0, 0, 1}},
      {{0, 0, 0, 1}, {0, 0, kS45, kC45}, 1.0f, {0, 0, kS45, kC45}},
      // At t = 1 with A.B < 0 the result is -B.
      {{0, 0, 0, 1}, {0, 0, kS45, -kC45}, 1.0f, {0, 0, -kS45, kC45}},
  };
  for (const auto& c : cases) {
    float r[4];
    EXPECT_EQ(Slerp(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], r[0], r[1],
                    r[2], r[3], c.t),
              0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], c.c[i], 1e-5) << i << " t " << c.t;
  }
}

}  // namespace

/*
 * Pins down the conventions of TMatrix that placing entities depends on. Points are treated as
 * rows, with the move in row 3, and each operation is applied in the matrix's own axes, so the one
 * called last acts on a point first. The tests compare shortcuts such as TForm and Rotate with the
 * same steps made one by one, and check by hand-worked numbers which elements an operation may
 * change. Column 3 gets special care, because some operations leave it alone and others compute
 * it.
 */
#include "engine3d/matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Placement {
  float x, y, z, pitch, yaw, roll, sx, sy, sz;
};

// The slow but plain reference for TForm. Because the last call acts first, a point is scaled,
// rolled, pitched, yawed and then moved.
TMatrix chain(const Placement& p) {
  TMatrix m;
  m.LoadIdentity();
  m.Translate(p.x, p.y, p.z);
  m.RotateYaw(p.yaw);
  m.RotatePitch(p.pitch);
  m.RotateRoll(p.roll);
  m.Scale(p.sx, p.sy, p.sz);
  return m;
}

// A tolerance of 0 demands equal values, for cases where both sides do the same arithmetic.
void expectNear(const TMatrix& a, const TMatrix& b, float tol = 1e-5f) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.grid[i][j], b.grid[i][j], tol) << i << "," << j;
}

TEST(Matrix, NewIsAllZeroAndIdentityIsUnit) {
  TMatrix m;
  for (auto& row : m.grid)
    for (float v : row) EXPECT_EQ(v, 0.0f);
  m.LoadIdentity();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(m.grid[i][j], i == j ? 1.0f : 0.0f);
}

TEST(Matrix, TFormMatchesTheComposedChain) {
  // The single-axis rows tell which angle is wrong; the last rows mix everything, with angles past
  // 90 degrees, unequal scales and a mirrored x axis.
  const Placement cases[] = {
      {0, 0, 0, 0, 0, 0, 1, 1, 1},
      {1, 2, 3, 0, 0, 0, 1, 1, 1},
      {0, 0, 0, 30, 0, 0, 1, 1, 1},
      {0, 0, 0, 0, 45, 0, 1, 1, 1},
      {0, 0, 0, 0, 0, 60, 1, 1, 1},
      {5, -2, 7, 10, 20, 30, 1, 1, 1},
      {-3, 4, 1, -75, 130, -200, 2, 0.5f, 3},
      {0, 0, 0, 90, 90, 90, -1, 1, 1},
  };
  for (const auto& p : cases) {
    TMatrix t;
    t.grid[0][3] = 9;  // old contents play no part
    t.TForm(p.x, p.y, p.z, p.pitch, p.yaw, p.roll, p.sx, p.sy, p.sz);
    SCOPED_TRACE(testing::Message() << p.pitch << " " << p.yaw << " " << p.roll);
    expectNear(t, chain(p));
  }
}

// Each axis is tried on both directions it moves, so a transposed or reversed rotation fails.
TEST(Matrix, RotationSensesAtNinetyDegrees) {
  // Positive 90: pitch +y -> +z, yaw +z -> +x, roll +x -> +y.
  struct Case {
    int axis;  // 0 pitch, 1 yaw, 2 roll
    float in[3], out[3];
  } cases[] = {
      {0, {0, 1, 0}, {0, 0, 1}},  {0, {0, 0, 1}, {0, -1, 0}}, {1, {0, 0, 1}, {1, 0, 0}},
      {1, {1, 0, 0}, {0, 0, -1}}, {2, {1, 0, 0}, {0, 1, 0}},  {2, {0, 1, 0}, {-1, 0, 0}},
  };
  for (const auto& c : cases) {
    TMatrix m;
    m.LoadIdentity();
    if (c.axis == 0) m.RotatePitch(90);
    if (c.axis == 1) m.RotateYaw(90);
    if (c.axis == 2) m.RotateRoll(90);
    float x = c.in[0], y = c.in[1], z = c.in[2];
    m.TransformPoint(x, y, z);
    EXPECT_NEAR(x, c.out[0], 1e-6f) << c.axis;
    EXPECT_NEAR(y, c.out[1], 1e-6f) << c.axis;
    EXPECT_NEAR(z, c.out[2], 1e-6f) << c.axis;
  }
}

TEST(Matrix, OperationCalledLastActsFirst) {
  TMatrix a;
  a.LoadIdentity();
  a.Translate(1, 0, 0);
  a.Scale(2, 2, 2);
  float x = 1, y = 0, z = 0;
  a.TransformPoint(x, y, z);
  // 1 * 2 + 1 = 3; in the other order below, (1 + 1) * 2 = 4.
  EXPECT_FLOAT_EQ(x, 3);  // scaled, then moved

  TMatrix b;
  b.LoadIdentity();
  b.Scale(2, 2, 2);
  b.Translate(1, 0, 0);
  x = 1;
  b.TransformPoint(x, y, z);
  EXPECT_FLOAT_EQ(x, 4);  // moved along the scaled axis
  EXPECT_FLOAT_EQ(b.grid[3][0], 2);
}

TEST(Matrix, MultiplyKeepsColumnThreeWhileMultiply0ComputesIt) {
  TMatrix a;
  a.LoadIdentity();
  // Values that a plain placement never has in column 3, so that keeping and computing the column
  // give different results.
  a.grid[0][3] = 0.5f;
  a.grid[3][3] = 2.0f;
  TMatrix m;
  m.LoadIdentity();
  m.grid[3][0] = 4;
  m.grid[1][0] = 3;

  TMatrix keep = a;
  keep.Multiply(m);
  EXPECT_EQ(keep.grid[0][3], 0.5f);
  EXPECT_EQ(keep.grid[3][3], 2.0f);
  EXPECT_EQ(keep.grid[1][3], 0.0f);
  EXPECT_FLOAT_EQ(keep.grid[3][0], 4);
  EXPECT_FLOAT_EQ(keep.grid[1][0], 3);

  TMatrix full = a;
  full.Multiply0(m);
  // column 3 of row i = sum over k of a[k][3] * m[i][k]
  EXPECT_FLOAT_EQ(full.grid[3][3], 0.5f * 4 + 2.0f);
  // Row 1 of m has 3 in column 0 and 1 in column 1: 0.5 * 3 + 0 * 1 = 1.5, where Multiply above
  // left 0.
  EXPECT_FLOAT_EQ(full.grid[1][3], 0.5f * 3);
  EXPECT_FLOAT_EQ(full.grid[3][0], 4);
}

TEST(Matrix, MultiplyBySelfUsesOldValues) {
  TMatrix a;
  a.TForm(1, 2, 3, 0, 90, 0, 1, 1, 1);
  TMatrix expect = a;
  TMatrix copy = a;
  expect.Multiply(copy);
  // The argument is the object being written, so elements already replaced must not be read back
  // as input. The result has to equal the one from a separate copy exactly.
  a.Multiply(a);
  expectNear(a, expect, 0);
}

TEST(Matrix, ZeroVariantsAgreeWithTheirTwins) {
  TMatrix base;
  // Three turns, a move and unequal scales leave no convenient zeros or equal axes that could hide
  // a swapped element.
  base.TForm(1, -2, 3, 15, 25, 35, 1, 2, 3);
  for (int op = 0; op < 5; ++op) {
    TMatrix a = base, b = base;
    switch (op) {
      case 0:
        a.Translate(3, 4, 5);
        b.Translate0(3, 4, 5);
        break;
      case 1:
        a.Scale(3, 4, 5);
        b.Scale0(3, 4, 5);
        break;
      case 2:
        a.RotatePitch(33);
        b.RotatePitch0(33);
        break;
      case 3:
        a.RotateYaw(33);
        b.RotateYaw0(33);
        break;
      case 4:
        a.RotateRoll(33);
        b.RotateRoll0(33);
        break;
    }
    SCOPED_TRACE(op);
    expectNear(a, b);
  }
}

TEST(Matrix, RotateTurnsYawThenPitchThenRoll) {
  TMatrix a, b;
  a.LoadIdentity();
  b.LoadIdentity();
  // The arguments come as pitch, yaw, roll, but yaw is applied first.
  a.Rotate(10, 20, 30);
  b.RotateYaw(20);
  b.RotatePitch(10);
  b.RotateRoll(30);
  expectNear(a, b, 0);
}

TEST(Matrix, TranslateAndScaleTouchOnlyTheirElements) {
  TMatrix m;
  // Fills the matrix with 1 to 16, so every element is different and a change in the wrong place
  // shows.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m.grid[i][j] = float(i * 4 + j + 1);
  TMatrix t = m;
  t.Translate(1, 0, 0);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(t.grid[3][j], m.grid[0][j] + m.grid[3][j]);
  // Stays 16. A full product would add the 4 from row 0 and give 20.
  EXPECT_EQ(t.grid[3][3], m.grid[3][3]);
  TMatrix s = m;
  s.Scale(2, 3, 4);
  // Scaling multiplies columns 0 to 2 of the first three rows: the 11 at [2][2] becomes 44, while
  // the 4 here and row 3 stay.
  EXPECT_EQ(s.grid[0][3], m.grid[0][3]);
  EXPECT_EQ(s.grid[2][2], m.grid[2][2] * 4);
  EXPECT_EQ(s.grid[3][1], m.grid[3][1]);
}

}  // namespace

/*
 * Checks the rectangle geometry, colour splitting, record defaults and keyboard editor of the dim
 * header. The edges are computed on request from position, size, scale, origin and offset, and the
 * hit tests compare a point with those edges, so changing a field takes effect at the next call.
 * The editor test feeds key events through the platform layer, whose key state outlives a test and
 * is therefore flushed around it.
 */
#include "foundation/gfx/dim.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input.h"

namespace {

struct EdgeCase {
  const char* name;
  float x, y, w, h, sx, sy;
  int origin;
  float xoff, yoff;
  float left, top, right, bottom;
};

// With origin 0, x and y are the unscaled top left corner and scaling works about the centre: 100
// + 200 / 2 = 200, half width 100 * 1.14 = 114, so the edges are 86 and 314. With origin 1, x and
// y are the centre itself. Any other origin is pinned to 0, 0 with the scaled size and ignores the
// offset.
TEST(DimTest, EdgesByOriginScaleAndOffset) {
  const EdgeCase cases[] = {
      {"top-left, scale 1", 100, 50, 200, 40, 1, 1, 0, 0, 0, 100, 50, 300, 90},
      {"top-left, enlarged", 100, 50, 200, 40, 1.14f, 1.14f, 0, 0, 0, 86, 47.2f, 314, 92.8f},
      {"top-left, halved", 100, 50, 200, 40, 0.5f, 0.5f, 0, 0, 0, 150, 60, 250, 80},
      {"centre, scale 1", 100, 50, 200, 40, 1, 1, 1, 0, 0, 0, 30, 200, 70},
      {"centre, halved", 100, 50, 200, 40, 0.5f, 0.5f, 1, 0, 0, 50, 40, 150, 60},
      {"centre, enlarged", 100, 50, 200, 40, 1.5f, 2, 1, 0, 0, -50, 10, 250, 90},
      {"offset", 100, 50, 200, 40, 1, 1, 0, 5, -3, 105, 47, 305, 87},
      {"unknown origin", 100, 50, 200, 40, 1.5f, 0.5f, 2, 5, 5, 0, 0, 300, 20},
      {"plain construction", 100, 50, 200, 40, 0, 0, 0, 0, 0, 200, 70, 200, 70},
  };
  for (const EdgeCase& c : cases) {
    TDim d;
    d.x = c.x;
    d.y = c.y;
    d.width = c.w;
    d.height = c.h;
    d.scalex = c.sx;
    d.scaley = c.sy;
    d.origin = c.origin;
    d.xoffset = c.xoff;
    d.yoffset = c.yoff;
    EXPECT_NEAR(d.Left(), c.left, 1e-3) << c.name;
    EXPECT_NEAR(d.Top(), c.top, 1e-3) << c.name;
    EXPECT_NEAR(d.Right(), c.right, 1e-3) << c.name;
    EXPECT_NEAR(d.Bottom(), c.bottom, 1e-3) << c.name;
  }
}

TEST(DimTest, HitTestsAreStrictOnEveryEdge) {
  auto d = CreateDim(100, 50, 200, 40, 0, 1, 1, 0);
  EXPECT_EQ(d->xoffset, 0);
  struct Hit {
    float px, py;
    int in;
  } hits[] = {
      {100, 60, 0}, {101, 60, 1},    {299.5f, 89.5f, 1}, {300, 60, 0},     {150, 50, 0},
      {150, 90, 0}, {150, 50.5f, 1}, {99.9f, 60, 0},     {150, 89.99f, 1},
  };
  for (const Hit& h : hits) EXPECT_EQ(d->InXY(h.px, h.py), h.in) << h.px << "," << h.py;
  EXPECT_EQ(d->InX(100), 0);
  EXPECT_EQ(d->InX(200), 1);
  EXPECT_EQ(d->InY(90), 0);
  EXPECT_EQ(d->InY(70), 1);

  // in() takes the other rectangle's x and y as the point; its size and scale are left at their
  // defaults here.
  TDim other;
  other.x = 100;
  other.y = 60;
  EXPECT_EQ(d->in(other), 0);
  other.x = 101;
  EXPECT_EQ(d->in(other), 1);

  // A plainly made rectangle has scale 0 and holds no point.
  TDim zero;
  zero.width = 50;
  zero.height = 50;
  EXPECT_EQ(zero.InXY(25, 25), 0);
}

TEST(DimTest, ScaleKeepsTheCentre) {
  auto d = CreateDim(100, 50, 200, 40, 0, 1, 1, 0);
  for (float s : {0.25f, 0.5f, 1.0f, 1.14f, 2.0f}) {
    d->scalex = s;
    d->scaley = s;
    EXPECT_NEAR((d->Left() + d->Right()) / 2, 200, 1e-3) << s;
    EXPECT_NEAR((d->Top() + d->Bottom()) / 2, 70, 1e-3) << s;
    EXPECT_NEAR(d->Right() - d->Left(), 200 * s, 1e-3) << s;
  }
}

TEST(DimTest, ColourComponents) {
  // The bytes run alpha, red, green, blue from the top: 0x80, 0xFF, 0x40, 0x20 give 128, 255, 64,
  // 32. The cast is needed because the literal does not fit a signed int.
  auto c = TColor::Create(static_cast<int>(0x80FF4020u));
  EXPECT_EQ(c->r, 255);
  EXPECT_EQ(c->g, 64);
  EXPECT_EQ(c->b, 32);
  EXPECT_EQ(c->a, 128);
  EXPECT_EQ(c->argb, static_cast<int>(0x80FF4020u));
  c->Color(static_cast<int>(0xFF0000FFu));
  EXPECT_EQ(c->a, 255);
  EXPECT_EQ(c->r, 0);
  EXPECT_EQ(c->b, 255);
  // A negative value must not drag its sign into the result: the top byte comes out as 255, not
  // -1.
  EXPECT_EQ(TColor::Alpha(-1), 255);
  EXPECT_EQ(TColor::Green(0x00123400), 0x34);
}

TEST(DimTest, SmallRecordDefaults) {
  TACL acl;
  EXPECT_EQ(acl.dim, nullptr);
  EXPECT_EQ(acl.enabled, 1);
  EXPECT_EQ(acl.visible, 1);
  TRSA rsa;
  EXPECT_EQ(rsa.rotation, 0);
  EXPECT_EQ(rsa.scale, 0);
}

TEST(DimTest, KeyboardEditorMovesResizesAndPrints) {
  plat::flushKeys();
  TDim d;
  d.x = 120;
  d.y = 40;
  d.width = 10;
  d.height = 20;
  plat::test::keyEvent(39, true);  // right
  plat::test::keyEvent(38, true);  // up
  plat::test::keyEvent(87, true);  // W: wider
  plat::test::keyEvent(65, true);  // A: lower
  // Held keys act once per call, one unit each, so two calls move x from 120 to 122 and shrink the
  // height from 20 to 18.
  EditDim(d);
  EditDim(d);
  EXPECT_EQ(d.x, 122);
  EXPECT_EQ(d.y, 38);
  EXPECT_EQ(d.width, 12);
  EXPECT_EQ(d.height, 18);
  plat::flushKeys();
  plat::test::keyEvent(80, true);
  plat::test::keyEvent(80, false);
  testing::internal::CaptureStdout();
  EditDim(d);
  std::string out = testing::internal::GetCapturedStdout();
  // Nine significant digits are printed, so 122 gets six decimals and 38 gets seven.
  EXPECT_EQ(out, "X: 122.000000\nY: 38.0000000\nW: 12.0000000\nH: 18.0000000\n");
  plat::flushKeys();
}

}  // namespace

// The debug overlay's text on the picture, and the state it leaves for the 3D pass.
#include <GL/glew.h>

#include "engine3d/procedural.h"
#include "gl_scene_fixture.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"

namespace {

using DebugOverlayGL = Scene3DTest;

// White pixels in [x0, x1) x [y0, y1).
int whiteIn(int x0, int y0, int x1, int y1) {
  auto pm = plat::grabPixmap(x0, y0, x1 - x0, y1 - y0);
  int n = 0;
  for (int y = 0; y < pm->height(); ++y)
    for (int x = 0; x < pm->width(); ++x)
      if ((pm->readPixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu) ++n;
  return n;
}

TEST_F(DebugOverlayGL, TextIsWhiteAtItsPixelWhateverTheMatricesAndTheTwoDColour) {
  // A 3D camera's view and matrices, and a red 2D colour at half alpha.
  auto cam = camera();
  RenderWorld();
  plat::setColor(255, 0, 0);
  plat::setAlpha(0.5f);
  glEnable(GL_DEPTH_TEST);

  EXPECT_EQ(DebugText(100, 200, "MMMM"), 0);
  EXPECT_GT(whiteIn(100, 200, 140, 216), 20);
  EXPECT_EQ(whiteIn(0, 0, 800, 200), 0);
  EXPECT_EQ(whiteIn(0, 216, 800, 600), 0);
  EXPECT_EQ(whiteIn(0, 200, 100, 216), 0);

  // What it leaves: lighting on, 2D texturing off, the texture matrix selected.
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_TEXTURE);
  GLint unit = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &unit);
  EXPECT_EQ(unit, GL_TEXTURE0_ARB);
  // The camera's projection is back in place, and the 2D colour is the caller's.
  GLdouble proj[16] = {};
  glGetDoublev(GL_PROJECTION_MATRIX, proj);
  EXPECT_DOUBLE_EQ(proj[0], cam->proj_mat[0]);
  EXPECT_DOUBLE_EQ(proj[11], cam->proj_mat[11]);
  int r = 0, g = 0, b = 0;
  plat::getColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.5f);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
}

TEST_F(DebugOverlayGL, EntityOverlayFillsItsRowsAndLeavesTheGapsEmpty) {
  plat::flushKeys();
  TGlobal::cno = 0;
  auto piv = CreatePivot();
  NameEntity(piv, "pivot");
  EXPECT_EQ(DebugEntity(piv), 0);
  for (int y : {80, 120, 220, 260, 360, 400, 460}) EXPECT_GT(whiteIn(0, y, 100, y + 16), 0) << y;
  for (int y : {100, 240, 380}) EXPECT_EQ(whiteIn(0, y, 800, y + 18), 0) << y;
  EXPECT_GT(whiteIn(300, 460, 400, 476), 0);  // the matrix's last column
  glDisable(GL_LIGHTING);
}

}  // namespace

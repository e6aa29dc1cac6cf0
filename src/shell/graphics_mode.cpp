/*
 * Passes the shared size, depth and rate to the engine to open the graphics mode, then switches to
 * 2D drawing.
 */
#include "shell/graphics_mode.h"

#include "engine3d/global.h"
#include "foundation/gfx/switch2d.h"

int Width = 800;
int height = 600;
int depth = 32;

namespace {
constexpr int kRate = 60;
}

int grafika(int mode, int first) {
  if (mode == 1 && first != 0) Graphics3D(Width, height, depth, 0, kRate);
  Graphics3D(Width, height, depth, mode, kRate);
  if (mode == 0) centerWindow();
  Use2D();
  return 0;
}

int centerWindow() { return 0; }

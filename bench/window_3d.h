// The 800 x 600 window of the benchmarks that draw in 3D, with the engine's start-up state.
#pragma once

#include "engine3d/global.h"
#include "platform/graphics.h"

// False with no display.
inline bool open3DWindow() {
  if (!plat::graphicsOpen() && !plat::openGraphics(800, 600, 0, 60)) return false;
  TGlobal::width = 800;
  TGlobal::height = 600;
  TGlobal::GraphicsInit();
  return true;
}

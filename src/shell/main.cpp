// Program entry: hands the start routine to the platform.
#include "platform/app.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/build_info.h"

namespace {

// Until the game shell exists: open the window and run an empty frame loop.
int start() {
  plat::setAppTitle(shell::kGameTitle);
  if (!plat::openGraphics(800, 600, 0, 60)) {
    plat::printErr("Could not open the graphics mode");
    return 1;
  }
  while (!plat::keyHit(27)) {
    plat::cls();
    plat::flip();
  }
  return 0;
}

}  // namespace

int main() { return plat::run(start); }

#include "ponies/statystyki.h"

#include "platform/image.h"

std::shared_ptr<TStatystyki> statystyki;

int TStatystyki::setup() {
  // stand-in: the statistics window's pictures and buttons are not loaded
  plec[0] = plat::loadImage("gfx/gui/man.png");
  plec[1] = plat::loadImage("gfx/gui/woman.png");
  return 0;
}

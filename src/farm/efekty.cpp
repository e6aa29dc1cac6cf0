#include "farm/efekty.h"

#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::array<std::shared_ptr<plat::Image>, 2> TKonfetti::img;

std::list<std::shared_ptr<TKonfetti>> listaKonfetti;

int TKonfetti::setup() {
  img[0] = plat::loadImage("gfx/particle/konf1.png", plat::kDefaultFlags);
  img[1] = plat::loadImage("gfx/particle/konf2.png", plat::kDefaultFlags);
  for (auto& i : img)
    if (i) i->midHandle();
  return 0;
}


#include "farm/efekty.h"

#include "platform/draw2d.h"
#include "platform/image.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

std::array<std::shared_ptr<plat::Image>, 2> TKonfetti::img;

std::list<std::shared_ptr<TSerduszko>> listaSerduszek;
std::list<std::shared_ptr<TKonfetti>> listaKonfetti;
std::list<std::shared_ptr<TZebrany>> listaZebranych;

int TKonfetti::setup() {
  img[0] = plat::loadImage("gfx/particle/konf1.png", plat::kDefaultFlags);
  img[1] = plat::loadImage("gfx/particle/konf2.png", plat::kDefaultFlags);
  for (auto& i : img)
    if (i) i->midHandle();
  return 0;
}

int TSerduszko::updateAll() {
  // stand-in: hearts are not built
  return 0;
}
int TSerduszko::drawAll() {
  // stand-in: hearts are not built
  return 0;
}
int TZebrany::updateAll() {
  // stand-in: collected items do not fly yet
  return 0;
}
int TZebrany::drawAll() {
  // stand-in: collected items do not fly yet
  return 0;
}


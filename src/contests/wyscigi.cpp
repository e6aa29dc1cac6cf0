#include "contests/wyscigi.h"

#include "farm/farma.h"
#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/image.h"

std::list<std::shared_ptr<TPlotekZbelka>> listaBelek;
std::shared_ptr<TWyscigi> wyscigi;

int TWyscigi::setup() {
  // stand-in: the race's track, hurdles and pictures are not loaded
  kolo = plat::loadImage("gfx/gui/av.png");
  setup3d();
  return 0;
}

int TWyscigi::setup3d() {
  if (farma) camera = farma->camera;
  return 0;
}

int TWyscigi::playMusic() {
  if (muzykaGra == 0 && noMusic == 0) {
    muzyka = playMusicStream("sfx/ponys-song2.ogg", 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "WYSCIGI";
  }
  return 0;
}

int TWyscigi::stopMusic() {
  if (muzyka && noMusic == 0) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

int TWyscigi::draw() {
  // stand-in: the race draws nothing; its queued runners are dropped
  // The runners queued in layer 2 are the race's own walk (no meshes yet).
  if (zBuffer && zBuffer->ileWarstw > 2) zBuffer->layers[2]->clear();
  return 0;
}

int TWyscigi::rysuj() {
  // stand-in: the race track is not drawn yet
  return 0;
}

int TWyscigi::UpdateWorld(int) {
  // stand-in: no runner moves or is queued
  return 0;
}

int TWyscigi::start(const std::shared_ptr<TKucyk>&) {
  // stand-in: the race screen is not built yet
  return 0;
}

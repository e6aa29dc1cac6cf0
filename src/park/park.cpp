#include "park/park.h"

#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park_places.h"

std::shared_ptr<TPark> park;

int TPark::setup3d() {
  // stand-in: the park's camera, light and maps are not made yet
  registerParkPlaces();
  return 0;
}

int TPark::playMusic() {
  if (muzykaGra == 0) {
    muzyka = playMusicStream(nextRotationSong(), 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "PARK";
  }
  return 0;
}

int TPark::stopMusic() {
  if (muzyka) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

int TPark::updateMusic() {
  if (muzykaGra == 0)
    playMusic();
  else
    globalMusicUpdate2();
  return 0;
}

int TPark::rysuj(int) {
  // stand-in: only the queued layers are drawn: no ground, ponies' meshes, effects or bars
  // The queued layers; the ponies of layer 2 are the park's own walk (no meshes yet).
  if (!zBuffer || zBuffer->ileWarstw < 7) return 0;
  zBuffer->sortLayer(1);
  zBuffer->sortLayer(2);
  for (int layer : {0, 5, 3, 1, 4}) zBuffer->drawLayer(layer, 1);
  zBuffer->layers[2]->clear();
  zBuffer->drawLayer(6, 1);
  return 0;
}

int TPark::zachmurzenie() {
  // stand-in: no clouds are made yet
  return 0;
}

int TPark::nastepnyKucyk() {
  // stand-in: the park view does not follow its ponies yet
  return 0;
}

int TPark::poprzedniKucyk() {
  // stand-in: the park view does not follow its ponies yet
  return 0;
}

void parkCentrujNaKucyka(const std::shared_ptr<TKucyk>&) {
  // stand-in: the park view is not scrolled yet
}

#include "park/park.h"

#include "farm/farma.h"
#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/park_places.h"
#include "economy/zakupy.h"
#include "ponies/kucyk.h"

std::shared_ptr<TPark> park;

int TPark::setup3d() {
  // stand-in: the park's camera, light and maps are not made yet
  registerParkPlaces();
  if (farma) camera = farma->camera;
  return 0;
}

int TPark::start(const std::shared_ptr<TKucyk>& pony) {
  // stand-in: the park is not built: it returns at once with the farm fading back in
  if (pony) kucyk = pony;
  if (farma) {
    farma->dFade = 0;
    farma->fade = 0.96f;
    farma->celPoFade = 0;
  }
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

TWspolrzedne parkCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony) {
  // stand-in: the park view does not scroll yet
  return pony ? TWspolrzedne{pony->screenx, pony->screeny} : TWspolrzedne{};
}

int TMapaParku::sprawdzVA() {
  // stand-in: the park map's objects are not read, so its grid is not rebuilt
  return 0;
}

int TPark::jestMiejsce(int i) {
  int n = 0;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "PARK" && k->numerMiejsca == i) ++n;
  return n < 4 ? 1 : 0;
}

int TPark::nastepnyKucyk() {
  // stand-in: the park view does not follow its ponies yet
  return 0;
}

int TPark::poprzedniKucyk() {
  // stand-in: the park view does not follow its ponies yet
  return 0;
}

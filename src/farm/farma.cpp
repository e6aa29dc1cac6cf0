#include "farm/farma.h"

#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "ponies/kucyk.h"

std::shared_ptr<TFarma> farma;

int TFarma::playMusic() {
  if (muzykaGra == 0 && noMusic == 0) {
    muzyka = playMusicStream(nextRotationSong(), 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "FARMA";
  }
  return 0;
}

int TFarma::stopMusic() {
  if (muzyka && noMusic == 0) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

int TFarma::rysuj(int) {
  // The queued layers in the farm's order; layer 2 holds the ponies, drawn by the farm
  // itself (their meshes are not drawn yet).
  if (!zBuffer || zBuffer->ileWarstw < 7) return 0;
  zBuffer->sortLayer(1);
  zBuffer->sortLayer(2);
  for (int layer : {0, 5, 3, 1, 4}) zBuffer->drawLayer(layer, 1);
  zBuffer->layers[2]->clear();
  zBuffer->drawLayer(6, 1);
  return 0;
}

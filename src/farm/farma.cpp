#include "farm/farma.h"

#include "foundation/sound/music.h"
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

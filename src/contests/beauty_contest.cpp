#include "contests/beauty_contest.h"

#include "foundation/sound/music.h"

std::shared_ptr<TBeautyContest> konkursPieknosci;

int TBeautyContest::setup() { return 0; }

int TBeautyContest::playMusic() {
  if (muzykaGra == 0 && noMusic == 0) {
    muzyka = playMusicStream("sfx/ponys-song1.ogg", 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "KONKURS";
  }
  return 0;
}

int TBeautyContest::stopMusic() {
  if (muzyka) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

int TBeautyContest::draw() { return 0; }

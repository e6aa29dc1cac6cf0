#include "contests/beauty_contest.h"

#include "contests/contest_places.h"
#include "foundation/gfx/sparks.h"
#include "foundation/sound/music.h"

std::shared_ptr<TBeautyContest> konkursPieknosci;

int TBeautyContest::setup() {
  // stand-in: the beauty contest's pictures and judges are not loaded yet
  registerContestPlaces();
  for (int i = 0; i < 3; ++i) loadSparkImage(i, "gfx/particle/" + std::to_string(i + 1) + ".png");
  return 0;
}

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

int TBeautyContest::draw() {
  // stand-in: the beauty contest draws nothing
  return 0;
}

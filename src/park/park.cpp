#include "park/park.h"

#include "foundation/sound/music.h"

std::shared_ptr<TPark> park;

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

#include "park/wesele.h"

#include "foundation/sound/music.h"

std::shared_ptr<TWesele> wesele;

int TWesele::setup() {
  // stand-in: the wedding party's map, camera and pictures are not loaded
  return 0;
}

int TWesele::playMusic() {
  if (muzykaGra == 0) {
    muzyka = playMusicStream(nextRotationSong(), 1, 1.0f);
    muzykaGra = 1;
    muzykaLokalizacja = "WESELE";
  }
  return 0;
}

int TWesele::stopMusic() {
  if (muzyka) {
    muzyka->stop();
    muzyka->free();
  }
  muzykaGra = 0;
  return 0;
}

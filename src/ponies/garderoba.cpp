#include "ponies/garderoba.h"

#include "foundation/sound/music.h"

std::shared_ptr<TGarderoba> garderoba;
int clickedButton = 0;
int holdedButton = 0;

int TGarderoba::setup() { return 0; }

int TGarderoba::playMusic() {
  music = playMusicStream("sfx/ponys-song3.ogg", 1, 1.0f);
  muzykaLokalizacja = "GARDEROBA";
  muzykaGra = 1;
  return 0;
}

int TGarderoba::stopMusic() {
  if (music) {
    music->stop();
    music->free();
  }
  muzykaGra = 0;
  return 0;
}

int TGarderoba::updateWorld() { return 0; }

int TGarderoba::rysuj() { return 0; }

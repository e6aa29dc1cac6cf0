#include "ponies/garderoba.h"

#include "foundation/sound/music.h"
#include "ponies/pony_places.h"

std::shared_ptr<TGarderoba> garderoba;
int clickedButton = 0;
int holdedButton = 0;

int TGarderoba::setup() {
  // stand-in: the wardrobe's pictures, price lists and 3D preview are not loaded yet
  registerPonyPlaces();
  return 0;
}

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

int TGarderoba::updateWorld() {
  // stand-in: the 3D preview pony is not posed
  return 0;
}

int TGarderoba::rysuj() {
  // stand-in: the wardrobe screen draws nothing
  return 0;
}

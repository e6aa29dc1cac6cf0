#include "ponies/tworzenie_kuca.h"

#include "foundation/sound/music.h"

std::shared_ptr<TTworzenieKuca> tworzenie;

int TTworzenieKuca::setup() {
  // stand-in: the pony creator's pictures, buttons and preview are not loaded
  return 0;
}

int TTworzenieKuca::playMusic() {
  music = playMusicStream("sfx/ponys-song3.ogg", 1, 1.0f);
  muzykaLokalizacja = "GARDEROBA";
  muzykaGra = 1;
  return 0;
}

int TTworzenieKuca::rysuj() {
  // stand-in: the pony creator draws nothing
  return 0;
}

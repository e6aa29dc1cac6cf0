#include "ponies/tworzenie_kuca.h"

#include <string>

#include "foundation/sound/music.h"
#include "platform/app.h"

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

std::shared_ptr<TKuc> TKuc::stworzZKucyka(const std::shared_ptr<TKucyk>& pony) {
  // stand-in: the copy holds only its pony; no looks or 3D parts are copied
  auto k = std::make_shared<TKuc>();
  k->kucyk = pony;
  return k;
}

int edytujKucyki(const std::list<std::shared_ptr<TKuc>>& list) {
  // stand-in: the pony creator is not shown: the ponies keep the looks they have
  plat::print("ile: " + std::to_string(list.size()));
  return 0;
}

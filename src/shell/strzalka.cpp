#include "shell/strzalka.h"

std::list<std::shared_ptr<TStrzalka>> listaStrzalek;

int TStrzalka::setup() {
  // stand-in: the tutorial arrow pictures are not loaded
  return 0;
}

std::shared_ptr<TStrzalka> TStrzalka::dodaj(int x, int y, int kat) {
  auto a = std::make_shared<TStrzalka>();
  a->x = x;
  a->y = y;
  a->kat = kat;
  listaStrzalek.push_back(a);
  return a;
}

int TStrzalka::doFarmy() {
  // stand-in: arrows do not follow the farm view yet
  return 0;
}

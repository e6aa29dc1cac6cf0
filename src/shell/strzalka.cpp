#include "shell/strzalka.h"

#include "platform/clock.h"

std::list<std::shared_ptr<TStrzalka>> listaStrzalek;

int TStrzalka::setup() {
  // stand-in: the tutorial arrow pictures are not loaded
  return 0;
}

std::shared_ptr<TStrzalka> TStrzalka::dodaj(int x, int y, int kat) {
  auto s = std::make_shared<TStrzalka>();
  s->x = x;
  s->y = y;
  s->kat = kat;
  listaStrzalek.push_back(s);
  return s;
}

int TStrzalka::usun() {
  czasZycia = plat::millis() - 1;
  return 0;
}

int TStrzalka::drawAll() {
  // stand-in: the arrows are not drawn
  return 0;
}

int TStrzalka::oczysc() {
  for (const auto& s : listaStrzalek)
    if (s) s->usun();
  return 0;
}

int TStrzalka::doFarmy() {
  // stand-in: arrows do not follow the farm view yet
  return 0;
}

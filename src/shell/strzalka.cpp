#include "shell/strzalka.h"

#include "platform/clock.h"

std::list<std::shared_ptr<TStrzalka>> listaStrzalek;

int TStrzalka::setup() {
  // stand-in: the tutorial arrow pictures are not loaded
  return 0;
}

int TStrzalka::oczysc() {
  const int now = plat::millis();
  for (const auto& a : listaStrzalek)
    if (a) a->czasZycia = now - 1;
  return 0;
}

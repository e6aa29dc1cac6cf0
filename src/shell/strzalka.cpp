#include "shell/strzalka.h"

std::list<std::shared_ptr<TStrzalka>> listaStrzalek;

int TStrzalka::setup() {
  // stand-in: the tutorial arrow pictures are not loaded
  return 0;
}

int TStrzalka::drawAll() {
  // stand-in: tutorial arrows are not drawn yet
  return 0;
}

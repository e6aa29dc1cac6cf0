#include "ponies/wybieranie_jedzenia.h"

std::shared_ptr<TWybieranieJedzenia> wybierzJedzenie;

int TWybieranieJedzenia::setup() {
  // stand-in: the food choice window's pictures and buttons are not loaded
  return 0;
}

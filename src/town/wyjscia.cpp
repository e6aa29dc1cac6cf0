#include "town/wyjscia.h"

std::shared_ptr<TSkatePark> skatepark;
std::shared_ptr<TBiblioteka> biblioteka;
std::shared_ptr<TDyskoteka> dyskoteka;

int TSkatePark::setup() {
  // stand-in: the skate park's pictures and buttons are not loaded
  return 0;
}

int TBiblioteka::setup() {
  // stand-in: the library's pictures and buttons are not loaded
  return 0;
}

int TDyskoteka::setup() {
  // stand-in: the disco's pictures and buttons are not loaded
  return 0;
}

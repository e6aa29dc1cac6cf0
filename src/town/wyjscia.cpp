#include "town/wyjscia.h"

#include "town/lista_wyjsc.h"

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

int TSkatePark::start() {
  // stand-in: the skate park is not built yet; the town map stays open
  if (Wyjscie) Wyjscie->wyjdz = 0;
  return 0;
}

int TBiblioteka::start() {
  // stand-in: the library is not built yet; the town map stays open
  if (Wyjscie) Wyjscie->wyjdz = 0;
  return 0;
}

int TDyskoteka::start() {
  // stand-in: the disco is not built yet; the town map stays open
  if (Wyjscie) Wyjscie->wyjdz = 0;
  return 0;
}

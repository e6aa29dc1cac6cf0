#include "town/restauracja.h"

#include "town/lista_wyjsc.h"

std::list<std::shared_ptr<TDanie>> listaDan;
std::shared_ptr<TRestauracja> restauracja;

int TRestauracja::setup() {
  // stand-in: the restaurant's pictures, buttons and dishes are not loaded
  return 0;
}

int TRestauracja::start() {
  // stand-in: the restaurant is not built yet; the town map stays open
  if (Wyjscie) Wyjscie->wyjdz = 0;
  return 0;
}

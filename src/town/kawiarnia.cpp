#include "town/kawiarnia.h"

#include "town/lista_wyjsc.h"

std::list<std::shared_ptr<TKawa>> listaKaw;
std::shared_ptr<TKawiarnia> kawiarnia;

int TKawiarnia::setup() {
  // stand-in: the cafe's pictures, buttons and menu are not loaded
  return 0;
}

int TKawiarnia::start() {
  // stand-in: the cafe is not built yet; the town map stays open
  if (Wyjscie) Wyjscie->wyjdz = 0;
  return 0;
}

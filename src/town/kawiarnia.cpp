#include "town/kawiarnia.h"

std::list<std::shared_ptr<TKawa>> listaKaw;
std::shared_ptr<TKawiarnia> kawiarnia;

int TKawiarnia::setup() {
  // stand-in: the cafe's pictures, buttons and menu are not loaded
  return 0;
}

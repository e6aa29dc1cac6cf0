#include "contests/dancing.h"

std::list<std::shared_ptr<TAnimacja>> listaAnimacji;
std::shared_ptr<TDancing> dancing;

int TDancing::setup() {
  // stand-in: the dancing game's pictures and buttons are not loaded
  return 0;
}

int TDancing::draw() {
  // stand-in: the dancing game draws nothing
  return 0;
}

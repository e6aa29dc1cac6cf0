#include "town/restauracja.h"

std::list<std::shared_ptr<TDanie>> listaDan;
std::shared_ptr<TRestauracja> restauracja;

int TRestauracja::setup() {
  // stand-in: the restaurant's pictures, buttons and dishes are not loaded
  return 0;
}

#include "farm/magazyn.h"

std::shared_ptr<TMagazyn> magazyn;

int TMagazyn::setup() {
  // stand-in: the storage window's pictures and buttons are not loaded
  return 0;
}

int TMagazyn::start() {
  // stand-in: the storage window is not built
  return 0;
}

#include "town/przedmioty.h"

std::shared_ptr<TPrzedmioty> przedmioty;
std::shared_ptr<TOfiarowanie> ofiarowanie;

int TPrzedmioty::setup() {
  // stand-in: the items window's pictures and buttons are not loaded
  return 0;
}

int TOfiarowanie::setup() {
  // stand-in: the gift chooser's pictures and buttons are not loaded
  return 0;
}

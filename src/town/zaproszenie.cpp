#include "town/zaproszenie.h"

std::shared_ptr<TZaproszenie> zaproszenie;

int TZaproszenie::setup() {
  // stand-in: the invitation window's pictures and buttons are not loaded
  return 0;
}

int TZaproszenie::setupObj() {
  // stand-in: the invitation window's objects are not made
  return 0;
}

#include "economy/konstrukt.h"

std::shared_ptr<TKonstrukt> konstrukt;

int TKonstrukt::clear() {
  // stand-in: the building tool has no chosen article or placement state to reset
  return 0;
}

int TKonstrukt::dziala() {
  // stand-in: the building tool is not built and never holds anything
  return 0;
}

int TKonstrukt::draw() {
  // stand-in: the building tool is not built
  return 0;
}

int TKonstrukt::drawTekst() {
  // stand-in: the building tool is not built
  return 0;
}

int TKonstrukt::update() {
  // stand-in: the building tool does not follow the pointer yet
  return 0;
}

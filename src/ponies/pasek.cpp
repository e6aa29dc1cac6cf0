#include "ponies/pasek.h"

std::shared_ptr<TPasek> pasek;

int TPasek::loadGfx() {
  // stand-in: the trait-bar pictures are not loaded
  return 0;
}

int TPasek::drawAll(const TKucyk&, int, int, int) {
  // stand-in: the need bars are not drawn yet
  return 0;
}

#include "ponies/pasek.h"

std::shared_ptr<TPasek> pasek;

int TPasek::loadGfx() {
  // stand-in: the trait-bar pictures are not loaded
  return 0;
}

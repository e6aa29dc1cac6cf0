#include "ponies/mucha.h"

int TMucha::setup() {
  // stand-in: the fly pictures are not loaded
  return 0;
}

int TMucha::drawAll(const std::list<std::shared_ptr<TMucha>>&) {
  // stand-in: flies are not drawn yet
  return 0;
}

#include "ponies/mucha.h"

int TMucha::setup() {
  // stand-in: the fly pictures are not loaded
  return 0;
}

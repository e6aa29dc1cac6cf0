#include "economy/konstrukt.h"

std::shared_ptr<TKonstrukt> konstrukt;

int TKonstrukt::clear() {
  // stand-in: the building tool has no chosen article or placement state to reset
  return 0;
}

#include "ponies/statystyki.h"

std::shared_ptr<TStatystyki> statystyki;

int TStatystyki::setup() {
  // stand-in: the statistics window's pictures and buttons are not loaded
  return 0;
}

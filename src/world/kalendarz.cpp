#include "world/kalendarz.h"

std::shared_ptr<TKalendarz> kalendarz;

int TKalendarz::setup() {
  // stand-in: the calendar's pictures and buttons are not loaded
  return 0;
}

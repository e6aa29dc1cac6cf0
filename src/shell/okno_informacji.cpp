#include "shell/okno_informacji.h"

std::shared_ptr<TOknoInformacji> nowyItem;

int TOknoInformacji::setup() {
  // stand-in: the new-item window's pictures and buttons are not loaded
  return 0;
}

int TOknoInformacji::start(int, int, const std::string&) {
  // stand-in: the new-item window is not built yet
  return 0;
}

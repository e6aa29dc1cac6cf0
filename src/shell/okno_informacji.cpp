#include "shell/okno_informacji.h"

std::shared_ptr<TOknoInformacji> nowyItem;

int TOknoInformacji::setup() {
  // stand-in: the new-item window's pictures and buttons are not loaded
  return 0;
}

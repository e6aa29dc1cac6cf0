#include "shell/okno_informacji.h"

std::shared_ptr<TOknoInformacji> nowyItem;

int TOknoInformacji::setup() { return 0; }

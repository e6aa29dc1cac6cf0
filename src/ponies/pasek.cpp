#include "ponies/pasek.h"

std::shared_ptr<TPasek> pasek;

int TPasek::loadGfx() { return 0; }

#include "economy/konstrukt.h"

std::shared_ptr<TKonstrukt> konstrukt;

int TKonstrukt::clear() { return 0; }

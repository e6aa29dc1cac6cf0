#include "farm/magazyn.h"

std::shared_ptr<TMagazyn> magazyn;

int TMagazyn::setup() { return 0; }

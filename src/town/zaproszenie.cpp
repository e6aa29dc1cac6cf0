#include "town/zaproszenie.h"

std::shared_ptr<TZaproszenie> zaproszenie;

int TZaproszenie::setup() { return 0; }

int TZaproszenie::setupObj() { return 0; }

#include "economy/kiosk.h"

std::list<std::shared_ptr<TSmakolyk>> listaSmakolykow;
std::shared_ptr<TKiosk> kupnoKiosk;

int TKiosk::setup() { return 0; }

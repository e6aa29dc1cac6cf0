#include "world/kariera.h"

std::list<std::shared_ptr<TZawod>> listaZawodow;

int TZawod::load() { return 0; }

#include "contests/dancing.h"

std::list<std::shared_ptr<TAnimacja>> listaAnimacji;
std::shared_ptr<TDancing> dancing;

int TDancing::setup() { return 0; }

#include "town/kawiarnia.h"

std::list<std::shared_ptr<TKawa>> listaKaw;
std::shared_ptr<TKawiarnia> kawiarnia;

int TKawiarnia::setup() { return 0; }

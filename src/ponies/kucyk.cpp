#include "ponies/kucyk.h"

std::list<std::shared_ptr<TKucyk>> listaKucykow;

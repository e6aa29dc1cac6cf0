#include "ponies/trasa.h"

std::list<std::shared_ptr<TPFNode>> listaWezlow;

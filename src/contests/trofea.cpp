#include "contests/trofea.h"

std::list<std::shared_ptr<TTrofeum>> listaTrofeow;
std::shared_ptr<TTrofea> trofea;
std::shared_ptr<TDajTrofeum> dajTrofeum;

int TTrofeum::setup() { return 0; }

int TTrofea::setup() { return 0; }

int TDajTrofeum::setup() { return 0; }

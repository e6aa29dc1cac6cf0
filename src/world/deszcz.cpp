#include "world/deszcz.h"

std::shared_ptr<TDeszcz> Deszcz;
std::list<std::shared_ptr<TKropla>> listaKropli;
std::list<std::shared_ptr<TKropla>> listaRozpryskow;

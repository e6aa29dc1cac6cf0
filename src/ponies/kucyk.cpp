#include "ponies/kucyk.h"

std::list<std::shared_ptr<TKucyk>> listaKucykow;

std::array<int, 10> TKucyk::czas{};
int TKucyk::nastepnyKucDoParku = 0;

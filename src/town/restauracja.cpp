#include "town/restauracja.h"

std::list<std::shared_ptr<TDanie>> listaDan;
std::shared_ptr<TRestauracja> restauracja;

int TRestauracja::setup() { return 0; }

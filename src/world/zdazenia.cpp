#include "world/zdazenia.h"

std::list<std::shared_ptr<TZdazenie>> listaZdazen;
std::shared_ptr<TZdazeniaLosowe> zdazenia;

int TZdazeniaLosowe::setup() { return 0; }
int TZdazeniaLosowe::wylosuj() { return 0; }

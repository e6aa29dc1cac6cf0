#include "world/zdazenia.h"

std::list<std::shared_ptr<TZdazenie>> listaZdazen;
std::shared_ptr<TZdazeniaLosowe> zdazenia;

int TZdazeniaLosowe::setup() {
  // stand-in: the random events and their window are not loaded
  return 0;
}
int TZdazeniaLosowe::wylosuj() {
  // stand-in: no random event is scheduled
  return 0;
}

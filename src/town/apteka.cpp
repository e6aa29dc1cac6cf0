#include "town/apteka.h"

#include "town/lista_wyjsc.h"

std::list<std::shared_ptr<TLekarstwo>> listaLekarstw;
std::shared_ptr<TApteka> apteka;

int TApteka::setup() {
  // stand-in: the pharmacy's pictures, buttons and medicines are not loaded
  return 0;
}

int TApteka::start() {
  // stand-in: the pharmacy is not built yet; the town map stays open
  if (Wyjscie) Wyjscie->wyjdz = 0;
  return 0;
}

#include "town/apteka.h"

std::list<std::shared_ptr<TLekarstwo>> listaLekarstw;
std::shared_ptr<TApteka> apteka;

int TApteka::setup() {
  // stand-in: the pharmacy's pictures, buttons and medicines are not loaded
  return 0;
}

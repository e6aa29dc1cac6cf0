#include "town/apteka.h"

std::list<std::shared_ptr<TLekarstwo>> listaLekarstw;
std::shared_ptr<TApteka> apteka;

int TApteka::setup() { return 0; }

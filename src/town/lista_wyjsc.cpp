#include "town/lista_wyjsc.h"

std::shared_ptr<TListaWyjsc> Wyjscie;

int TListaWyjsc::draw(int) { return 0; }

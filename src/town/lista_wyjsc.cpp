#include "town/lista_wyjsc.h"

std::list<std::shared_ptr<TButton>> listaFarm;
std::shared_ptr<TListaWyjsc> Wyjscie;

int TListaWyjsc::setup() { return 0; }

int TListaWyjsc::draw(int) { return 0; }

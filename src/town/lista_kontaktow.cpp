#include "town/lista_kontaktow.h"

std::shared_ptr<TListaKontaktow> listaKontaktow;

int TListaKontaktow::setup() { return 0; }

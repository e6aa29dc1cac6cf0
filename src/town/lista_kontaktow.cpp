#include "town/lista_kontaktow.h"

std::shared_ptr<TListaKontaktow> listaKontaktow;

int TListaKontaktow::setup() {
  // stand-in: the contacts window's pictures and buttons are not loaded
  return 0;
}

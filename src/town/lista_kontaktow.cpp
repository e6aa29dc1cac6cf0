#include "town/lista_kontaktow.h"

std::shared_ptr<TListaKontaktow> listaKontaktow;

int TListaKontaktow::setup() {
  // stand-in: the contacts window's pictures and buttons are not loaded
  return 0;
}

int TListaKontaktow::start(const std::shared_ptr<TKucyk>&) {
  // stand-in: the contacts window is not built yet
  return 0;
}

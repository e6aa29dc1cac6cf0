#include "farm/efekty.h"

#include "foundation/gfx/sparks.h"
#include "foundation/text/floating_text.h"

void wyczyscEfekty() {
  TSpark::destroyAll();
  TZebrany::destroyAll();
  listaSerduszek.clear();
  listaWody.clear();
  listaNawozu.clear();
  listaDymkow.clear();
  listaRakiet.clear();
  listaFirekow.clear();
  listaNutek.clear();
  listaZzz.clear();
  listaKonfetti.clear();
  listaLTekstow.clear();
}

#include "farm/efekty.h"

#include "foundation/gfx/sparks.h"
#include "foundation/text/floating_text.h"

void wyczyscEfekty() {
  // The pooled kinds keep their particles for reuse, so the next game allocates none.
  TSpark::destroyAll();
  TZebrany::destroyAll();
  TSerduszko::destroyAll();
  TWoda::destroyAll();
  TNawoz::destroyAll();
  TDym::destroyAll();
  TRakieta::destroyAll();
  TFireWork::destroyAll();
  TNutka::destroyAll();
  TZzz::destroyAll();
  TKonfetti::destroyAll();
  listaLTekstow.clear();
}

// The newspaper's global template, name and job lists emptied, so that a test starts and
// leaves them as a fresh start-up does.
#pragma once
#include "world/gazeta.h"
#include "world/kariera.h"

namespace papertest {

inline void clearPaperLists() {
  for (auto* l : {&listaNewsow, &listaDzisiajKonkurs, &listaDzisiajWyscigi, &listaDzisiajKarty,
                  &listaWynikowKonkurs, &listaWynikowWyscigi, &listaTekstowWeselnych})
    l->clear();
  listaImion.clear();
  listaZawodow.clear();
  listaZakladow.clear();
  TOferta::file.reset();
}

}  // namespace papertest

// What tests of whole catalogue runs share: the files a run reads, in their order, and
// emptying the game's catalogue lists after a test that filled them.
#pragma once
#include <string>
#include <vector>

#include "economy/katalog.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"

inline const std::vector<std::string> kCataloguePaths = {
    "dane/lang/eng/rosliny.tsc",
    "dane/lang/eng/specPodlogi.tsc",
    "dane/lang/eng/zbieranie.tsc",
    "dane/lang/eng/dekoracje.tsc",
    "dane/lang/eng/sceneria.tsc",
    "dane/lang/eng/konstrukcje.tsc",
    "dane/lang/eng/plotki.tsc",
    "dane/plamy.tsc",
    "dane/trawy.tsc",
    "dane/podlogi.tsc",
    "dane/lang/eng/sprzet.tsc",
    "dane/lang/eng/stajnie.tsc",
};

inline void clearCatalogueLists() {
  listaRoslin.clear();
  listaChodnikow.clear();
  listaZbieractwa.clear();
  listaDekorow.clear();
  listaScenerii.clear();
  listaKonstrukcji.clear();
  listaPlotkow.clear();
  listaPlam.clear();
  listaTraw.clear();
  listaPodlog.clear();
  listaSpecjalnych.clear();
  listaStajni.clear();
}

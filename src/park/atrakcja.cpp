/*
 * Hands out standing slots around an attraction and finds attractions by kind. A slot counts as
 * taken through pozycjaNaOkregu of the ponies in lista, so the caller must store the slot
 * znajdzKat returns before asking for another.
 */
#include "park/atrakcja.h"

#include "platform/random.h"
#include "ponies/kucyk.h"

int TAtrakcja::znajdzKat() {
  if (!lista || lista->empty()) return 0;
  if (czyWolnyOkrag(0) == 1) return 0;
  // Capping the draws keeps a nearly full circle from looping for long; the scan below then
  // settles it.
  for (int i = 0; i < kLosowania; ++i) {
    const int k = plat::randInt(1, kSloty - 1);
    if (czyWolnyOkrag(k) == 1) return k;
  }
  // A crowded circle: the first free slot, or slot 0 shared when none is left.
  for (int k = 1; k < kSloty; ++k)
    if (czyWolnyOkrag(k) == 1) return k;
  return 0;
}

int TAtrakcja::czyWolnyOkrag(int k) {
  // Without a list every slot is free.
  if (!lista) return 1;
  for (const auto& pony : *lista)
    if (pony && pony->pozycjaNaOkregu == k) return 0;
  return 1;
}

std::shared_ptr<TAtrakcja> TAtrakcja::getByType(const std::list<std::shared_ptr<TAtrakcja>>* list,
                                                const std::string& kind) {
  if (!list) return nullptr;
  for (const auto& a : *list)
    if (a && a->typ == kind) return a;
  return nullptr;
}

// The clock's side of pregnancies: a stage a day up to the last, the birth fade once a
// mare is due, and the foal the birth leaves on the farm.
#include "farm/farma.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "world/ciaza.h"
#include "world/narodziny.h"
#include "world/world_time.h"

namespace {

// The farm's fade target that ends in the birth handler.
constexpr int kBirthFade = 3;

}  // namespace

int TWorldTime::sprawdzCiaze(const std::string& place) {
  if (place == "SEN") {
    // The sleep screen wakes the first due mare and sets the birth fade itself.
    auto mother = firstDue(g);
    if (!mother) return 0;
    mother->odblokujPrzedmiot();
    mother->akcja2 = "noaction";
    mother->akcja = "wstan";
    return 1;
  }
  if (firstDue(g) && farma && !farmaDoMenu()) {
    farma->dFade = 1;
    farma->celPoFade = kBirthFade;
  }
  return 0;
}

int TWorldTime::upgradeCiazy() {
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0 && k->ciaza > 0 && k->ciaza < 9) ++k->ciaza;
  return 0;
}

int TWorldTime::narodziny(const std::shared_ptr<TKucyk>& mother) {
  if (!mother || !kucykManager) return 0;
  // The pony the factory made, not whichever pony still bears the placeholder name.
  auto foal = kucykManager->dodajKucyka(0.3f, 0, 0, "FARMA");
  if (foal) stworzNowegoKucyka(foal, mother);
  return 0;
}

int TWorldTime::stworzNowegoKucyka(const std::shared_ptr<TKucyk>& foal,
                                   const std::shared_ptr<TKucyk>& mother) {
  if (!foal || !mother) return 0;
  foal->lokalizacja = "FARMA";
  foal->akcja = "noaction";
  foal->akcja2 = "noaction";
  foal->wiek = 1;
  foal->x = mother->x + 300;
  foal->z = mother->z;
  foal->stworz();
  foal->imie = "fff";
  const std::list<std::shared_ptr<TKucyk>> ponies = listaKucykow;
  for (const auto& k : ponies) {
    if (!k || k == foal || k->obcy != 0) continue;
    foal->dodajZnajomego(k);
    k->dodajZnajomego(foal);
  }
  auto father = mother->kochanyKucyk();
  if (narodzinyKucyka) narodzinyKucyka->start(father, mother, foal);
  return 0;
}

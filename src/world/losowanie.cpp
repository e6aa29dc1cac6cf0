// Ponies drawn for wishes, events and quests, the tutorial's pony, and the checks that
// start a due decision quest or random event.
#include <vector>

#include "economy/kupowanie.h"
#include "farm/farma.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "world/questy.h"
#include "world/world_time.h"
#include "world/zdazenia.h"

namespace {

// A pony of the pool (`obcy` 0 the player's, 1 strangers) drawn uniformly, or null.
std::shared_ptr<TKucyk> drawPony(int obcy) {
  std::vector<std::shared_ptr<TKucyk>> pool;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == obcy) pool.push_back(k);
  const int n = plat::randInt(1, static_cast<int>(pool.size()));
  // Has to come before the indexing, since an empty pool has no element to return. n counts from
  // 1, hence the step down by one.
  if (pool.empty()) return nullptr;
  return pool[static_cast<std::size_t>(n - 1)];
}

}  // namespace

std::shared_ptr<TKucyk> TWorldTime::wylosujKucaGracza() { return drawPony(0); }

std::shared_ptr<TKucyk> TWorldTime::wylosujKucyka() { return drawPony(0); }

std::shared_ptr<TKucyk> TWorldTime::wylosujInnegoKucyka() { return drawPony(1); }

// Takes the first of the player's ponies in list order, so the answer depends on that order.
std::shared_ptr<TKucyk> TWorldTime::kucykTutoriala() {
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0) return k;
  return nullptr;
}

int TWorldTime::jestKucykWParku() {
  auto t = kucykTutoriala();
  if (!t || t->lokalizacja != "PARK") return 0;
  // The companion may be the player's or a stranger, but it must share the place number and not
  // just the park.
  for (const auto& k : listaKucykow)
    if (k && k != t && k->lokalizacja == "PARK" && k->numerMiejsca == t->numerMiejsca) return 1;
  return 0;
}

int TWorldTime::kupionoZywnosc() {
  return farma && !farma->listaKupionejZywnosci.empty() && listaLecacychZakupow.empty() ? 1 : 0;
}

// One player's pony awake on the farm, or in the park at all, is enough for 0. Any other place
// counts as busy, and a player without ponies gets 1.
int TWorldTime::kucGraczaSpiLubJestWpracy() {
  for (const auto& k : listaKucykow) {
    if (!k || k->obcy != 0) continue;
    if ((k->lokalizacja == "FARMA" && k->akcja2 != "spi") || k->lokalizacja == "PARK") return 0;
  }
  return 1;
}

int TWorldTime::sprawdzQuesty(const std::string& place) {
  if (warunek == 4 || !questyD) return 0;
  if (liczbaMinut() < questyD->nastepny) return 0;
  // The delay is added to the old due time, not to the current one: a quest due at 1000 moves to
  // between 1060 and 1120.
  if (kucGraczaSpiLubJestWpracy() != 0)
    questyD->nastepny += plat::randInt(60, 120);
  else
    questyD->start(place);
  return 0;
}

int TWorldTime::sprawdzZdazenia(const std::string& place) {
  if (warunek == 4 || !zdazenia) return 0;
  if (liczbaMinut() < TZdazenie::czas) return 0;
  // The drawn pony is null when the player has none.
  zdazenia->start(zdazenia->nastepny, place, wylosujKucyka());
  return 0;
}

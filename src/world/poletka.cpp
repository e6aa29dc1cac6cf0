// The hourly outing wishes, the crop fields' water and fertiliser, and the announcement of
// newly available stables and decorations.
#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/okno_informacji.h"
#include "world/world_time.h"

namespace {

// Below 50 a level no longer counts, above 90 it counts again; between, it keeps its flag.
void level(float& value, int& flag) {
  if (value < 0) value = 0;
  if (value < 50) flag = 0;
  if (value > 90) flag = 1;
}

void addToCrops(const TFarma& farm, const std::shared_ptr<TObiekt>& field, float change) {
  for (const auto& crop : farm.listaChodowlanych)
    if (crop && crop->wskaznik == field) crop->czas += change;
}

template <typename List>
void announce(const List& records, int category, const std::string& place, int now) {
  int position = 0;
  for (const auto& r : records) {
    ++position;
    if (!r || r->czas == 0 || r->czas != now) continue;
    // The window is told the record's place in its list, counted from 1.
    if (nowyItem) nowyItem->start(position, category, place);
    r->czas = 0;
  }
}

}  // namespace

int TWorldTime::sprawdzZachcianki() {
  // Three bands of the day, each with its outings.
  int kinds[3] = {0, 0, 0};
  int count = 0;
  if (g >= 7 && g <= 15) {
    kinds[0] = 27, kinds[1] = 29, kinds[2] = 25, count = 3;
  } else if (g >= 16 && g <= 19) {
    kinds[0] = 28, kinds[1] = 23, kinds[2] = 24, count = 3;
  } else if (g >= 20) {
    kinds[0] = 26, count = 1;
  }
  if (count == 0 || plat::randInt(1, 5) != 1) return 0;
  auto pony = wylosujKucaGracza();
  if (!pony) return 0;
  const int kind = count == 1 ? kinds[0] : kinds[plat::randInt(1, 3) - 1];
  pony->zachcianka(kind);
  return 0;
}

int TWorldTime::sprawdzPoletka(const std::string&) {
  if (!farma) return 0;
  TFarma& farm = *farma;
  farm.poletkaSuche.clear();
  farm.poletkaNieNawozone.clear();
  const float loss = 0.04f * delta * licznikCzasu;
  for (const auto& p : farm.poletka) {
    if (!p) continue;
    p->woda -= loss;
    p->nawoz -= loss;
    level(p->woda, p->podlany);
    level(p->nawoz, p->nawozony);
    if (p->podlany == 0 || p->nawozony == 0) {
      if (p->podlany == 0) farm.poletkaSuche.push_back(p);
      if (p->nawozony == 0) farm.poletkaNieNawozone.push_back(p);
      addToCrops(farm, p, p->podlany == 0 ? 1.0f : 0.5f);
    }
  }
  for (const auto& p : farm.poletka)
    if (p && p->nawozony != 0) addToCrops(farm, p, -1.0f);
  return 0;
}

int TWorldTime::sprawdzOdkrycia(const std::string& place) {
  if (warunek == 4) return 0;
  const int now = liczbaMinut();
  announce(listaStajni, 4, place, now);
  announce(listaDekorow, 1, place, now);
  return 0;
}

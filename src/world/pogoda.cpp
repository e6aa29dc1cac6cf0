// The clock's hourly weather and illness checks: rain and clouds at the forecast's hours,
// and the month's illness at its day and hour.
#include "farm/farma.h"
#include "park/park.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "town/info_choroby.h"
#include "world/deszcz.h"
#include "world/gazeta.h"
#include "world/world_time.h"

int TWorldTime::sprawdzPogode() {
  if (!gazeta) return 0;
  // A forecast hour of 24 never matches the clock's 0 to 23: no weather that day.
  if (gazeta->czyDeszcz != 0 && g == gazeta->godzinaDeszczu && Deszcz)
    Deszcz->Create(gazeta->czasTrwania, plat::randInt(150, 300));
  if (gazeta->czyChmurka != 0 && g == gazeta->godzinaChmur) {
    if (farma) farma->zachmurzenie();
    if (park) park->zachmurzenie();
  }
  return 0;
}

int TWorldTime::infoChoroby(int kind, const std::shared_ptr<TKucyk>& pony) {
  auto window = std::make_shared<TInfoChoroby>();
  return window->start(kind, pony);
}

int TWorldTime::sprawdzChorobe(const std::string&) {
  if (day != choroba || g != godzinaChoroby) return 0;
  auto pony = wylosujKucaGracza();
  if (!pony || pony->zdrowie != 0) return 0;
  if (pony->lokalizacja != "PARK" && pony->lokalizacja != "FARMA") return 0;
  if (pony->akcja2 == "spi") return 0;
  infoChoroby(plat::randInt(3, 4), pony);
  choroba = -1;
  return 0;
}

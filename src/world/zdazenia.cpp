#include "world/zdazenia.h"

#include "platform/random.h"
#include "world/world_time.h"

std::list<std::shared_ptr<TZdazenie>> listaZdazen;
std::shared_ptr<TZdazeniaLosowe> zdazenia;

int TZdazenie::czas = 0;

int TZdazeniaLosowe::setup() {
  // stand-in: the random events and their window are not loaded
  return 0;
}

int TZdazeniaLosowe::wylosuj() {
  TZdazenie::czas = (WorldTime ? WorldTime->liczbaMinut() : 0) + plat::randInt(2800, 5760);
  nastepny = plat::randInt(1, static_cast<int>(listaZdazen.size()));
  return 0;
}

int TZdazeniaLosowe::start(int, const std::string&, const std::shared_ptr<TKucyk>&) {
  // stand-in: no events or event window yet; the next event is scheduled
  wylosuj();
  return 0;
}

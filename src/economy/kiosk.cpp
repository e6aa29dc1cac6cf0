#include "economy/kiosk.h"

std::list<std::shared_ptr<TSmakolyk>> listaSmakolykow;
std::shared_ptr<TKiosk> kupnoKiosk;

int TKiosk::setup() {
  // stand-in: the treat kiosk's pictures, buttons and treat catalogue are not loaded
  return 0;
}

int TKiosk::start(const std::shared_ptr<TKucyk>&) {
  // stand-in: the kiosk window is not built; nothing is bought
  return 0;
}

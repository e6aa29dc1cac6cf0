#include "world/doroslosc.h"

int TInfoDoroslosci::start(const std::shared_ptr<TKucyk>&) {
  // stand-in: the grown-up notice window is not built yet
  return 0;
}

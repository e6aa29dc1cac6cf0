#include "world/kariera.h"

std::list<std::shared_ptr<TZawod>> listaZawodow;

int TZawod::load() {
  // stand-in: the job catalogue is not read: the job list stays empty
  return 0;
}

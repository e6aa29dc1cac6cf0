#include "farm/swiatelko.h"

std::list<std::shared_ptr<TSwiatelko>> listaSwiatelek;

int TSwiatelko::destroyAll() {
  listaSwiatelek.clear();
  return 0;
}

#include "farm/swiatelko.h"

std::list<std::shared_ptr<TSwiatelko>> listaSwiatelek;

int TSwiatelko::destroyAll() {
  listaSwiatelek.clear();
  return 0;
}

int TSwiatelko::dodaj(int, int, int, const std::string&) {
  // stand-in: lights are not built yet; the list only counts them
  listaSwiatelek.push_back(std::make_shared<TSwiatelko>());
  return 0;
}

int TSwiatelko::updateAll() {
  // stand-in: lights are not built yet: each lives one frame
  listaSwiatelek.clear();
  return 0;
}

int TSwiatelko::drawAll() {
  // stand-in: lights are not drawn yet
  return 0;
}

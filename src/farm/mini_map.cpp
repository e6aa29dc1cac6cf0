#include "farm/mini_map.h"

std::shared_ptr<TMiniMap> miniMap;

int TMiniMap::setup() {
  // stand-in: the map window's pictures and buttons are not loaded
  return 0;
}

int TMiniMap::start(const std::string&, int) {
  // stand-in: the map window is not built yet
  return 0;
}

#include "farm/mini_map.h"

std::shared_ptr<TMiniMap> miniMap;

int TMiniMap::setup() {
  // stand-in: the map window's pictures and buttons are not loaded
  return 0;
}

#include "farm/mini_map.h"

std::shared_ptr<TMiniMap> miniMap;

int TMiniMap::setup() { return 0; }

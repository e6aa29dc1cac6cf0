#include "world/world_time.h"

std::shared_ptr<TWorldTime> WorldTime;

int TWorldTime::setup() { return 0; }

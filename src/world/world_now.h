// Short questions about the running world that many screens ask.
#pragma once

#include "world/world_time.h"

// True while the tutorial scenario runs.
inline bool tutorialRuns() { return WorldTime && WorldTime->warunek == 4; }
// The world clock's minutes; 0 before the world exists.
inline int worldMinutes() { return WorldTime ? WorldTime->liczbaMinut() : 0; }

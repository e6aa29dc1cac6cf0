#include "world/world_time.h"

std::shared_ptr<TWorldTime> WorldTime;

int TWorldTime::setup() { return 0; }
int TWorldTime::startNewTime() { return 0; }
int TWorldTime::oczyscDni() { return 0; }
int TWorldTime::wylosujDni() { return 0; }
int TWorldTime::setupTutorial() { return 0; }

#include "world/world_time.h"

std::shared_ptr<TWorldTime> WorldTime;

int TWorldTime::setup() {
  // stand-in: the clock's pictures and texts are not loaded
  return 0;
}
int TWorldTime::startNewTime() {
  // stand-in: a new game's clock is not reset
  return 0;
}
int TWorldTime::oczyscDni() {
  // stand-in: the calendar's days are not cleared
  return 0;
}
int TWorldTime::wylosujDni() {
  // stand-in: no contest days are drawn
  return 0;
}
int TWorldTime::setupTutorial() {
  // stand-in: the tutorial's clock is not set
  return 0;
}

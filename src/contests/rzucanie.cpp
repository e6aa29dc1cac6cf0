#include "contests/rzucanie.h"

std::shared_ptr<TRzucanie> rzucanie;

int TRzucanie::setup() {
  // stand-in: the ball-throwing game's pictures and buttons are not loaded
  return 0;
}

int TRzucanie::draw() {
  // stand-in: the ball-throwing game draws nothing
  return 0;
}

#include "contests/rzucanie.h"

#include "contests/powrot.h"

std::shared_ptr<TRzucanie> rzucanie;

int TRzucanie::setup() {
  // stand-in: the ball-throwing game's pictures and buttons are not loaded
  return 0;
}

int TRzucanie::draw() {
  // stand-in: the ball-throwing game draws nothing
  return 0;
}

int TRzucanie::start(const std::shared_ptr<TKucyk>& pony) {
  // stand-in: the ball-throwing game is not built; the pony only goes away for its time
  powrotZKonkursu(pony, 120);
  return 0;
}

int TRzucanie::fadeUpdate() {
  // stand-in: the ball-throwing game has no fade yet
  return 0;
}

int TRzucanie::fadeDraw() {
  // stand-in: the ball-throwing game has no fade yet
  return 0;
}

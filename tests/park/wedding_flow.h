// What the wedding flows share: a new game on the pasture scenario with the stepped clock,
// a fixed seed and nothing falling due by chance, and the input left clean at the end.
#pragma once
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace weddingflow {

// Standard output is kept for the flow to read; no quest, event, illness or scenario goal.
inline void newPastureGame(int seed) {
  gameprocess::captureStdout();
  plat::test::mouseMove(400, 300);
  mainMenu->startNewGame("pastwisko.tsc", nullptr);
  gameprocess::useSteppedClock();
  gameprocess::holdQuestsAndEvents();
  plat::seedRandom(seed);
  WorldTime->warunek = 0;
  WorldTime->choroba = -1;
}

inline void releaseInput() {
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
}

}  // namespace weddingflow

// What the wedding flows share: a new game on the pasture scenario with the stepped clock,
// a fixed seed and nothing falling due by chance, and the input left clean at the end.
#pragma once
#include <list>
#include <memory>

#include "foundation/gfx/kucyki_mouse.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "world/slub.h"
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

// Today's wedding of a and b with `guests`, engaged to each other, at the first venue with
// the first food and music, as the organiser books it.
inline std::shared_ptr<TSlub> bookTodaysWedding(const std::shared_ptr<TKucyk>& a,
                                                const std::shared_ptr<TKucyk>& b,
                                                const std::list<std::shared_ptr<TKucyk>>& guests) {
  a->oswiadczyny = b;
  b->oswiadczyny = a;
  auto w = std::make_shared<TSlub>();
  w->kuc1 = a;
  w->kuc2 = b;
  w->listaZaproszonych = guests;
  w->miejsce = 1;
  w->jedzenie = 1;
  w->muza = 1;
  w->dataSlubu.day = WorldTime->day - 1 + WorldTime->startowyDzienMiesiaca;
  w->dataSlubu.month = WorldTime->month;
  w->dataSlubu.year = WorldTime->year;
  listaSlubow.push_back(w);
  WorldTime->dzien[std::size_t(WorldTime->day - 1)]->kuc1 = a;
  WorldTime->dzien[std::size_t(WorldTime->day - 1)]->kuc2 = b;
  return w;
}

inline void releaseInput() {
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
}

}  // namespace weddingflow

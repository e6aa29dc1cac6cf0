/*
 * Registers drawing callbacks for the contest screens and the get and stop callbacks for two
 * pieces of music. Each callback reads its contest's global pointer when it is called, not when it
 * is registered, so a contest may be created or replaced later; a null pointer draws nothing and
 * gives no music. The race alone also queues its runners and reports a view origin.
 */
#include "contests/contest_places.h"

#include <functional>

#include "contests/beauty_contest.h"
#include "contests/memory_game.h"
#include "contests/rzucanie.h"
#include "contests/wyscigi.h"
#include "foundation/places/places.h"
#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "ponies/kucyk.h"

namespace {

// A contest screen is drawn behind the leave question only; its ponies are its own.
places::Scene behindQuestion(std::function<void()> drawScreen) {
  places::Scene s;
  s.draw = [drawScreen = std::move(drawScreen)](places::Window w) {
    if (w == places::Window::Question) drawScreen();
  };
  return s;
}

}  // namespace

void registerContestPlaces() {
  places::add("QUIZ", behindQuestion([] {
                if (memoryGame) memoryGame->draw();
              }));
  places::add("PIEKNOSCI", behindQuestion([] {
                if (konkursPieknosci) konkursPieknosci->draw();
              }));
  places::add("RZUCANIE", behindQuestion([] {
                if (rzucanie) rzucanie->draw();
              }));

  // Behind the leave question the whole race screen; behind a message its track only.
  places::Scene race;
  race.draw = [](places::Window w) {
    if (!wyscigi) return;
    if (w == places::Window::Question)
      wyscigi->draw();
    else if (w == places::Window::Message)
      wyscigi->rysuj();
  };
  // The runners are queued where they stand: the race waits behind the question.
  race.queue = [](places::Window w) {
    if (!wyscigi) return;
    if (w == places::Window::Question) {
      wyscigi->UpdateWorld(0);
    } else if (zBuffer && zBuffer->ileWarstw > 2) {
      // The runners go to layer 2, hence the check for more than two layers; null entries in the
      // list are skipped.
      for (const auto& k : wyscigi->listaUczestnikow)
        if (k) zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
    }
  };
  race.origin = [](int& x, int& y) {
    if (!wyscigi) return;
    // The origin is ox steps of 128 plus the offset osx: ox 3 and osx 40 give x 424. Without a
    // race x and y keep the caller's values.
    x = wyscigi->ox * 128 + wyscigi->osx;
    y = wyscigi->oy * 128 + wyscigi->osy;
  };
  places::add("WYSCIG", race);

  registerMusicLocation("KONKURS",
                        {[] { return konkursPieknosci ? konkursPieknosci->muzyka : nullptr; },
                         [] {
                           if (konkursPieknosci) konkursPieknosci->stopMusic();
                         }});
  registerMusicLocation("WYSCIGI", {[] { return wyscigi ? wyscigi->muzyka : nullptr; },
                                    [] {
                                      if (wyscigi) wyscigi->stopMusic();
                                    }});
}

/*
 * Connects the ponies to shared services through callbacks: registerPonyPlaces fills ponyAccess,
 * adds scenes to the place registry and supplies the wardrobe's music. The scene and music
 * callbacks look up their global object when they run and test it for null, so registration may
 * come before those objects exist. queuePoniesAt works apart from this and feeds the z-buffer for
 * a scene about to be drawn.
 */
#include "ponies/pony_places.h"

#include "foundation/places/places.h"
#include "foundation/places/pony_access.h"
#include "foundation/sound/music.h"
#include "foundation/zbuffer/zbuffer.h"
#include "ponies/garderoba.h"
#include "ponies/kucyk.h"
#include "ponies/statystyki.h"
#include "ponies/tworzenie_kuca.h"
#include "ponies/wybieranie_jedzenia.h"

void queuePoniesAt(const std::string& place) {
  // Layer 2 is the third one, so with two layers or fewer there is nowhere to queue.
  if (!zBuffer || zBuffer->ileWarstw <= 2) return;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == place) zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
}

void registerPonyPlaces() {
  ponyAccess.imie = [](const TKucyk& k) { return k.imie; };
  ponyAccess.nadajImie = [](TKucyk& k, const std::string& name) { k.imie = name; };
  ponyAccess.plec = [](const TKucyk& k) { return k.plec; };
  ponyAccess.lokalizacja = [](const TKucyk& k) { return k.lokalizacja; };

  places::Scene wardrobe;
  wardrobe.draw = [](places::Window w) {
    // Only a message window gets the wardrobe behind it, and its world is updated before each such
    // drawing.
    if (w != places::Window::Message || !garderoba) return;
    garderoba->updateWorld();
    garderoba->rysuj();
  };
  places::add("GARDEROBA", wardrobe);

  // Behind the name entry and the creator's tutorial tips.
  places::Scene creator;
  creator.draw = [](places::Window w) {
    if (w != places::Window::Question && tworzenie) tworzenie->rysuj();
  };
  places::add("TWORZENIE", creator);

  // The food choice and the statistics windows, over their scenes, behind a tip.
  places::Scene food;
  food.draw = [](places::Window w) {
    if (w == places::Window::Tip && wybierzJedzenie) wybierzJedzenie->draw();
  };
  places::add("JEDZENIE", food);
  places::Scene stats;
  stats.draw = [](places::Window w) {
    if (w == places::Window::Tip && statystyki) statystyki->draw();
  };
  places::add("STATYSTYKI", stats);

  // The pony creator plays the wardrobe's song under the wardrobe's location.
  registerMusicLocation("GARDEROBA", {[] { return garderoba ? garderoba->music : nullptr; },
                                      [] {
                                        if (garderoba) garderoba->stopMusic();
                                      }});
}

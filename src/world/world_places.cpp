/*
 * Registers the scene "NARODZINY", which draws the birth only behind the name entry window.
 */
#include "world/world_places.h"

#include "foundation/places/places.h"
#include "world/narodziny.h"

void registerWorldPlaces() {
  places::Scene birth;
  birth.draw = [](places::Window w) {
    if (w == places::Window::NameEntry && narodzinyKucyka) narodzinyKucyka->rysuj();
  };
  places::add("NARODZINY", birth);
}

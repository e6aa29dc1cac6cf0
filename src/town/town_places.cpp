#include "town/town_places.h"

#include "foundation/places/places.h"
#include "town/lista_wyjsc.h"

void registerTownPlaces() {
  places::Scene map;
  map.draw = [](places::Window w) {
    if (w == places::Window::Message && Wyjscie) Wyjscie->draw(0);
  };
  places::add("MAPA", map);
}

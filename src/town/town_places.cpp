#include "town/town_places.h"

#include "foundation/places/places.h"
#include "town/lista_wyjsc.h"

void registerTownPlaces() {
  places::Scene map;
  map.draw = [](places::Window w) {
    if ((w == places::Window::Message || w == places::Window::Tip) && Wyjscie) Wyjscie->draw(0);
  };
  // A message names the map "MAPA", a tutorial tip "MAPKA".
  places::add("MAPA", map);
  places::add("MAPKA", map);
}

#include "town/lista_wyjsc.h"

#include "town/town_places.h"
std::list<std::shared_ptr<TButton>> listaFarm;
std::shared_ptr<TListaWyjsc> Wyjscie;

int TListaWyjsc::setup() {
  // stand-in: the town map's picture and place buttons are not loaded yet
  registerTownPlaces();
  return 0;
}

int TListaWyjsc::draw(int) {
  // stand-in: the town map draws nothing
  return 0;
}

int TListaWyjsc::start() {
  // stand-in: the town map is not built yet
  return 0;
}

#include "world/narodziny.h"

#include "world/world_places.h"
std::shared_ptr<TNarodziny> narodzinyKucyka;

int TNarodziny::setup() {
  // stand-in: the birth scene's pictures are not loaded yet
  registerWorldPlaces();
  return 0;
}

int TNarodziny::pobierzObiekty3d() {
  // stand-in: the birth scene's meshes are not taken
  return 0;
}

int TNarodziny::rysuj() {
  // stand-in: the birth scene draws nothing
  return 0;
}

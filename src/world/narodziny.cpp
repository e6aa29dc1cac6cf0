#include "world/narodziny.h"

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "ponies/kucyk.h"
#include "world/world_places.h"
#include "world/world_time.h"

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

int TNarodziny::start(const std::shared_ptr<TKucyk>&, const std::shared_ptr<TKucyk>&,
                      const std::shared_ptr<TKucyk>& foal) {
  // stand-in: no scene is shown and the foal keeps its looks and its name
  if (!foal) return 0;
  if (WorldTime && WorldTime->warunek == 3 && !WorldTime->kucScenario)
    WorldTime->kucScenario = foal;
  foal->makeScreenCoords();
  foal->skalujKucykaZgodnieZWiekiem();
  centrujNaKucyka(foal);
  if (farma) {
    farma->fade = 1;
    farma->dFade = 0;
  }
  return 0;
}

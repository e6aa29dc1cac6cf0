/*
 * Registers the scene "PROFILE", which looks up profileManager at each draw and skips null.
 */
#include "profiles/profile_places.h"

#include "foundation/places/places.h"
#include "profiles/profile_manager.h"

void registerProfilePlaces() {
  places::Scene chooser;
  chooser.draw = [](places::Window) {
    if (profileManager) profileManager->draw();
  };
  places::add("PROFILE", chooser);
}

#include "profiles/profile_places.h"

#include "foundation/places/places.h"
#include "profiles/profile_manager.h"

void registerProfilePlaces() {
  places::Scene chooser;
  chooser.draw = [](places::Window w) {
    if (w == places::Window::Question && profileManager) profileManager->draw();
  };
  places::add("PROFILE", chooser);
}

#include "farm/farm_places.h"

#include "farm/farma.h"
#include "farm/swiatelko.h"
#include "farm/windows/magazyn.h"
#include "foundation/places/places.h"
#include "foundation/sound/music.h"
#include "foundation/windows/modal_loop.h"
#include "ponies/kucyk.h"
#include "ponies/pony_places.h"

void registerFarmPlaces() {
  places::Scene farm;
  farm.queue = [](places::Window) { queuePoniesAt("FARMA"); };
  farm.draw = [](places::Window w) {
    if (!farma) return;
    // The message and yes/no windows show the farm without its fade veil; the others leave
    // the fade as it stands.
    if (w == places::Window::Message || w == places::Window::Question) farma->fade = 0;
    farma->rysuj(1);
  };
  farm.origin = [](int& x, int& y) {
    if (!farma) return;
    x = farma->ox * 128 + farma->osx;
    y = farma->oy * 128 + farma->osy;
  };
  farm.walkTarget = true;
  farm.selectedPony = [](int& x, int& y) {
    if (!farma || !farma->kucyk) return false;
    x = farma->kucyk->screenx;
    y = farma->kucyk->screeny;
    return true;
  };
  places::add("FARMA", farm);

  // The storage window over the farm, behind the tip it opens.
  places::Scene storage;
  storage.draw = [](places::Window w) {
    if (w == places::Window::Tip && magazyn) magazyn->draw();
  };
  places::add("MAGAZYN", storage);

  registerMusicLocation("FARMA", {[] { return farma ? farma->muzyka : nullptr; },
                                  [] {
                                    if (farma) farma->stopMusic();
                                  }});

  // Light sparks do not outlive the scene a message window opens over.
  modal::openHook = [] { TSwiatelko::destroyAll(); };
}

/*
 * Ties the park and the wedding party into the place registry under the keys PARK and WESELE, each
 * with a scene and a music entry. A scene's callbacks queue the ponies of that place, draw its
 * picture and give the pixel position of its view. They read the global park and wesele objects
 * when they run, not when they are registered, so either object may be created or replaced later,
 * and a null one is skipped.
 */
#include "park/park_places.h"

#include "foundation/gfx/switch2d.h"
#include "foundation/places/places.h"
#include "foundation/sound/music.h"
#include "park/park.h"
#include "park/wesele.h"
#include "platform/draw2d.h"
#include "ponies/pony_places.h"
#include "shell/gorne_gui.h"

void registerParkPlaces() {
  places::Scene parkScene;
  parkScene.queue = [](places::Window) { queuePoniesAt("PARK"); };
  parkScene.draw = [](places::Window w) {
    const bool message = w == places::Window::Message;
    if (park) {
      // Only the message and yes/no windows lift the park's fade; the others leave it.
      if (message || w == places::Window::Question) park->fade = 0;
      park->rysuj(1);
    }
    if (message) {
      Use2D();
      plat::setBlend(plat::kBlendAlpha);
      plat::setAlpha(1);
      plat::setColor(255, 255, 255);
      plat::setScale(1, 1);
      if (gornegui) gornegui->rysuj("");
    } else if (w == places::Window::Tip) {
      Use2D();
      if (gornegui) gornegui->rysuj("PARK");
    }
  };
  parkScene.origin = [](int& x, int& y) {
    // The view of the park map being shown.
    if (!park || park->numer < 0 || park->numer >= static_cast<int>(park->mapa.size())) return;
    // Without a valid map x and y stay as the caller set them. A tile is 128 pixels, so ox 3 with
    // osx 20 gives x = 404.
    if (const auto& m = park->mapa[park->numer]) {
      x = m->ox * 128 + m->osx;
      y = m->oy * 128 + m->osy;
    }
  };
  parkScene.walkTarget = true;
  places::add("PARK", parkScene);

  places::Scene party;
  party.queue = [](places::Window) { queuePoniesAt("WESELE"); };
  party.draw = [](places::Window) {
    if (wesele) wesele->rysuj(1);
  };
  party.origin = [](int& x, int& y) {
    if (!wesele) return;
    x = wesele->ox * 128 + wesele->osx;
    y = wesele->oy * 128 + wesele->osy;
  };
  party.walkTarget = true;
  places::add("WESELE", party);

  registerMusicLocation("PARK", {[] { return park ? park->muzyka : nullptr; },
                                 [] {
                                   if (park) park->stopMusic();
                                 }});
  registerMusicLocation("WESELE", {[] { return wesele ? wesele->muzyka : nullptr; },
                                   [] {
                                     if (wesele) wesele->stopMusic();
                                   }});
}

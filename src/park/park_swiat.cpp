// One world step of the park: every pony and the clouds move, the ponies of the map shown
// are queued, the HUD's avatar follows the selected pony's pose, clicks are handled, the
// ring pulses, and the park closes at 20:00 or once the player has no pony left on it.
#include <cstdio>

#include "engine3d/entity.h"
#include "engine3d/procedural.h"
#include "farm/chmura.h"
#include "farm/farma.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "ponies/kucyk.h"
#include "world/world_time.h"

int TPark::UpdateWorld() {
  TKucyk::updateAll();
  int own = 0;
  TChmura::updateAll(listaChmur);
  const bool queue = warstwaGotowa(2);
  for (const auto& k : listaKucykow) {
    if (!k || k->lokalizacja != "PARK" || k->numerMiejsca != numer) continue;
    if (k->obcy == 0) ++own;
    if (queue && k->screenx > -30 && k->screeny > -30 && k->screenx < 830 && k->screeny < 630)
      zBuffer->addObject(2, k, k->screenx, k->screeny + 15, 0);
  }
  if (kucyk && parkGui) {
    if (!parkGui->mesh) parkGui->updateAvatar();
    // Parts the avatar was built without are left alone.
    for (const auto& part : {parkGui->mesh, parkGui->ogon, parkGui->wlosy})
      if (part) SetAnimTime(part, kucyk->anim_time, 0);
    if (kucyk->okulary && parkGui->okulary) SetAnimTime(parkGui->okulary, kucyk->anim_time, 0);
  }
  if (fade == 0 && dFade == 0) pointAndClick();

  pulsujRamke(alfaRamki, kierunek);

  if (WorldTime && WorldTime->g == 20) {
    dFade = 1;
    celPoFade = 5;
    if (WorldTime->powiadomionoDzisiaj == 0) {
      const std::string text =
          Teksty ? GetTSCStringKey(Teksty, "teksty::parkowe", "wywalenie", 0) : std::string();
      if (parkwin::info) parkwin::info(text);
      WorldTime->powiadomionoDzisiaj = 1;
    }
  }
  if (own == 0 && celPoFade == 0) {
    std::puts("KKKKK");
    dFade = 1;
    celPoFade = 5;
    if (farma) {
      farma->fade = 1;
      farma->dFade = 1;
      farma->celPoFade = 5;
    }
  }
  return 0;
}

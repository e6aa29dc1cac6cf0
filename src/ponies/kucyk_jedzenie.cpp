// Eating at a trough: turning to it, the food choice, and the meal, one food every four
// game minutes, each raising the traits by what its article fixes.
#include <algorithm>

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "engine3d/procedural.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "ponies/wybieranie_jedzenia.h"
#include "world/world_time.h"

using namespace ponydetail;

int TKucyk::AKCJA_2_obracaDoJedzenia() {
  if (obrocDoObiektu() == 1) wybierzZarcie();
  return 0;
}

int TKucyk::wybierzZarcie() {
  const auto self = weak_from_this().lock();
  if (wybierzJedzenie && self && wybierzJedzenie->start(self) != 0)
    if (auto trough = dPrzedmiot.as<TObiekt>()) trough->uzywany = 1;
  // The click that closed the window must not act on the farm.
  if (mouse) mouse->clearMouse();
  return 0;
}

int TKucyk::AKCJA_2_wpieprza() {
  const float clock = clockSpeed();
  if (clock <= 0 || !WorldTime) return 0;
  animuj(9, 0.9f * delta / clock);
  if (WorldTime->liczbaMinut() <= czasJedzenia) return 0;
  const auto food = dJedzenie ? TObjectSprzedazy::getById(listaZywnosci, dJedzenie->id) : nullptr;
  // A food that is not in the catalogue has no effect.
  if (food) {
    for (std::size_t i = 0; i < 6; ++i) {
      Cechy[i] += float(plat::randInt(food->adCecha[i][0], food->adCecha[i][1]));
      if (Cechy[i] > 100) Cechy[i] = 100;
    }
  }
  if (listaJedzenia.empty()) {
    akcja2 = "noaction";
    anim_time = 0;
    if (food && food->typP == "ZYWNOSC-TRUJACA") zatruj();
    dJedzenie.reset();
    if (auto trough = dPrzedmiot.as<TObiekt>()) trough->uzywany = 0;
    dPrzedmiot.reset();
    if (mesh) {
      for (const auto& part : {mesh, grzywa, ogon, okulary})
        if (part) SetAnimTime(part, anim_time, 0);
    }
    return 0;
  }
  dJedzenie = listaJedzenia.front();
  listaJedzenia.pop_front();
  czasJedzenia = WorldTime->liczbaMinut() + 3;
  return 0;
}

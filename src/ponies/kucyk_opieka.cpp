// Care at the farm's equipment: arriving at a shower, brushing station, hydrant or
// fertiliser store, choosing the soap or brush, and the reactions while being cared for.
#include <cmath>

#include "economy/artykuly.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/info.h"
#include "platform/clock.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "shell/strzalka.h"
#include "town/przedmioty.h"
#include "world/world_time.h"

using namespace ponydetail;

namespace {

// Distance in picture pixels from the pony to map point (mx, my) under the farm's view.
double farmDistance(const TKucyk& k, int mx, int my) {
  const int px = mx - (farma ? farma->ox * 128 + farma->osx : 0);
  const int py = my - (farma ? farma->oy * 128 + farma->osy : 0);
  const double dx = k.screenx - px, dy = k.screeny - py;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

int TKucyk::AKCJA_2_idzieDoSpecjala() {
  if (akcja != "noaction") return 0;
  const auto object = dPrzedmiot.as<TObiekt>();
  const auto spec = object ? TSpecjalny::getById(object->id) : nullptr;
  // Equipment whose record is missing cannot be used.
  if (!spec) {
    akcja2 = "noaction";
    return 0;
  }
  if (farmDistance(*this, object->x + spec->cx, object->y + spec->cy) > 30) {
    akcja2 = "noaction";
    return 0;
  }
  if (globalSnd) globalSnd->decrease(0);
  akcja2 = "special";
  if (spec->typ == "PRYSZNIC") akcja2 = "prawiePrysznic";
  if (spec->typ == "SZCZOTKOWNIA") akcja2 = "prawieSzczotka";
  if (spec->typ == "HYDRANT") akcja2 = "prawieHydrant";
  if (spec->typ == "NAWOZ") akcja2 = "prawieNawoz";
  return 0;
}

int TKucyk::AKCJA_2_prawieSzczotka() {
  const auto self = weak_from_this().lock();
  const auto brush = maSzczotke() && ofiarowanie ? ofiarowanie->start(self, "SZCZOTKA") : nullptr;
  if (brush) {
    akcja2 = "szczotka";
    // The brush's id comes from the shop's file: any int, so the step down wraps; only the
    // brushes 1 to 3 have a cursor.
    if (mouse && brush->wskaznik) mouse->nrSzczotki = plat::sub32(brush->wskaznik->id, 1);
    uPrzedmiot = brush;
    return 0;
  }
  const std::string text =
      imie + (Teksty ? GetTSCStringKey(Teksty, "Teksty", "nieMaSzczotki", 0) : "");
  TInfo().start(self, text, "FARMA");
  if (mouse) mouse->clearMouse();
  akcja2 = "noaction";
  uPrzedmiot.reset();
  return 0;
}

int TKucyk::AKCJA_2_prawiePrysznic() {
  const auto self = weak_from_this().lock();
  const auto soap = maMydlo() && ofiarowanie ? ofiarowanie->start(self, "MYCIE") : nullptr;
  akcja2 = "prysznic";
  if (soap) {
    pomocniczyPrzelacznik = 1;
    anim_time = 345;
    pomocniczyCzas = minuteStamp() + 1;
    uPrzedmiot = soap;
  } else {
    uPrzedmiot.reset();
  }
  centrujNaKucyka(self);
  return 0;
}

int TKucyk::AKCJA_2_prawieHydrant() {
  akcja2 = "hydrant";
  uPrzedmiot.reset();
  centrujNaKucyka(weak_from_this().lock());
  return 0;
}

int TKucyk::AKCJA_2_prawieNawoz() {
  akcja2 = "nawoz";
  uPrzedmiot.reset();
  centrujNaKucyka(weak_from_this().lock());
  return 0;
}

namespace {

// One frame of showering or brushing; brushing keeps the view on the selected pony.
void careFrame(TKucyk& k, bool brushing) {
  if (k.pomocniczyPrzelacznik == 1) {
    k.animuj(3, 0.7f * delta);
    if (k.anim_time == 345) k.pomocniczyPrzelacznik = 0;
  }
  if (k.pomocniczyPrzelacznik == 2) {
    k.animuj(6, 0.4f * delta);
    if (k.anim_time == 187) k.pomocniczyPrzelacznik = 0;
  }
  const auto self = k.weak_from_this().lock();
  if (brushing && farma && farma->kucyk && farma->kucyk == self) centrujNaKucyka(self);
  if (!k.dPrzedmiot) {
    k.akcja2 = "noaction";
    return;
  }
  const auto station = k.dPrzedmiot.as<TObiekt>();
  if (k.akcja != "noaction" && station && farmDistance(k, station->x, station->y) > 100) {
    // Led away: the station is free for the next pony.
    station->uzywany = 0;
    k.dPrzedmiot.reset();
    k.akcja2 = "noaction";
  }
}

}  // namespace

int TKucyk::AKCJA_2_prysznic() {
  careFrame(*this, false);
  return 0;
}

int TKucyk::AKCJA_2_szczotka() {
  careFrame(*this, true);
  return 0;
}

int TKucyk::AKCJA_2_hydrant() {
  if (!WorldTime || WorldTime->warunek != 4 || WorldTime->lekcja != 1 ||
      WorldTime->krokTutoriala != 24)
    return 0;
  WorldTime->krokTutoriala = 25;
  WorldTime->czasTutoriala = plat::millis() + 1440000;
  listaStrzalek.clear();
  if (farma) {
    for (const auto& o : farma->specjale)
      if (o && o->id == 5) {
        const auto a = TStrzalka::dodaj(o->x - (farma->ox * 128 + farma->osx) + 40,
                                        o->y - (farma->oy * 128 + farma->osy) - 30, 90);
        a->doFarmy();
        break;
      }
    for (const auto& crop : farma->listaChodowlanych)
      if (crop) crop->czas = float(WorldTime->liczbaMinut());
  }
  return 0;
}

int TKucyk::AKCJA_2_nawoz() { return 0; }

// Play: hopping on a hopscotch spot, a single jump, cheering at the fireworks and a
// visit to the park's treat kiosk.
#include <cmath>
#include <cstdlib>

#include "economy/kiosk.h"
#include "economy/obiekt.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/sound/global_snd.h"
#include "platform/mathdeg.h"
#include "ponies/klasy.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"

using namespace ponydetail;

namespace {

int kucykZabawaSign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The pony stands on the cell its walk to the kiosk ends on: the one holding the map point
// 60 px right of and below the kiosk's point, give or take a cell for the view's rounding.
bool przyLadzieKiosku(const TKucyk& k, const TObiekt& kiosk) {
  constexpr int kCell = 15;
  const int cx = (kiosk.x + 60) / kCell * kCell + kCell / 2;
  const int cy = (kiosk.y + 60) / kCell * kCell + kCell / 2;
  return std::abs(k.mapx - cx) <= kCell && std::abs(k.mapy - cy) <= kCell;
}

}  // namespace

int TKucyk::AKCJA_2_idzieDoKlas() {
  const auto spot = dPrzedmiot.as<TKlasy>();
  if (!spot) {
    akcja2 = "noaction";
    return 0;
  }
  if (akcja != "noaction") return 0;
  if (std::abs(spot->x - mapx) < 50 && std::abs(spot->y - mapy) < 50) {
    akcja2 = "obracaDoKlas";
    return 0;
  }
  // The walk stopped away from the spot (no way left there): the order lapses and the spot
  // is free again rather than the pony waiting for ever.
  akcja2 = "noaction";
  odblokujPrzedmiot();
  return 0;
}

int TKucyk::AKCJA_2_obracaDoKlas() {
  const auto spot = dPrzedmiot.as<TKlasy>();
  if (!spot) {
    akcja2 = "noaction";
    return 0;
  }
  if (!obrocDoObiektu()) return 0;
  akcja2 = "klasy";
  path.clear();
  if (yr > 0 && yr < 180)
    addNodeFirst(float(spot->x + TKlasy::x1), float(spot->y + TKlasy::y1));
  else
    addNodeFirst(float(spot->x + TKlasy::x2), float(spot->y + TKlasy::y2));
  if (farma)
    setDest(farma->ox, farma->osx, farma->oy, farma->osy);
  else
    setDest(0, 0, 0, 0);
  return 0;
}

int TKucyk::AKCJA_2_klasy() {
  const float clock = clockSpeed();
  if (clock <= 0) return 0;
  const float s = 3 / clock * delta;
  makeDestDir();
  const float c = float(plat::cosDeg(yr)), sn = float(plat::sinDeg(yr));
  if (x != float(dX)) {
    if (std::fabs(float(dX) - x) < s)
      x = float(dX);
    else if (kucykZabawaSign(float(dX) - x) == kucykZabawaSign(c))
      x += c * s;
  }
  if (z != float(dZ)) {
    if (std::fabs(float(dZ) - z) < s)
      z = float(dZ);
    else if (kucykZabawaSign(float(dZ) - z) == kucykZabawaSign(sn))
      z += sn * s;
  }
  if (x == float(dX) && z == float(dZ)) akcja2 = "obracaDoKlas";
  animuj(6, 0.43f * delta);
  makeScreenCoords();
  return 0;
}

int TKucyk::AKCJA_2_skok() {
  h += adh * delta;
  adh -= 0.2f * delta;
  if (!(h > 0)) {
    h = 0;
    akcja2 = "noaction";
  }
  return 0;
}

int TKucyk::AKCJA_2_fireWorks() {
  if (akcja == "noaction" && !listaRakiet.empty()) {
    animuj(10, 0.4f * delta);
  } else if (anim_time > 187 && anim_time < 237) {
    animuj(10, 0.4f * delta);
    if (anim_time == 187) anim_time = 0;
  } else {
    animowaniePuste();
  }
  return 0;
}

int TKucyk::AKCJA_2_idzieDoKiosku() {
  if (akcja != "noaction") return 0;
  const auto kiosk = dPrzedmiot.as<TObiekt>();
  if (pathDone == 1 && kiosk && przyLadzieKiosku(*this, *kiosk)) {
    akcja2 = "kiosk";
    return 0;
  }
  // The walk stopped short of the counter (no way left there): the order lapses rather
  // than open the kiosk wherever the pony stands or wait for ever, and the player hears the
  // refusal a walk without a route gives.
  akcja2 = "noaction";
  odblokujPrzedmiot();
  if (obcy == 0 && globalSnd) globalSnd->nope();
  return 0;
}

int TKucyk::AKCJA_2_kiosk() {
  if (!dPrzedmiot) {
    akcja2 = "noaction";
    return 0;
  }
  if (!obrocDoObiektu()) return 0;
  if (kupnoKiosk) kupnoKiosk->start(weak_from_this().lock());
  akcja2 = "noaction";
  odblokujPrzedmiot();
  return 0;
}

// Action states and the main actions: ending a walk, releasing the target, dropping the
// tasks, walking a route, racing, standing up, coming home and the checks they use.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "contests/wyscigi.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/sound/global_snd.h"
#include "foundation/sound/music.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/info.h"
#include "platform/clock.h"
#include "platform/mathdeg.h"
#include "platform/random.h"
#include "ponies/klasy.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "ponies/trasa.h"
#include "shell/zachcianka.h"
#include "world/world_time.h"

using namespace ponydetail;

namespace {

int sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Walks whose end starts something at the goal: eating, collecting, harvesting, hopscotch,
// care, a bed, a talk and the kiosk.
bool marszDoCelu(const std::string& a2) {
  static constexpr std::string_view kWalks[] = {
      "idzieJesc", "idzieZbierac",    "idzieZbieracPoletko", "idzieDoKlas",  "idzieDoSpeciala",
      "idzieSpac", "idzieOdpoczywac", "idzieRozmawiac",      "idzieDoKiosku"};
  return std::find(std::begin(kWalks), std::end(kWalks), a2) != std::end(kWalks);
}

// "<name> <text of powrotKucyka>" in a message window over the place's scene.
void welcomeHome(TKucyk& pony, const std::string& place) {
  centrujNaKucyka(pony.weak_from_this().lock());
  if (mouse) mouse->normalMouse();
  const std::string text =
      pony.imie + " " + (Teksty ? GetTSCStringKey(Teksty, "Teksty", "powrotKucyka", 0) : "");
  TInfo info;
  info.start(pony.weak_from_this().lock(), text, place);
}

}  // namespace

// ---- action states ----

int TKucyk::koniecMarszu() {
  if (globalSnd) globalSnd->decrease(0);
  dX = trunc32(x);
  dZ = trunc32(z);
  path.clear();
  akcja = "noaction";
  if (akcja2 == "idzieJesc") akcja2 = "obracaDoJedzenia";
  return 0;
}

int TKucyk::odblokujPrzedmiot() {
  if (auto o = dPrzedmiot.as<TObiekt>()) o->uzywany = 0;
  if (auto s = dPrzedmiot.as<TKlasy>()) s->uzywany = 0;
  dPrzedmiot.reset();
  return 0;
}

int TKucyk::czyscZadania() {
  czasEmotaRozmowy = 0;
  emotRozmowy.reset();
  dX = trunc32(x);
  dZ = trunc32(z);
  if (auto partner = dPrzedmiot.as<TKucyk>()) {
    partner->emotRozmowy.reset();
    dPrzedmiot.reset();
  }
  akcja = "noaction";
  akcja2 = "noaction";
  return 0;
}

int TKucyk::oczyscZadania() {
  odblokujPrzedmiot();
  czyscZadania();
  return 0;
}

// ---- walking ----

int TKucyk::AKCJA_goto() {
  const float clock = clockSpeed();
  if (clock <= 0) return 0;
  const int rz = farma ? farma->rz : 15;
  const float s = float(szybkoscChodzenia) / clock * delta;
  const float t = float(rz / 2) / clock * delta;

  if (akcja2 != "wchodziDoParku" && akcja2 != "wychodziZParku") sprawdzCzyNieMaKucowNaDrodze();
  if (akcja2 == "idzieJesc") {
    auto trough = dPrzedmiot.as<TObiekt>();
    if (trough && trough->uzywany != 0) {
      akcja2 = "noaction";
      koniecMarszu();
    }
  }
  if (akcja2 == "rozmawia") zakonczRozmowe(0);

  const bool farX = std::fabs(float(dX) - x) > t, farZ = std::fabs(float(dZ) - z) > t;
  if (farX) makeDestDir();
  if (farZ) makeDestDir();
  // Too close to the node to turn any more: a pony whose step is shorter than that distance
  // (an ill one) steps straight onto it instead of treading on the spot.
  const bool close = !farX && !farZ;

  const float c = float(plat::cosDeg(yr)), sn = float(plat::sinDeg(yr));
  if (x != float(dX)) {
    pathDone = 0;
    if (std::fabs(float(dX) - x) < std::fabs(s))
      x = float(dX);
    else if (close)
      x += float(sign(float(dX) - x)) * std::fabs(s);
    else if (sign(float(dX) - x) == sign(c))
      x += c * s;
  }
  if (z != float(dZ)) {
    pathDone = 0;
    if (std::fabs(float(dZ) - z) < std::fabs(s))
      z = float(dZ);
    else if (close)
      z += float(sign(float(dZ) - z)) * std::fabs(s);
    else if (sign(float(dZ) - z) == sign(sn))
      z += sn * s;
  }

  if (x == float(dX) && z == float(dZ)) {
    if (!path.empty()) {
      pathDone = 0;
      if (lokalizacja == "WYSCIG") {
        if (wyscigi) setDest(wyscigi->ox, wyscigi->osx, wyscigi->oy, wyscigi->osy);
      } else if (lokalizacja == "PARK") {
        if (park && numerMiejsca >= 0 && std::size_t(numerMiejsca) < park->mapa.size() &&
            park->mapa[std::size_t(numerMiejsca)]) {
          const auto& m = *park->mapa[std::size_t(numerMiejsca)];
          setDest(m.ox, m.osx, m.oy, m.osy);
        }
      } else if (lokalizacja == "WESELE") {
        if (wesele) setDest(wesele->ox, wesele->osx, wesele->oy, wesele->osy);
      } else if (lokalizacja == "FARMA") {
        if (farma) setDest(farma->ox, farma->osx, farma->oy, farma->osy);
      }
    } else {
      pathDone = 1;
      anim_time = 0;
      pomocniczyCzas = minuteStamp() + 1;
      if (WorldTime && WorldTime->warunek == 4) sprawdzTutorialMove();
    }
  }
  if (pathDone == 0) animuj(zdrowie == 2 ? 8 : 0, float(szybkoscChodzenia) / 10 / clock * delta);
  if (x == float(dX) && z == float(dZ) && path.empty()) {
    koniecMarszu();
    anim_time = 0;
  }
  makeScreenCoords();
  return 0;
}

int TKucyk::sprawdzCzyNieMaKucowNaDrodze() {
  for (const auto& k : listaKucykow) {
    if (!k || k.get() == this || k->lokalizacja != lokalizacja) continue;
    if (lokalizacja == "PARK" && k->numerMiejsca != numerMiejsca) continue;
    const float dx = x - k->x, dz = z - k->z;
    if (std::sqrt(dx * dx + dz * dz) < 130) {
      if (!marszDoCelu(akcja2)) {
        trasa(*this, trunc32(cdxp), trunc32(cdyp));
        break;
      }
      // A pony standing by the way does not end a walk whose end starts something. With
      // no way there at all, eating would start here and a talk would wait for ever: those
      // orders lapse. The other walks judge where they ended themselves.
      trasaWokol(*this, trunc32(cdxp), trunc32(cdyp), [](TKucyk& k) {
        if (k.akcja2 == "idzieJesc" || k.akcja2 == "idzieRozmawiac") {
          k.akcja2 = "noaction";
          // The trough is not ours until the food is chosen: its mark stays as it is.
          k.dPrzedmiot.reset();
        }
      });
      break;
    }
  }
  return 0;
}

int TKucyk::sprawdzTutorialMove() {
  if (!WorldTime) return 0;
  if (WorldTime->kucykTutoriala().get() == this && WorldTime->lekcja == 3 &&
      WorldTime->krokTutoriala == 4 && WorldTime->licznikCzasu == 0.25f) {
    WorldTime->czasTutoriala = plat::millis() + 200;
    WorldTime->krokTutoriala = 5;
  }
  return 0;
}

// ---- racing ----

int TKucyk::AKCJA_wyscig() {
  przyspieszenie += 0.01f * delta;
  if (przyspieszenie > 1) przyspieszenie = 1;
  const auto draw = [] { return float(plat::randFloat(0, 0.4)); };
  if (doceloweTurbo == 0) doceloweTurbo = draw();
  if (turbo < doceloweTurbo) {
    turbo += 0.01f * delta;
    if (turbo > doceloweTurbo) doceloweTurbo = draw();
  }
  if (turbo > doceloweTurbo) {
    turbo -= 0.01f * delta;
    if (turbo < doceloweTurbo) doceloweTurbo = draw();
  }
  if (std::fabs(float(dX) - x) < 15 * delta) x = float(dX);
  if (std::fabs(float(dZ) - z) < 15 * delta) z = float(dZ);
  if (x != float(dX) || z != float(dZ)) {
    const float step = 5 * delta * (szybkosc + turbo) * przyspieszenie;
    if (x != float(dX)) x += float(plat::cosDeg(yr)) * step;
    if (z != float(dZ)) z += float(plat::sinDeg(yr)) * step;
  } else if (!path.empty()) {
    if (wyscigi)
      setDest(wyscigi->ox, wyscigi->osx, wyscigi->oy, wyscigi->osy);
    else
      setDest(0, 0, 0, 0);
    czasSkoku = float(plat::millis());
    makeDestDir();
  } else {
    pathDone = 1;
  }
  if (h > 0)
    animuj(2, 0.5f * delta);
  else
    animuj(1, 0.5f + szybkosc * przyspieszenie * 0.5f * delta);
  return 0;
}

int TKucyk::spowolnieniePrzezPrzeszkode() {
  przyspieszenie = 0.2f;
  return 0;
}

// ---- standing up and coming home ----

int TKucyk::AKCJA_wstan() {
  const float clock = clockSpeed();
  if (clock <= 0) return 0;
  // A pony without a body has no animation to wait for.
  const int r = mesh ? animuj(12, 0.4f * delta / clock) : 1;
  if (akcja2 == "spi") akcja2 = "noaction";
  if (r == 1) {
    akcja = "noaction";
    if (x != float(dX) || z != float(dZ) || !path.empty()) akcja = "goto";
  }
  return 0;
}

int TKucyk::AKCJA_powrotNaFarme(const std::string&) {
  akcja2 = "noaction";
  odblokujPrzedmiot();
  if (minuteStamp() >= czasPowrotu) {
    welcomeHome(*this, muzykaLokalizacja);
    lokalizacja = "FARMA";
    powrocNaFarme();
    akcja = "noaction";
  }
  return 0;
}

int TKucyk::sprawdzPozycje(const std::string& place) {
  if (lokalizacja == "PARK" || lokalizacja == "SZPITAL" || lokalizacja == "PRACA" ||
      lokalizacja == "FARMA" || lokalizacja == "WESELE" || lokalizacja == "WYSCIG")
    return 0;
  if (obcy != 0 || minuteStamp() < czasPowrotu) return 0;
  lokalizacja = "FARMA";
  powrocNaFarme();
  welcomeHome(*this, place);
  akcja = "noaction";
  return 0;
}

int TKucyk::powrocNaFarme() {
  makeScreenCoords();
  if (!farma || farma->rz <= 0) return 0;
  const int rz = farma->rz;
  const int cx = mapx / rz, cy = mapy / rz;
  const bool inside = cx >= 0 && cy >= 0 && std::size_t(cx) < farma->VA.size() &&
                      std::size_t(cy) < farma->VA[std::size_t(cx)].size();
  if (inside && wolnyWezel(farma->VA[std::size_t(cx)][std::size_t(cy)]) && nieMaKucow(cx, cy))
    return 0;
  const auto cell = farma->znajdzWolnyWezel(cx, cy, weak_from_this().lock());
  // No free cell anywhere: the pony stays where it is.
  if (!cell) return 0;
  const int px = cell->x * rz - (farma->ox * 128 + farma->osx) + rz / 2;
  const int py = cell->y * rz - (farma->oy * 128 + farma->osy) + rz / 2;
  x = float(screenX2WorldX(px));
  z = float(screenY2WorldZ(py));
  makeScreenCoords();
  return 0;
}

int TKucyk::nieMaKucow(int cx, int cy) const {
  for (const auto& k : listaKucykow)
    if (k && k.get() != this && k->lokalizacja == "FARMA" && k->wSzerszymObszarze(cx, cy)) return 0;
  return 1;
}

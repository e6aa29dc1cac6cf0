// Stays: entering and leaving a park map, the hospital, going to bed and lying down to
// sleep, and resting for a game hour.
#include <cmath>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "ponies/trasa.h"
#include "world/world_time.h"

using namespace ponydetail;

namespace {

bool arrived(const TKucyk& k) {
  return k.pathDone != 0 && k.x == float(k.dX) && k.z == float(k.dZ);
}

// The picture point where a pony lies on the lying place; false when the place or its
// floor record is missing.
bool lyingPoint(const TKucyk& k, int& px, int& py) {
  const auto place = k.dPrzedmiot.as<TObiekt>();
  if (!place || !farma) return false;
  const auto rec = TObrazek::getObiektByID(listaPodlog, place->id);
  if (!rec) return false;
  px = place->x - (farma->ox * 128 + farma->osx) + rec->cx;
  py = place->y - (farma->oy * 128 + farma->osy) + rec->cy;
  return true;
}

}  // namespace

int TKucyk::AKCJA_2_wchodziDoParku() {
  if (!arrived(*this)) return 0;
  akcja2 = "noaction";
  makeScreenCoords();
  int w = 0, h = 0;
  if (park && numerMiejsca >= 0 && std::size_t(numerMiejsca) < park->mapa.size() &&
      park->mapa[std::size_t(numerMiejsca)]) {
    w = park->mapa[std::size_t(numerMiejsca)]->szerokosc;
    h = park->mapa[std::size_t(numerMiejsca)]->wysokosc;
  }
  const auto attempt = [&] {
    const int tx = mapx + plat::randInt(0, 600), ty = mapy + plat::randInt(0, 600);
    if (tx > 200 && tx < w * 128 - 200 && ty > 200 && ty < h * 128 - 200)
      return trasa(*this, tx, ty) != 0;
    return false;
  };
  const auto leave = [this] {
    lokalizacja = "NIGDZIE";
    akcja2 = "noaction";
  };
  // Attempts until one plans a walk or 300 ms have passed since the first.
  bool ok = attempt();
  const int start = plat::millis();
  while (!ok) {
    ok = attempt();
    if (plat::millis() - start > 300) {
      leave();
      return 0;
    }
  }
  return 0;
}

int TKucyk::AKCJA_2_wychodziZParku() {
  if (!arrived(*this)) return 0;
  lokalizacja = "NIGDZIE";
  akcja2 = "noaction";
  return 0;
}

int TKucyk::AKCJA_2_szpital() {
  if (!WorldTime || WorldTime->liczbaMinut() <= czasPowrotu) return 0;
  illnessNotice(100, *this);
  lokalizacja = "FARMA";
  powrocNaFarme();
  akcja2 = "noaction";
  zdrowie = 0;
  return 0;
}

int TKucyk::AKCJA_2_idzieSpac() {
  const auto place = dPrzedmiot.as<TObiekt>();
  if (place && place->uzywany == 1) {
    akcja = "noaction";
    return 0;
  }
  if (akcja != "noaction") return 0;
  int px = 0, py = 0;
  // A lying place without a record has no lying point: the pony goes idle.
  if (!lyingPoint(*this, px, py)) {
    akcja2 = "noaction";
    return 0;
  }
  const double dx = screenx - px, dy = screeny - py;
  akcja2 = std::sqrt(dx * dx + dy * dy) < 30 ? "kladzieSie" : "noaction";
  return 0;
}

namespace {

// Marks the place taken, turns to heading 0 and plays the lying down; true when done.
bool lieDown(TKucyk& k, float step) {
  if (auto place = k.dPrzedmiot.as<TObiekt>()) place->uzywany = 1;
  k.obrocWKierunku(0);
  const float clock = clockSpeed();
  if (clock <= 0) return false;
  const int lying = k.mesh ? k.animuj(11, step * delta / clock) : 1;
  return lying == 1 && k.obrocWKierunku(0) == 1;
}

}  // namespace

int TKucyk::AKCJA_2_kladzieSie() {
  if (!lieDown(*this, 0.8f)) return 0;
  if (WorldTime && WorldTime->warunek == 4) {
    WorldTime->czasTutoriala = plat::millis();
    WorldTime->krokTutoriala = 8;
    return 0;
  }
  akcja2 = "spi";
  czasSpania = minuteStamp() + (10 + plat::randInt(0, 2)) * 60;
  return 0;
}

int TKucyk::AKCJA_2_idzieOdpoczywac() {
  if (akcja == "noaction") akcja2 = "ukladaSie";
  return 0;
}

int TKucyk::AKCJA_2_ukladaSie() {
  if (!lieDown(*this, 0.4f)) return 0;
  akcja2 = "odpoczywa";
  czasPowrotu = minuteStamp() + 60;
  return 0;
}

int TKucyk::AKCJA_2_odpoczywa() {
  if (minuteStamp() < czasPowrotu) return 0;
  odblokujPrzedmiot();
  if (anim_time >= 505 && anim_time <= 519) akcja = "wstan";
  akcja2 = "noaction";
  Cechy[2] += 20;
  if (Cechy[2] > 100) Cechy[2] = 100;
  return 0;
}

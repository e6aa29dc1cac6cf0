// The strangers' own life: every few game minutes a stranger decides whether to go out to
// the park, the restaurant or the cafe and when to go home; idle strangers wander while
// one of the player's ponies is in the park.
#include <cmath>
#include <cstdlib>

#include "park/park.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_detail.h"
#include "ponies/trasa.h"
#include "shell/ekran_snu.h"
#include "world/world_time.h"

using namespace ponydetail;

namespace {

// Null for a missing park or a number outside the park's maps, so callers need only test the
// pointer.
std::shared_ptr<TMapaParku> parkMap(int i) {
  if (!park || i < 0 || std::size_t(i) >= park->mapa.size()) return nullptr;
  return park->mapa[std::size_t(i)];
}

}  // namespace

int TKucyk::uposledzonyKucyk() {
  if (!WorldTime || WorldTime->warunek == 4) return 0;
  if (WorldTime->liczbaMinut() <= czasKucyka) return 0;
  // The test above needs a later minute than the stamp: a run at minute 100 stores 102, and the
  // next run comes at 103.
  czasKucyka = WorldTime->liczbaMinut() + 2;
  if (lokalizacja == "FARMA" || lokalizacja == "PARK") losowyRuch();
  zachowanieUKucyka();
  return 0;
}

int TKucyk::zachowanieUKucyka() {
  if (!WorldTime) return 0;
  if (WorldTime->liczbaMinut() <= czasPobytu || (ekranSnu && ekranSnu->aktywny != 0)) return 0;
  // Set before any decision, so that a walk to the park can replace it with its own longer stay.
  czasPobytu = WorldTime->liczbaMinut() + 15;
  // One roll picks at most one outing, so a roll whose hours do not fit leaves the stranger at
  // home until the next decision.
  const int r = plat::randInt(1, 3);
  const int g = WorldTime->g, m = WorldTime->m;
  // Keeps a stranger who has just gone out from being asked to leave again further down in the
  // same call.
  bool wasHome = false;
  if (lokalizacja == "NIGDZIE") {
    if (r == 1 && g >= 8 && g <= 19 && plat::millis() > nastepnyKucDoParku) {
      const int p = plat::randInt(0, 2);
      if (park && park->jestMiejsce(p)) {
        numerMiejsca = p;
        idzDoParku();
      }
      // The five-second pause in real time starts even when the chosen place had no room.
      nastepnyKucDoParku = plat::millis() + 5000;
    }
    if (r == 2 && g >= 12 && g <= 21) idzDoRestauracji();
    if (r == 3 && g >= 12 && g <= 20) idzDoKawiarni();
    wasHome = true;
  }
  // A stranger still walking in or out has another akcja2 and is left to finish.
  if (lokalizacja == "PARK" && !wasHome && akcja2 == "noaction") {
    // A one in four chance per decision; from 20:01 leaving is certain, except at minute 0 of an
    // hour, when the roll alone decides.
    if (plat::randInt(1, 4) == 1 || (g >= 20 && m > 0)) wyjdzZParku();
  }
  if (lokalizacja == "RESTAURACJA" && !wasHome) {
    if (plat::randInt(1, 2) == 1 || (g >= 22 && m > 0)) opuscRestauracje();
  }
  if (lokalizacja == "KAWIARNIA" && !wasHome) {
    if (plat::randInt(1, 2) == 1 || (g >= 21 && m > 0)) opuscKawiarnie();
  }
  return 0;
}

int TKucyk::kucykWpoblizu() {
  for (const auto& o : listaKucykow) {
    if (!o || o.get() == this || o->lokalizacja != "PARK" || o->numerMiejsca != numerMiejsca)
      continue;
    const long long a = trunc32(std::fabs(double(x) - o->x));
    // This pony is measured at z - 250, the spot idzDoParku sends it to, not where it stands.
    // Offsets of 150 and 200 make exactly 250, which counts as free.
    const long long b = trunc32(std::fabs(double(z) - 250 - o->z));
    if (std::sqrt(double(a * a + b * b)) < 250) return 1;
  }
  return 0;
}

int TKucyk::idzDoParku() {
  const auto map = parkMap(numerMiejsca);
  // The map's scroll offset in pixels: whole tiles of 128 plus the rest. Without a map it is taken
  // as 0.
  const int vx = map ? map->ox * 128 + map->osx : 0, vy = map ? map->oy * 128 + map->osy : 0;
  lokalizacja = "PARK";
  x = float(screenX2WorldX(600 - vx));
  z = float(screenY2WorldZ(-vy));
  const int start = plat::millis();
  // Tries random columns until the arrival spot is free. After 100 milliseconds it gives up, so a
  // crowded park cannot hang the game; the stranger is put back to NIGDZIE and decides again after
  // 15 game minutes.
  while (kucykWpoblizu()) {
    x = float(screenX2WorldX(plat::randInt(0, 1500) - vx + 600));
    if (plat::millis() - start > 100) {
      lokalizacja = "NIGDZIE";
      czasPobytu = minuteStamp() + 15;
      return 0;
    }
  }
  // Steps left from an earlier route must not mix with the straight walk in.
  path.clear();
  dX = trunc32(x);
  dZ = trunc32(z - 250);
  akcja = "goto";
  akcja2 = "wchodziDoParku";
  updateWorldPosition();
  makeScreenCoords();
  // The stay is 25 to 75 game minutes before the first thought of leaving.
  czasPobytu = minuteStamp() + plat::randInt(10, 60) + 15;
  return 0;
}

int TKucyk::wyjdzZParku() {
  cdx = 700;
  cdy = 30;
  trasa(*this, 700, 30);
  akcja2 = "wychodziZParku";
  akcja = "goto";
  return 0;
}

int TKucyk::idzDoRestauracji() {
  // No walk is played: the stranger is there at once, and the stamp holds off the first roll for
  // leaving.
  lokalizacja = "RESTAURACJA";
  czasPobytu = minuteStamp() + 15;
  return 0;
}

int TKucyk::opuscRestauracje() {
  lokalizacja = "NIGDZIE";
  return 0;
}

int TKucyk::idzDoKawiarni() {
  lokalizacja = "KAWIARNIA";
  czasPobytu = minuteStamp() + 15;
  return 0;
}

int TKucyk::opuscKawiarnie() {
  lokalizacja = "NIGDZIE";
  return 0;
}

int TKucyk::losowyRuch() {
  if (plat::randInt(1, 4) != 2) return 0;
  if (!graczMaKucaWParku()) return 0;
  // Only a pony with nothing to do wanders, so a walk under way is not redirected.
  if (akcja2 != "noaction" || akcja != "noaction") return 0;
  const int tx = mapx + plat::randInt(-300, 300);
  const int ty = mapy + plat::randInt(-300, 300);
  const auto map = parkMap(numerMiejsca);
  if (!map) return 0;
  // Targets keep 200 pixels from the map's edges: a map 10 tiles wide takes 201 to 1079. A target
  // outside is dropped without another try.
  if (tx > 200 && tx < map->szerokosc * 128 - 200 && ty > 200 && ty < map->wysokosc * 128 - 200)
    return trasa(*this, tx, ty);
  return 0;
}

int TKucyk::graczMaKucaWParku() {
  // A pony in any of the park's places counts, since numerMiejsca is not compared.
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0 && k->lokalizacja == "PARK") return 1;
  return 0;
}

int TKucyk::idzDo(int tx, int ty, int, int, int, int) {
  const int rz = farma && farma->rz > 0 ? farma->rz : 15;
  const int cx = tx / rz, cy = ty / rz;
  const auto map = parkMap(numerMiejsca);
  // Cells up to 15 are refused on both axes: with rz at 15 the target must be at least 240 pixels
  // in. The size checks guard the lookup below.
  if (!map || cx <= 15 || cy <= 15 || std::size_t(cx) >= map->VA.size() ||
      std::size_t(cy) >= map->VA[std::size_t(cx)].size())
    return 0;
  // Only a cell with code 0 gets a route; the result is 0 either way, so a caller cannot tell a
  // refusal.
  if (map->VA[std::size_t(cx)][std::size_t(cy)] == 0) trasa(*this, tx, ty);
  return 0;
}

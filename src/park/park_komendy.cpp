// Orders for the park's selected pony: walk or select, talk, collect, the kiosk; and the
// searches for a cell near a target where the pony can stand.
#include <cstdio>

#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "farm/maski.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/sound/global_snd.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "platform/convert.h"
#include "ponies/kucyk.h"
#include "ponies/trasa.h"
#include "world/world_time.h"

namespace {

constexpr int kParkKomendyLast = TMapaParku::kVASize - 1;

void parkKomendyNope() {
  if (globalSnd) globalSnd->nope();
}

// The value of a cell of the map, or nothing (false) off the grid.
bool komorka(const TMapaParku& m, int x, int y, int& v) {
  if (x < 0 || y < 0 || x > kParkKomendyLast || y > kParkKomendyLast) return false;
  v = m.VA[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
  return true;
}

bool chodliwa(const TMapaParku& m, int x, int y) {
  int v = 0;
  return komorka(m, x, y, v) && wolnyWezel(v);
}

void wybierz(TPark& p, const std::shared_ptr<TKucyk>& k) {
  p.kucyk = k;
  if (parkGui) parkGui->updateAvatar();
}

}  // namespace

// ---------------------------------------------------------------- target cells

int TPark::superWolnyWezel(int x, int y) {
  const TMapaParku* m = pokazana();
  if (!m || !chodliwa(*m, x, y)) return 0;
  const int vx = m->widokX(), vy = m->widokY();
  for (const auto& k : listaKucykow) {
    if (!k || k->lokalizacja != "PARK") continue;
    const int px = (k->screenx + vx) / 15, py = (k->screeny + vy) / 15;
    if (!(2 < px && px < 200 && 2 < py && py < 200)) continue;
    if (px - 1 <= x && x <= px + 1 && py - 1 <= y && y <= py + 2) return 0;
  }
  return 1;
}

std::shared_ptr<TWspolrzedne> TPark::najblizszyMozliwy(int x, int y) {
  const TMapaParku* m = pokazana();
  if (!m) return nullptr;
  return TFarma::najblizszyMozliwy(x, y, 2, 3,
                                   [m](int cx, int cy) { return chodliwa(*m, cx, cy); });
}

std::shared_ptr<TWspolrzedne> TPark::SuperNajblizszyMozliwy(int x, int y) {
  return TFarma::najblizszyMozliwy(x, y, 2, 2,
                                   [this](int cx, int cy) { return superWolnyWezel(cx, cy) == 1; });
}

// ---------------------------------------------------------------- orders

int TPark::chodzenieKucykiem() {
  if (!mouse) return 0;
  if (!kucyk) {
    if (auto k = _kliknietyKucyk()) wybierz(*this, k);
    return 0;
  }
  if (dFade != 0 || mouse->y <= 32 || mouse->y >= 500 || kucyk->akcja2 == "wpieprza") return 0;
  if (auto k = _kliknietyKucyk()) {
    wybierz(*this, k);
    return 0;
  }
  const TMapaParku* m = pokazana();
  if (!m) return 0;
  const auto k = kucyk;
  const int vx = m->widokX(), vy = m->widokY();
  const int px = (k->screenx + vx) / 15, py = (k->screeny + vy) / 15;
  const int tx = (mouse->x + vx) / 15, ty = (mouse->y + vy) / 15;
  k->cdx = static_cast<float>(tx * 15 + 7);
  k->cdy = static_cast<float>(ty * 15 + 7);
  k->cdxp = static_cast<float>(px * 15 + 7);
  k->cdyp = static_cast<float>(py * 15 + 7);
  int v = -1;
  if (komorka(*m, tx, ty, v) && v == 0) {
    if (k->obcy == 0 && globalSnd) globalSnd->click();
    if (trasa(k, static_cast<int>(k->cdx), static_cast<int>(k->cdy))) {
      if (cel) cel->start(mouse->x + vx, mouse->y + vy);
    } else {
      parkKomendyNope();
    }
  } else {
    // Crossable cells (-8, -9, 156) are no target either.
    parkKomendyNope();
  }
  if (k->akcja2 == "rozmawia") k->zakonczRozmowe(0);
  k->akcja2 = "noaction";
  k->dPrzedmiot.reset();
  return 0;
}

int TPark::kucykRozmawiaj(const std::shared_ptr<TKucyk>& inny) {
  if (!kucyk || !inny || inny == kucyk) return 0;
  if (WorldTime && WorldTime->warunek == 4) {
    if (inny != WorldTime->kucykPomocnik) return 0;
    const int krok = WorldTime->krokTutoriala;
    if (WorldTime->lekcja == 2 && krok != 3 && krok != 5 && krok != 7) return 0;
  }
  if (inny->akcja2 == "rozmawia" || inny->akcja2 == "wpieprza") return 0;
  const auto k = kucyk;
  k->dX = plat::trunc32(k->x);
  k->dZ = plat::trunc32(k->z);
  k->path.clear();
  k->akcja = "noaction";
  k->dPrzedmiot = inny;
  inny->dPrzedmiot = k;
  const float d = odleglosc(plat::trunc32(k->x), plat::trunc32(k->z), plat::trunc32(inny->x),
                            plat::trunc32(inny->z));

  if (d <= 200.0f) {
    k->rozmawiaj(inny);
    return 0;
  }
  k->akcja2 = "idzieRozmawiac";
  const TMapaParku* m = pokazana();
  if (!m) return 0;
  const int cx = (inny->screenx + m->widokX()) / 15, cy = (inny->screeny + m->widokY()) / 15;
  const auto cell = SuperNajblizszyMozliwy(cx, cy);
  if (!cell) return 0;
  // The talk cell stays -8 until the map's grid is rebuilt: routes cross it, walks do not
  // end on it.
  if (k->numerMiejsca >= 0 && k->numerMiejsca < static_cast<int>(mapa.size()))
    if (const auto& own = mapa[static_cast<std::size_t>(k->numerMiejsca)]) {
      own->VA[static_cast<std::size_t>(cell->x)][static_cast<std::size_t>(cell->y)] = -8;
      maski::walkGridChanged();
    }
  k->cdx = static_cast<float>(cell->x * 15 + 7);
  k->cdy = static_cast<float>(cell->y * 15 + 7);
  trasa(k, static_cast<int>(k->cdx), static_cast<int>(k->cdy));
  inny->akcja2 = "czekaNaRozmowe";
  inny->dPrzedmiot = k;
  return 0;
}

int TPark::kucykZbieraj(const std::shared_ptr<TObiekt>& kolektor) {
  if (!kucyk || !kolektor) return 0;
  std::puts("KUCYK MA ZBIERAC");
  const auto cell = najblizszyMozliwy(kolektor->x / 15, kolektor->y / 15);
  std::puts("ZNALEZIONO MIEJSCE");
  if (!cell) {
    parkKomendyNope();
    return 0;
  }
  // The cell's corner, not its centre.
  kucyk->cdx = static_cast<float>(cell->x * 15);
  kucyk->cdy = static_cast<float>(cell->y * 15);
  if (trasa(kucyk, cell->x * 15, cell->y * 15)) {
    kucyk->akcja2 = "idzieZbierac";
    kucyk->dPrzedmiot = kolektor;
  } else {
    kucyk->akcja2 = "noaction";
  }
  return 0;
}

int TPark::kucykKupuj(const std::shared_ptr<TObiekt>& kiosk) {
  if (!kucyk || !kiosk) return 0;
  if (trasa(kucyk, kiosk->x + 60, kiosk->y + 60)) {
    kucyk->dPrzedmiot = kiosk;
    kucyk->akcja2 = "idzieDoKiosku";
  } else {
    // No way there: the order lapses rather than open the kiosk wherever the pony stands.
    kucyk->akcja2 = "noaction";
    kucyk->dPrzedmiot.reset();
  }
  return 0;
}

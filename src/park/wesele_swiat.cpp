// The party's world: the ponies' step, the player's clicks (select, walk, talk), the
// scrolling view, the guests' arrival and seats, and the attractions passing guests on.
#include <cmath>
#include <cstdlib>

#include "economy/zakupy.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "farm/wspolne_rysowanie.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/sound/global_snd.h"
#include "foundation/zbuffer/zbuffer.h"
#include "park/atrakcja.h"
#include "park/wesele.h"
#include "park/wesele_gui.h"
#include "platform/convert.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "world/world_time.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWeseleSwiatLast = TWesele::kVASize - 1;

// Angles here are in degrees, so rStart, katStartowy and the 15-degree seat steps go in
// unconverted.
double cosd(double a) { return std::cos(a * kPi / 180.0); }
double sind(double a) { return std::sin(a * kPi / 180.0); }

// Screen point of a party ground point, as a pony's own projection gives it; the product is
// taken in long long, so a point from a far map read as the int's end stays defined.
int ekranX(float x) { return static_cast<int>(plat::trunc32(double(x) + 1000) * 800LL / 2000); }
// The ground's z grows up the screen while pixels grow down, hence the subtraction: z 1450 gives
// 0, z -1450 gives 600. Across, ekranX takes x -1000 to 0 and x 1000 to 800.
int ekranY(float z) {
  return static_cast<int>(600 - plat::trunc32(double(z) + 1450) * 600LL / 2900);
}

// A hit is strictly less than 30 pixels from the pony's screen point on both axes, so a pony at
// 100 is hit from 71 to 129.
bool weseleSwiatWPoblizu(const TKucyk& k, int mx, int my) {
  return k.screenx - 30 < mx && mx < k.screenx + 30 && k.screeny - 30 < my && my < k.screeny + 30;
}

// A cell of the grid a pony may stand on; cells off the grid are never read.
bool weseleSwiatWolna(const TWesele& w, int cx, int cy) {
  // The range tests must stay ahead of the read, since the casts would turn a negative cell into a
  // huge index.
  return cx >= 0 && cy >= 0 && cx <= kWeseleSwiatLast && cy <= kWeseleSwiatLast &&
         wolnyWezel(w.VA[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)]) == 1;
}

// Keeps place and rotation in the Pom fields. It has to run before the party writes its own
// coordinates into the pony, or the farm's are lost.
void zapamietajFarme(TKucyk& k) {
  k.xPom = k.x;
  k.yPom = k.y;
  k.zPom = k.z;
  k.xrPom = k.xr;
  k.yrPom = k.yr;
  k.zrPom = k.zr;
}

std::shared_ptr<TAtrakcja> atrakcja(const TWesele& w, const std::string& kind) {
  return w.atrakcje ? TAtrakcja::getByType(w.atrakcje.get(), kind) : nullptr;
}

// Creates the guest list on first use. It does not look for the pony in the list, so a caller
// moving a guest must take it out of the old list first.
void dolacz(const std::shared_ptr<TAtrakcja>& a, const std::shared_ptr<TKucyk>& k) {
  if (!a) return;
  if (!a->lista) a->lista = std::make_shared<std::list<std::shared_ptr<TKucyk>>>();
  a->lista->push_back(k);
}

}  // namespace

// ---------------------------------------------------------------- the world step

int TWesele::UpdateWorld() {
  trasyNowaKlatka();
  for (const auto& b : pilki)
    if (b) b->update();
  // Asked once for the whole loop. Ponies outside the view are still updated; they are only left
  // out of the draw queue, with a 30-pixel margin so that one partly over the edge is still drawn.
  const bool queue = warstwaGotowa(2);
  for (const auto& k : Kucyki) {
    if (!k) continue;
    k->Update("");
    if (queue && k->lokalizacja == "WESELE" && k->mesh && k->screenx > -30 && k->screenx < 830 &&
        k->screeny > -30 && k->screeny < 630)
      zBuffer->addObject(2, k, k->screenx, k->screeny, 0);
  }
  updateMuza();
  TNutka::updateAll();
  // Input comes after the ponies' update, so a new order takes effect from the next step's Update.
  pointAndClick();
  pulsujRamke(alfaRamki, kierunek);
  return 0;
}

// ---------------------------------------------------------------- picking and orders

std::shared_ptr<TKucyk> TWesele::_kliknietyKucyk() {
  // The search runs over listaKucykow, not the party's Kucyki, so the location test is what keeps
  // ponies from elsewhere out. Only ponies with obcy 0 count, which makes this the test for
  // selecting. The first match in list order wins where ponies overlap. As a side effect the mouse
  // label is cleared, then set to the name 30 pixels below the pony found.
  if (!mouse) return nullptr;
  mouse->tekst.clear();
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0 && k->lokalizacja == "WESELE" &&
        weseleSwiatWPoblizu(*k, mouse->x, mouse->y)) {
      mouse->tekst = k->imie;
      mouse->xt = k->screenx;
      mouse->yt = k->screeny + 30;
      return k;
    }
  return nullptr;
}

// The same search without the obcy test, so visiting ponies can be pointed at and talked to,
// though not selected.
std::shared_ptr<TKucyk> TWesele::_kliknietyKucyk1() {
  if (!mouse) return nullptr;
  mouse->tekst.clear();
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "WESELE" && weseleSwiatWPoblizu(*k, mouse->x, mouse->y)) {
      mouse->tekst = k->imie;
      mouse->xt = k->screenx;
      mouse->yt = k->screeny + 30;
      return k;
    }
  return nullptr;
}

int TWesele::pointAndClick() {
  if (!mouse) return 0;
  if (mouse->leftPressed && akcja == "GRAMY") {
    if (mouse->nrWskaznika == 0) chodzenieKucykiem();
    // A selected pony that is in "wpieprza" or already talking is not sent to a new talk.
    if (mouse->nrWskaznika == 4 && kucyk && kucyk->akcja2 != "wpieprza" &&
        kucyk->akcja2 != "rozmawia")
      if (const auto q = _kliknietyKucyk1()) kucykRozmawiaj(q);
  }
  // The pointer is reset here because updateWskaznikMyszy returns at once when no pony is
  // selected.
  if (mouse->rightPressed && akcja == "GRAMY") {
    kucyk.reset();
    mouse->normalMouse();
  }
  updateWskaznikMyszy();
  return 0;
}

// Runs at each step, clicked or not, so through _kliknietyKucyk1 it also refreshes the name label
// under the mouse while a pony is selected. Over a pony in "wpieprza" the pointer stays as it was.
int TWesele::updateWskaznikMyszy() {
  if (!mouse || !kucyk) return 0;
  const auto p = _kliknietyKucyk1();
  if (p && p != kucyk) {
    if (p->akcja2 != "wpieprza") mouse->rozmowaMouse();
  } else if (mouse->nrWskaznika == 0 || mouse->nrWskaznika == 3 || mouse->nrWskaznika == 4) {
    mouse->normalMouse();
  }
  return 0;
}

int TWesele::chodzenieKucykiem() {
  if (!mouse) return 0;
  // With nobody selected, a click can only select. The order to walk needs a second click.
  if (!kucyk) {
    if (const auto k = _kliknietyKucyk()) {
      kucyk = k;
      if (weseleGui) weseleGui->updateAvatar();
    }
    return 0;
  }
  // Walk orders count only for mouse y from 33 to 499; clicks above or below that band change
  // nothing.
  if (!(mouse->y > 32 && mouse->y < 500) || kucyk->akcja2 == "wpieprza") return 0;
  // A click on one of the player's own ponies changes the selection instead of sending the present
  // one there.
  if (const auto k = _kliknietyKucyk()) {
    kucyk = k;
    if (weseleGui) weseleGui->updateAvatar();
    return 0;
  }
  // Screen to map pixels: the view's corner is 128 * ox + osx. With ox 2 and osx 10, mouse x 400
  // is map x 666.
  const int mx = mouse->x + 128 * ox + osx, my = mouse->y + 128 * oy + osy;
  kucykIdz(kucyk, mx, my);
  if (cel) cel->start(mx, my);
  return 0;
}

// Takes map pixels and aims at the centre of the cell they fall in; with an rz of 10, x 47 is cell
// 4 and its centre 45. Whether or not a route is asked for, the pony ends with akcja2 "noaction"
// and no dPrzedmiot. A caller that wants another state must therefore set it after this call, as
// dodajDoAtrakcji and zmianaAtrakcji do.
int TWesele::kucykIdz(const std::shared_ptr<TKucyk>& pony, int x, int y) {
  if (!pony) return 0;
  auto& k = *pony;
  k.makeScreenCoords();
  if (k.emotRozmowy && k.akcja2 == "rozmawia") k.zakonczRozmowe(0);
  const int c = x / rz, r = y / rz;
  k.cdx = static_cast<float>(c * rz + rz / 2);
  k.cdy = static_cast<float>(r * rz + rz / 2);
  // The sign tests on x and y are needed because division rounds toward zero: a slightly negative
  // pixel would otherwise pass as cell 0.
  if (validXY(c, r) == 1 && x >= 0 && y >= 0) {
    // Only a cell marked exactly 0 is accepted as a target; any other mark gives the refusal
    // sound.
    if (VA[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] == 0) {
      if (k.obcy == 0 && globalSnd) globalSnd->click();
      trasa(pony, static_cast<int>(k.cdx), static_cast<int>(k.cdy));
    } else if (globalSnd) {
      globalSnd->nope();
    }
  }
  // Catches a talk that the first test passed over because the pony had no emotRozmowy.
  if (k.akcja2 == "rozmawia") k.zakonczRozmowe(0);
  k.akcja2 = "noaction";
  k.dPrzedmiot.reset();
  return 0;
}

std::shared_ptr<TWspolrzedne> TWesele::najblizszyMozliwy(int x, int y) {
  // Bounded by the clock; cells off the grid are never taken.
  return TFarma::najblizszyMozliwy(
      x, y, 3, 3, [this](int cx, int cy) { return weseleSwiatWolna(*this, cx, cy); });
}

// Starts a talk between the selected pony and the partner, at once when they are near, otherwise
// after a walk. Both are linked through dPrzedmiot before the distance is known, so the branch
// that gives up has to clear both sides.
int TWesele::kucykRozmawiaj(const std::shared_ptr<TKucyk>& partner) {
  // A talk with itself is no talk.
  if (!kucyk || !partner || partner == kucyk) return 0;
  if (partner->akcja2 == "rozmawia" || partner->akcja2 == "wpieprza") return 0;
  const auto s = kucyk;
  s->dPrzedmiot = partner;
  partner->dPrzedmiot = s;
  const float d = odleglosc(plat::trunc32(s->x), plat::trunc32(s->z), plat::trunc32(partner->x),
                            plat::trunc32(partner->z));
  // The distance is in ground units, not pixels: 200 units are 80 pixels across the screen but
  // only about 41 down it.
  if (d <= 200.0f) {
    s->rozmawiaj(partner);
    return 0;
  }
  const int cx = (partner->screenx + 128 * ox + osx) / rz;
  const int cy = (partner->screeny + 128 * oy + osy) / rz;
  // Not a cell of the partner's own footprint: the route search keeps those blocked, so a
  // walk there would be refused before it began.
  const auto cell = TFarma::najblizszyMozliwy(cx, cy, 3, 3, [this, cx, cy](int x, int y) {
    // The footprint is three cells wide and four high, from one row above the partner's cell to
    // two below.
    const bool podPartnerem = x >= cx - 1 && x <= cx + 1 && y >= cy - 1 && y <= cy + 2;
    return !podPartnerem && weseleSwiatWolna(*this, x, y);
  });
  if (!cell) {
    // Nowhere to stand beside the partner: the talk does not start.
    s->akcja = "noaction";
    s->akcja2 = "noaction";
    s->dPrzedmiot.reset();
    partner->akcja = "noaction";
    partner->akcja2 = "noaction";
    partner->dPrzedmiot.reset();
    return 0;
  }
  // The route is asked for directly, not through kucykIdz, which would wipe both this state and
  // the link to the partner.
  s->akcja2 = "idzieRozmawiac";
  s->cdx = static_cast<float>(cell->x * rz + rz / 2);
  s->cdy = static_cast<float>(cell->y * rz + rz / 2);
  trasa(s, static_cast<int>(s->cdx), static_cast<int>(s->cdy));
  partner->akcja2 = "czekaNaRozmowe";
  partner->dPrzedmiot = s;
  return 0;
}

// ---------------------------------------------------------------- the view

int TWesele::moveFarm(int dx, int dy) {
  const int px = 128 * ox + osx, py = 128 * oy + osy;
  const int W = 128 * szerokosc - 800, H = 128 * wysokosc - 600;
  if (dx < 0 && std::abs(dx) > std::abs(px)) dx = -px;
  if (dy < 0 && std::abs(dy) > std::abs(py)) dy = -py;
  if (dx > 0 && dx > std::abs(px - W)) dx = std::abs(px - W);
  if (dy > 0 && dy > std::abs(py - H)) dy = std::abs(py - H);
  // Whole tiles and the remainder are added separately with no carry, so only the sum 128 * ox +
  // osx gives the position.
  ox += dx / 128;
  osx += dx % 128;
  oy += dy / 128;
  osy += dy % 128;
  // Must get the cut step, not the requested one, or the ponies would slide over the ground at the
  // map's edge.
  _przesunKucyki(dx, dy);
  return 0;
}

// Scrolls two pixels a step while the mouse is near an edge. The four tests are independent, so a
// corner scrolls both ways.
int TWesele::przesunFarme() {
  if (!mouse) return 0;
  if (mouse->x > 770 && 128 * ox + osx < 128 * szerokosc) {
    osx += 2;
    if (osx < 128) {
      _przesunKucyki(2, 0);
    } else {
      osx = 0;
      ++ox;
      // At the far edge the view is held at osx 128 of the previous tile. With szerokosc 10, ox 4
      // gives 11, more than 10, so it stays at ox 3.
      if (ox + 7 > szerokosc) {
        --ox;
        osx = 128;
      }
    }
  }
  if (mouse->x < 30) {
    osx -= 2;
    if (osx >= 0) {
      _przesunKucyki(-2, 0);
    } else {
      osx = 126;
      --ox;
      // Passing the first column puts both parts to 0, which holds the view at the map's edge.
      if (ox < 0) ox = osx = 0;
    }
  }
  if (mouse->y > 585) {
    osy += 2;
    if (osy < 128) {
      _przesunKucyki(0, 2);
    } else {
      osy = 0;
      ++oy;
      if (oy + 6 > wysokosc) {
        --oy;
        osy = 128;
      }
    }
  }
  if (mouse->y < 30) {
    osy -= 2;
    if (osy >= 0) {
      _przesunKucyki(0, -2);
    } else {
      osy = 126;
      --oy;
      if (oy < 0) oy = osy = 0;
    }
  }
  return 0;
}

int TWesele::_przesunKucyki(int dx, int dy) {
  // Ponies' ground coordinates are relative to the view, so they move against the scroll. A pixel
  // is 2000 / 800 = 2.5 units across and 2900 / 600, about 4.83, down; z takes the opposite sign
  // because it grows upward.
  const float sx = static_cast<float>(dx * 5.0 / 2), sz = static_cast<float>(dy * 290.0 / 60);
  for (const auto& k : Kucyki) {
    if (!k || k->lokalizacja != "WESELE") continue;
    k->x -= sx;
    // The walking targets shift with the pony, or one on its way would head for the old spot.
    k->dX = plat::trunc32(static_cast<float>(k->dX) - sx);
    k->z += sz;
    k->dZ = plat::trunc32(static_cast<float>(k->dZ) + sz);
    k->makeScreenCoords();
    k->updateWorldPosition();
  }
  if (atrakcje)
    for (const auto& a : *atrakcje)
      if (a && a->typ != "LUZIK") {
        a->x -= sx;
        a->y += sz;
      }
  updateMuza();
  return 0;
}

// Brings the pony to the screen's middle, 400 by 300, as far as the map's edges allow. The point
// returned is where it stood before the scroll.
TWspolrzedne weseleCentrujNaKucyka(const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return {};
  const TWspolrzedne p{pony->screenx, pony->screeny};
  if (wesele) wesele->moveFarm(p.x - 400, p.y - 300);
  return p;
}

// Here x and y are map pixels; the step is their distance from the map point now in the middle.
int weseleCentruj(int x, int y) {
  if (!wesele) return 0;
  const int cx = 128 * wesele->ox + wesele->osx + 400, cy = 128 * wesele->oy + wesele->osy + 300;
  wesele->moveFarm(x - cx, y - cy);
  return 0;
}

// ---------------------------------------------------------------- guests and the couple

int TWesele::wrzucKucyki(const std::shared_ptr<TKucyk>& kuc1, const std::shared_ptr<TKucyk>& kuc2,
                         std::list<std::shared_ptr<TKucyk>>* guests) {
  // Fills the party in a fixed order: farm places are saved, guests seated, the view reset, and
  // only then is the couple placed and sent walking. The caller's guest list is itself shortened,
  // so with five guests the last two are removed and liczbaNieprzybylych is 2.
  Kucyki.clear();
  liczbaNieprzybylych = 0;
  if (kuc1) kuc1->lokalizacja = "WESELE";
  if (kuc2) kuc2->lokalizacja = "WESELE";
  if (guests) {
    // The first three places come; an empty one among them is passed over.
    while (guests->size() > 3) {
      guests->pop_back();
      ++liczbaNieprzybylych;
    }
    for (const auto& k : *guests) {
      if (!k) continue;
      k->lokalizacja = "WESELE";
      k->pozycjaNaOkregu = -1;
      k->dX = plat::trunc32(k->x);
      k->dZ = plat::trunc32(k->z);
      k->akcja = "noaction";
      k->akcja2 = "noaction";
      k->path.clear();
      if (k->obcy == 0) zapamietajFarme(*k);
      Kucyki.push_back(k);
    }
  }
  // Set before ustawKucyki, which uses these two to leave the couple out of the seating.
  mlodyKucyk1 = kuc1;
  mlodyKucyk2 = kuc2;
  for (const auto& k : {kuc1, kuc2})
    if (k) {
      // Makes both selectable by the player, and gets their farm places saved in the loop below.
      k->obcy = 0;
      Kucyki.push_back(k);
    }
  for (const auto& k : Kucyki) {
    if (!k->mesh && kucykManager) kucykManager->init3d(k, 0.3f);
    if (k->obcy == 0) zapamietajFarme(*k);
  }
  ustawKucyki();
  // The fixed starting places below are relative to the view, so they fit the map only with the
  // view at its corner.
  ox = osx = oy = osy = 0;
  if (kuc1) {
    kuc1->x = -650;
    kuc1->z = 800;
    kuc1->dX = -650;
    kuc1->dZ = 800;
    kuc1->makeScreenCoords();
    kuc1->updateWorldPosition();
  }
  if (kuc2) {
    kuc2->x = -800;
    kuc2->z = 650;
    kuc2->dX = -800;
    kuc2->dZ = 650;
    kuc2->makeScreenCoords();
    kuc2->updateWorldPosition();
  }
  kucyk = kuc1;
  if (kuc1 && weseleGui) weseleGui->updateAvatar();
  // The starting points are screen pixels, turned into map pixels for kucykIdz. It reads VA, so
  // the walk begins only if the grid already shows those cells free.
  if (kuc1)
    kucykIdz(kuc1, punktStartowyX1 + 128 * ox + osx, punktStartowyY1 + 128 * oy + osy);
  if (kuc2)
    kucykIdz(kuc2, punktStartowyX2 + 128 * ox + osx, punktStartowyY2 + 128 * oy + osy);
  return 0;
}

// Seats guests along an arc of the ellipse wStart by hStart, each turned 180 degrees from its
// seat's angle.
int TWesele::ustawKucyki() {
  int angle = katStartowy;
  const int n = static_cast<int>(Kucyki.size());
  for (const auto& k : Kucyki) {
    if (!k || k == mlodyKucyk1 || k == mlodyKucyk2) continue;
    k->x = static_cast<float>(xStart + cosd(angle) * wStart);
    k->z = static_cast<float>(yStart + sind(angle) * hStart);
    // The map's first angle may stand at the int's end: the angles wrap at 32 bits.
    k->yr = static_cast<float>(plat::add32(angle, 180));
    k->dX = plat::trunc32(k->x);
    k->dZ = plat::trunc32(k->z);
    // n counts the couple too: three guests and the couple make 5, so the guests sit 24 degrees
    // apart. The division is safe from zero because the loop runs only when Kucyki has an entry.
    angle = plat::add32(angle, 120 / n);
    k->updateWorldPosition();
    k->makeScreenCoords();
  }
  return 0;
}

// Sets the couple's traits to 100 and dates their dataStrzyzenia today; guests get 85, except
// trait 1, which is 100 for everyone.
int TWesele::ustawCechyMlodych(const std::shared_ptr<TKucyk>& kuc1,
                               const std::shared_ptr<TKucyk>& kuc2) {
  for (const auto& k : {kuc1, kuc2}) {
    if (!k) continue;
    k->Cechy[4] = 100;
    k->Cechy[5] = 100;
    k->Cechy[3] = 100;
    k->Cechy[1] = 100;
    if (WorldTime) {
      k->dataStrzyzenia.day = WorldTime->day;
      k->dataStrzyzenia.month = WorldTime->month;
      k->dataStrzyzenia.year = WorldTime->year;
    }
  }
  for (const auto& k : Kucyki) {
    if (!k || k == kuc1 || k == kuc2) continue;
    k->Cechy[4] = 85;
    k->Cechy[5] = 85;
    k->Cechy[3] = 85;
    k->Cechy[1] = 100;
  }
  return 0;
}

// ---------------------------------------------------------------- attractions

int TWesele::updateAtrakcje() {
  if (!atrakcje || !WorldTime) return 0;
  // A copy: a pass can hand a guest to an attraction later in the list.
  const auto lista = *atrakcje;
  for (const auto& a : lista) {
    if (!a) continue;
    const int now = WorldTime->liczbaMinut();
    if (a->czas < now && a->lista && !a->lista->empty()) {
      zmianaAtrakcji(a);
      a->czas = now + plat::randInt(7, 12);
      if (a->typ == "LUZIK") a->czas = now + plat::randInt(2, 3);
    }
  }
  return 0;
}

// Moves one random guest to one random attraction. The draw may hit the same attraction, and then
// the guest just goes to the back of its list.
int TWesele::zmianaAtrakcji(const std::shared_ptr<TAtrakcja>& a) {
  if (!a || !a->lista || a->lista->empty() || !atrakcje || atrakcje->empty()) return 0;
  const int n = plat::randInt(1, static_cast<int>(a->lista->size()));
  auto it = a->lista->begin();
  std::advance(it, n - 1);
  const auto guest = *it;
  const int m = plat::randInt(1, static_cast<int>(atrakcje->size()));
  auto jt = atrakcje->begin();
  std::advance(jt, m - 1);
  const auto target = *jt;
  // The guest was copied out first, so the pony outlives its list entry, and it is never in two
  // lists at once.
  a->lista->erase(it);
  if (!target || target == a) {
    a->lista->push_back(guest);
  } else if (target->typ == "LUZIK") {
    loozik(guest);
    // Set after loozik, whose kucykIdz call resets akcja2.
    if (guest) guest->akcja2 = "loozik";
    dolacz(target, guest);
  } else {
    dodajDoAtrakcji(target->typ, guest);
  }
  return 0;
}

// Sends a pony walking to a free seat and adds it to the list at once, before it arrives. Seats
// are 15 degrees apart: with rStart 90, seat 2 is at 120.
int TWesele::dodajDoAtrakcji(const std::string& kind, const std::shared_ptr<TKucyk>& pony) {
  const auto a = atrakcja(*this, kind);
  if (!a || !pony) return 0;
  const int k = a->znajdzKat();
  pony->pozycjaNaOkregu = k;
  const double kat = a->rStart + 15.0 * k;
  const float X = static_cast<float>(a->x + cosd(kat) * a->w);
  const float Y = static_cast<float>(a->y + sind(kat) * a->h);
  // The seat is a ground point relative to the view, so it goes to screen pixels first and then,
  // with the scroll added, to map pixels.
  kucykIdz(pony, ekranX(X) + 128 * ox + osx, ekranY(Y) + 128 * oy + osy);
  // przydzielKuce matches this text, such as "idzieMUZYKA", so both must change together.
  pony->akcja2 = "idzie" + kind;
  dolacz(a, pony);
  return 0;
}

// Only gives the walk to a random point of the area; the state and the list are the caller's task.
int TWesele::loozik(const std::shared_ptr<TKucyk>& pony) {
  const auto a = atrakcja(*this, "LUZIK");
  if (!a || !pony) return 0;
  const int tx = plat::randInt(plat::trunc32(a->x), plat::trunc32(a->x + a->w));
  const int ty = plat::randInt(plat::trunc32(a->y), plat::trunc32(a->y + a->h));
  kucykIdz(pony, tx, ty);
  return 0;
}

// Rebuilds the guest lists from each pony's akcja2, whether it is walking there or already in
// place. Lists are emptied first so nobody is entered twice; a pony in some other state ends in
// none.
int TWesele::przydzielKuce() {
  if (!atrakcje) return 0;
  for (const auto& a : *atrakcje)
    if (a && a->lista) a->lista->clear();
  for (const auto& k : Kucyki) {
    if (!k || k == mlodyKucyk1 || k == mlodyKucyk2) continue;
    const std::string& s = k->akcja2;
    std::string kind;
    if (s == "loozik")
      kind = "LUZIK";
    else if (s == "fireworks" || s == "FIREWORKS" || s == "idzieFIREWORKS")
      kind = "FIREWORKS";
    else if (s == "muzyka" || s == "MUZYKA" || s == "idzieMUZYKA")
      kind = "MUZYKA";
    else if (s == "zarcie" || s == "ZARCIE" || s == "idzieZARCIE")
      kind = "ZARCIE";
    if (kind.empty()) continue;
    dolacz(atrakcja(*this, kind), k);
  }
  return 0;
}

namespace {

// Puts a pony straight onto its seat with no walk. Target equals position and the path is emptied,
// so nothing is left to walk.
int postaw(TWesele& w, const std::string& kind, const char* sub, const std::shared_ptr<TKucyk>& k) {
  const auto a = atrakcja(w, kind);
  if (!a || !k) return 0;
  const int slot = a->znajdzKat();
  const double kat = a->rStart + 15.0 * slot;
  k->x = static_cast<float>(a->x + cosd(kat) * a->h);
  k->z = static_cast<float>(a->y + sind(kat) * a->w);
  k->dX = plat::trunc32(k->x);
  k->dZ = plat::trunc32(k->z);
  k->pozycjaNaOkregu = slot;
  k->yr = static_cast<float>(kat + 180);
  k->akcja2 = sub;
  k->akcja = "noaction";
  k->path.clear();
  dolacz(a, k);
  return 0;
}

}  // namespace

int TWesele::przydzielKucaDoMuzyki(const std::shared_ptr<TKucyk>& pony) {
  return postaw(*this, "MUZYKA", "muzyka", pony);
}

int TWesele::przydzielKucaDoFireWerkow(const std::shared_ptr<TKucyk>& pony) {
  return postaw(*this, "FIREWORKS", "fireworks", pony);
}

int TWesele::przydzielKucaDoStolu(const std::shared_ptr<TKucyk>& pony) {
  return postaw(*this, "ZARCIE", "zarcie", pony);
}

// Deals guests out in turn: the first to the music, the second to the fireworks, the third to the
// table, the fourth to the music again. The couple does not use up a turn. Since postaw only adds,
// the lists should not already hold these ponies.
int TWesele::przydzielKucykiDoZabaw() {
  int licznik = 0;
  for (const auto& k : Kucyki) {
    if (!k || k == mlodyKucyk1 || k == mlodyKucyk2) continue;
    if (licznik == 0) przydzielKucaDoMuzyki(k);
    if (licznik == 1) przydzielKucaDoFireWerkow(k);
    if (licznik == 2) przydzielKucaDoStolu(k);
    licznik = (licznik + 1) % 3;
  }
  return 0;
}

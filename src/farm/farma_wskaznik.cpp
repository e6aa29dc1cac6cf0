// What lies under the mouse pointer on the farm, and the pointer that shows what a click
// would do there.
#include <cstdio>
#include <cstdlib>

#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/input.h"
#include "ponies/klasy.h"
#include "ponies/kucyk.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "shell/gorne_gui.h"
#include "shell/main_gui.h"
#include "world/world_time.h"

namespace {

constexpr int kKeyT = 84;

// Holding the key only prints traces to the console; the choice of pointer does not depend on it.
bool keyT() { return plat::keyDown(kKeyT); }

// The pointer in farm pixels.
int mapX(const TFarma& f) { return mouse->x + 128 * f.ox + f.osx; }
// Adds the view origin to the screen position: with oy 2, osy 40 and the mouse at 100, the result
// is 396. Neither helper checks mouse, so callers must do so first.
int mapY(const TFarma& f) { return mouse->y + 128 * f.oy + f.osy; }

// Both ends are excluded, so a box of 20 pixels either side of a point accepts 39 whole values.
bool farmaWskaznikInside(int v, int lo, int hi) { return lo < v && v < hi; }

bool isField(const std::string& typ) {
  return typ == "POLETKO-M" || typ == "POLETKO-K" || typ == "POLETKO-D";
}

// Takes farm pixels and turns them into a cell of VA. A point past the end of the grid counts as
// dry.
bool onWater(const TFarma& f, float x, float y) {
  const int cx = static_cast<int>(x / static_cast<float>(f.rz));
  const int cy = static_cast<int>(y / static_cast<float>(f.rz));
  if (cx < 0 || cy < 0 || std::size_t(cx) >= f.VA.size() ||
      std::size_t(cy) >= f.VA[std::size_t(cx)].size())
    return false;
  return wezelWody(f.VA[std::size_t(cx)][std::size_t(cy)]) != 0;
}

}  // namespace

// Acts only when licznikCzasu is 0, so a clock that is already running keeps its speed.
int TFarma::uruchomCzas() {
  if (WorldTime && WorldTime->licznikCzasu == 0 && gornegui) gornegui->normalGameTime();
  return 0;
}

// ---------------------------------------------------------------- pickers

std::shared_ptr<TObiekt> TFarma::wskazanyKolektor(int) {
  if (!mouse) return nullptr;
  const int mx = mapX(*this), my = mapY(*this);
  for (const auto& o : listaKolektorow) {
    // A null object gives a null record, so the single check below covers both.
    const auto rec = o ? TPrzedmiotZbierania::getByID(listaZbieractwa, o->id) : nullptr;
    if (!rec) continue;
    // hx and hy reach out to both sides of the object's position. Where boxes overlap, the first
    // object in the list wins.
    if (farmaWskaznikInside(mx, o->x - rec->hx, o->x + rec->hx) &&
        farmaWskaznikInside(my, o->y - rec->hy, o->y + rec->hy))
      return o;
  }
  return nullptr;
}

// Finds the first unused trough under the pointer. It also has a side effect: checkMeKoryto runs
// on each trough visited up to the match, wherever the pointer is.
std::shared_ptr<TObiekt> TFarma::wskazaneKoryto() {
  if (!mouse) return nullptr;
  const int mx = mapX(*this), my = mapY(*this);
  for (const auto& o : konstrukcje) {
    const auto rec = o ? TKonstrukcja::getByID(o->id) : nullptr;
    if (!rec || rec->typ != "KORYTO") continue;
    // Must come before uzywany is read, so that the test below sees the state this call leaves.
    o->checkMeKoryto();
    if (keyT() && o->uzywany) std::puts("KORYTO UZYWANE!");
    if (o->uzywany) continue;
    // The target is a point inside the picture, counted from its top left corner. With x 400, hx
    // 50 and cx 60 it is 410, so map x 376..444 hits.
    const int cx = o->x - rec->hx + rec->cx, cy = o->y - rec->hy + rec->cy;
    if (farmaWskaznikInside(mx, cx - 35, cx + 35) && farmaWskaznikInside(my, cy - 10, cy + 10))
      return o;
  }
  return nullptr;
}

// Beds are kept among the floors, so the type has to be filtered. The area is a fixed 90 by 90
// pixels from the picture's corner, whatever the picture's size.
std::shared_ptr<TObiekt> TFarma::wskazaneLeze() {
  if (!mouse) return nullptr;
  const int mx = mapX(*this), my = mapY(*this);
  for (const auto& o : podlogi) {
    const auto rec = o ? TObrazek::getObiektByID(listaPodlog, o->id) : nullptr;
    if (!rec || (rec->typ != "leze-S" && rec->typ != "leze") || o->uzywany) continue;
    const int x0 = o->x - rec->hx, y0 = o->y - rec->hy;
    if (farmaWskaznikInside(mx, x0, x0 + 90) && farmaWskaznikInside(my, y0, y0 + 90)) return o;
  }
  return nullptr;
}

// Here the object's position is itself the top left corner, so no hx or hy is subtracted, and the
// size comes from the catalogue record.
std::shared_ptr<TObiekt> TFarma::wskazanySpecial() {
  if (!mouse) return nullptr;
  const int mx = mapX(*this), my = mapY(*this);
  for (const auto& o : specjale) {
    const auto rec = o ? TSpecjalny::getById(o->id) : nullptr;
    if (!rec || o->uzywany) continue;
    if (farmaWskaznikInside(mx, o->x, o->x + rec->szerokosc) &&
        farmaWskaznikInside(my, o->y, o->y + rec->wysokosc))
      return o;
  }
  return nullptr;
}

// Ball positions are compared as floats, so farmaWskaznikInside, which takes integers, is not
// used.
std::shared_ptr<TPilka> TFarma::wskazanaPilka() {
  if (!mouse) return nullptr;
  const float mx = static_cast<float>(mapX(*this)), my = static_cast<float>(mapY(*this));
  for (const auto& p : pilki)
    if (p && p->x - 20 < mx && mx < p->x + 20 && p->y - 20 < my && my < p->y + 20) return p;
  return nullptr;
}

// The box is not centred: a launcher at (100, 200) is hit for x 76..119 and y 181..239.
std::shared_ptr<TWyrzutnia> TFarma::wskazanaWyrzutnia() {
  if (!mouse) return nullptr;
  const int mx = mapX(*this), my = mapY(*this);
  for (const auto& w : wyrzutnie)
    if (w && farmaWskaznikInside(mx, w->x - 25, w->x + 20) &&
        farmaWskaznikInside(my, w->y - 20, w->y + 40))
      return w;
  return nullptr;
}

std::shared_ptr<TKlasy> TFarma::wskazaneKlasy() {
  if (!mouse) return nullptr;
  const int mx = mapX(*this), my = mapY(*this);
  for (const auto& k : polaKlasy)
    if (k && farmaWskaznikInside(mx, k->x - 20, k->x + 20) &&
        farmaWskaznikInside(my, k->y - 20, k->y + 20))
      return k;
  return nullptr;
}

// Works in screen coordinates, unlike the other pickers. Besides finding the pony it clears the
// pointer's label and may set a new one, so calling it changes what is shown.
std::shared_ptr<TKucyk> TFarma::_kliknietyKucyk() {
  if (!mouse) return nullptr;
  // With a pony selected, the rows from 500 down no longer pick ponies.
  const int limit = kucyk ? 500 : 600;
  mouse->tekst.clear();
  for (const auto& k : listaKucykow) {
    if (!k || !farmaWskaznikInside(mouse->x, k->screenx - 30, k->screenx + 30) ||
        !farmaWskaznikInside(mouse->y, k->screeny - 30, k->screeny + 30) || !k->czyMoznaPokazac() ||
        k->lokalizacja != "FARMA" || mouse->y >= limit)
      continue;
    // The name label is left out for the selected pony and in removal mode, but the pony is still
    // returned.
    if (!(konstrukt && konstrukt->usuwanie) && k != kucyk) {
      mouse->normalMouse();
      mouse->tekst = k->imie;
      mouse->xt = k->screenx;
      mouse->yt = k->screeny + 30;
    }
    return k;
  }
  return nullptr;
}

// ---------------------------------------------------------------- pointer choice

int TFarma::updateWskaznikMyszy() {
  // The pointer is chosen by overwriting: each later call replaces the earlier choice, so the
  // order of the blocks below is their priority. Moving a block changes which pointer wins.
  if (!mouse) return 0;
  const auto pony = _kliknietyKucyk();
  const auto ball = wskazanaPilka();
  const auto special = wskazanySpecial();
  const auto launcher = wskazanaWyrzutnia();
  const auto hop = wskazaneKlasy();
  // Comes after _kliknietyKucyk, which can touch the pointer itself, so the choice starts from the
  // normal one.
  mouse->normalMouse();
  if (chwytak) mouse->chwytakAktywny = 1;
  const bool usuwanie = konstrukt && konstrukt->usuwanie;
  const bool panel = maingui && maingui->isVisible();
  const auto specialTyp = [&]() -> std::string {
    const auto rec = special ? TSpecjalny::getById(special->id) : nullptr;
    return rec ? rec->typ : std::string();
  };

  // The top 25 rows, and the rows below 500 while a selected pony's panel is visible, get no farm
  // pointer. The steps after this block still run there.
  if (mouse->y > 25 && !(kucyk && mouse->y > 500 && panel)) {
    if (kucyk) {
      if (keyT()) {
        std::puts("--------------------------------");
        std::puts(chwytak ? "CHWYTAK nie jest NULL" : "CHWYTAK NULL");
        std::puts(mouse->leftHolded ? "mouse.leftHolded" : "NOT MOUSE.leftHolded");
      }
      // Things under the pointer count only while the button is up and no grabber is in use.
      if (!mouse->leftHolded && !chwytak) {
        const auto trough = wskazaneKoryto();
        const auto item = wskazanyKolektor(0);
        const auto bed = wskazaneLeze();
        if (keyT()) std::puts(trough ? "WSKAZANO KORYTO" : "KORYTO NIE WSKAZANE");
        if (bed || ball || launcher || hop || trough || item || pony || special) {
          if (ball) mouse->animMouse(0);
          if (launcher) mouse->animMouse(0);
          if (hop) mouse->animMouse(0);
          if (trough) {
            mouse->jedzenieMouse();
            // Remembers the trough itself, not just the pointer's look. A bed found below replaces
            // it.
            mouse->obj = trough;
            if (keyT()) std::puts("KORYTO OK");
          } else if (keyT()) {
            std::puts("KORYTO NOT OK");
          }
          if (item) mouse->zbieranieMouse();
          // A match here returns at once, so it beats a bed or pony in the same place and also
          // skips the pointers for akcja2 further down.
          if (special) {
            const std::string typ = specialTyp();
            const std::string& a2 = kucyk->akcja2;
            if (typ == "SZCZOTKOWNIA") {
              mouse->specialSzczotkowniaMouse();
              return 0;
            }
            if (typ == "PRYSZNIC") {
              mouse->specialPrysznicMouse();
              return 0;
            }
            // A field that cannot be harvested now does not return, so the later checks still
            // choose the pointer.
            if (isField(typ) && moznaZbieracSpec()) {
              mouse->specialPoletkoMouse();
              return 0;
            }
            if (typ == "HYDRANT") {
              mouse->podlewanieMouse();
              return 0;
            }
            if (typ == "NAWOZ") {
              mouse->nawozenieMouse();
              return 0;
            }
            if (typ == "MAGAZYN" && a2 != "prysznic" && a2 != "szczotka") {
              mouse->magazynMouse();
              return 0;
            }
          }
          if (bed) {
            // While warunek is 4, a bed ends the choice with the pointer set so far, except at
            // step 7 of lesson 3.
            if (WorldTime && WorldTime->warunek == 4 &&
                !(WorldTime->lekcja == 3 && WorldTime->krokTutoriala == 7))
              return 0;
            mouse->spanieMouse();
            mouse->obj = bed;
          }
          // Comes after the trough, item and bed, so another pony standing there wins. One whose
          // obcy is 0 gives the normal pointer; others offer a talk unless their akcja2 is
          // "wpieprza".
          if (pony && pony != kucyk) {
            if (pony->obcy == 0) {
              mouse->normalMouse();
              if (keyT()) std::puts("NORMAL BO KUCYK");
            } else if (pony->akcja2 != "wpieprza") {
              mouse->rozmowaMouse();
            }
          }
        }
      }
      // With a selected pony, a ball matters here only on water. An active grabber makes both
      // calls regardless, so chwytaniePilki can get null for both arguments.
      if ((ball && onWater(*this, ball->x, ball->y)) || mouse->chwytakAktywny)
        chwytaniePilki(ball, nullptr);
      if ((hop && onWater(*this, static_cast<float>(hop->x), static_cast<float>(hop->y))) ||
          mouse->chwytakAktywny)
        chwytaniePilki(nullptr, hop);
      // What the selected pony is busy with replaces the pointer chosen from the things beneath
      // it.
      const std::string& a2 = kucyk->akcja2;
      if (a2 == "prysznic") {
        mouse->kapielMouse();
      } else if (a2 == "szczotka") {
        mouse->szczotkowanieMouse();
      } else if (a2 == "hydrant") {
        mouse->normalMouse();
        mouse->konewkaMouse();
      } else if (a2 == "nawoz") {
        mouse->nawozMouse();
      }
    } else if (!usuwanie) {
      // With no pony selected, a ball or hopscotch field counts on dry ground too.
      if (ball) chwytaniePilki(ball, nullptr);
      if (hop) chwytaniePilki(nullptr, hop);
    }
    // Read only now, because the steps above may have changed it; three pointer numbers are not
    // replaced by the store's.
    const int n = mouse->nrWskaznika;
    if (!(konstrukt && konstrukt->dziala()) && special && n != 7 && n != 8 && n != 15 &&
        specialTyp() == "MAGAZYN")
      mouse->magazynMouse();
    // Last in this block, so removal mode overrides what was chosen above.
    if (usuwanie) mouse->buldozerMouse();
  }
  // Hovering this button restores the normal pointer, even over the farm choices made above.
  if (maingui && maingui->belkaDolna) {
    const auto b = maingui->belkaDolna->GetItem(6);
    if (b && b->over) mouse->normalMouse();
  }
  // Must stay last: an active grabber shows its own pointer over everything else, the button
  // included.
  if (chwytak) mouse->chwytakMouse();
  return 0;
}

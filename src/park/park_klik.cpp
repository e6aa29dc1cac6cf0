// The park's pointer and clicks: what lies under the pointer sets the tool and the hint,
// a primary click gives the selected pony its order, a secondary click opens the pony
// menu for another of the player's ponies or drops the selection.
#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/obiekt.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "ponies/kucyk.h"
#include "ponies/podreczne_menu.h"

namespace {

// Open box of 30 pixels each way around a screen point.
bool wPoblizu(int px, int py, int mx, int my, int hx, int hy) {
  return px - hx < mx && mx < px + hx && py - hy < my && my < py + hy;
}

bool wolnoZmieniac() { return mouse && mouse->nrWskaznika != 7 && mouse->nrWskaznika != 8; }

}  // namespace

std::shared_ptr<TKucyk> TPark::_kliknietyKucyk1() {
  if (!mouse) return nullptr;
  mouse->tekst.clear();
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "PARK" && k->numerMiejsca == numer &&
        wPoblizu(k->screenx, k->screeny, mouse->x, mouse->y, 30, 30))
      return k;
  return nullptr;
}

std::shared_ptr<TKucyk> TPark::_kliknietyKucyk() {
  if (!mouse) return nullptr;
  mouse->tekst.clear();
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0 && k->lokalizacja == "PARK" && k->numerMiejsca == numer &&
        wPoblizu(k->screenx, k->screeny, mouse->x, mouse->y, 30, 30)) {
      mouse->tekst = k->imie;
      mouse->xt = k->screenx;
      mouse->yt = k->screeny + 30;
      return k;
    }
  return nullptr;
}

std::shared_ptr<TObiekt> TPark::wskazanyKiosk() {
  const TMapaParku* m = pokazana();
  if (!m || !mouse) return nullptr;
  for (const auto& o : m->specjalne)
    if (o && wPoblizu(o->x - m->widokX(), o->y - m->widokY(), mouse->x, mouse->y, 30, 30))
      return o;
  return nullptr;
}

std::shared_ptr<TObiekt> TPark::wskazanyKolektor(int) {
  const TMapaParku* m = pokazana();
  if (!m || !mouse) return nullptr;
  for (const auto& o : m->listaKolektorow) {
    // A collectable without a record has no box to hit.
    const auto rec = o ? TPrzedmiotZbierania::getByID(listaZbieractwa, o->id) : nullptr;
    if (rec && wPoblizu(o->x - m->widokX(), o->y - m->widokY(), mouse->x, mouse->y, rec->hx,
                        rec->hy))
      return o;
  }
  return nullptr;
}

int TPark::updateWskaznikMyszy() {
  if (!mouse) return 0;
  const auto p = _kliknietyKucyk1();
  const auto k = wskazanyKiosk();
  if (kucyk && wolnoZmieniac()) {
    const auto c = wskazanyKolektor(0);
    if ((numer == 1 || numer == 2) && c) mouse->zbieranieMouse();
    if (p && p != kucyk) {
      if (p->obcy == 0)
        mouse->normalMouse();
      else if (p->akcja2 != "wpieprza")
        mouse->rozmowaMouse();
    } else if (!c) {
      mouse->normalMouse();
    }
    if (k) mouse->kioskMouse();
  }
  if (p) {
    mouse->tekst = p->imie;
    mouse->xt = p->screenx;
    mouse->yt = p->screeny + 15;
  } else {
    mouse->tekst.clear();
  }
  return 0;
}

int TPark::pointAndClick() {
  if (!mouse) return 0;
  updateWskaznikMyszy();
  if (fade != 0) return 0;
  if (mouse->leftPressed && dFade == 0) {
    if (mouse->nrWskaznika == 0) chodzenieKucykiem();
    if (mouse->nrWskaznika == 4 && kucyk && kucyk->akcja2 != "wpieprza" &&
        kucyk->akcja2 != "rozmawia")
      kucykRozmawiaj(_kliknietyKucyk1());
    if (mouse->nrWskaznika == 5)
      if (const auto c = wskazanyKolektor(0)) kucykZbieraj(c);
    if (mouse->nrWskaznika == 18)
      if (const auto k = wskazanyKiosk()) kucykKupuj(k);
  }
  if (mouse->rightPressed && wolnoZmieniac()) {
    const auto q = _kliknietyKucyk();
    if (!q) {
      kucyk.reset();
      if (konstrukt) konstrukt->clear();
      mouse->normalMouse();
    } else if (q != kucyk) {
      const int wybor = podreczneMenu ? podreczneMenu->start(q, kucyk) : -1;
      if (wybor == 0) {
        kucyk = q;
        if (parkGui) parkGui->updateAvatar();
      }
      if (wybor == 1) kucykRozmawiaj(q);
    }
  }
  return 0;
}

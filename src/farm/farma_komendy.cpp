// Orders for the selected pony: walk, eat, sleep or rest, play, talk, collect, use
// equipment and hopscotch.
#include <cmath>
#include <cstdio>

#include "economy/katalog.h"
#include "economy/konstrukt.h"
#include "economy/obiekt.h"
#include "economy/stajnia.h"
#include "economy/zakupy.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/convert.h"
#include "platform/image.h"
#include "ponies/klasy.h"
#include "ponies/kucyk.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "shell/main_gui.h"
#include "shell/tutorial.h"
#include "world/world_time.h"

namespace {

std::string farmaKomendyTekst(const std::string& group, const std::string& key) {
  return Teksty ? GetTSCStringKey(Teksty, group, key, 0) : std::string();
}

void nope() {
  if (globalSnd) globalSnd->nope();
}

bool wolnaKomorka(const TFarma& f, int c, int r) {
  return c >= 0 && r >= 0 && std::size_t(c) < f.VA.size() &&
         std::size_t(r) < f.VA[std::size_t(c)].size() &&
         wolnyWezel(f.VA[std::size_t(c)][std::size_t(r)]);
}

// Sends the pony to the centre of the cell holding farm pixel (x, y) when a pony may
// stand there; no route otherwise.
void idzDoKomorki(TFarma& f, const std::shared_ptr<TKucyk>& k, int x, int y) {
  // With rz 16, x = 100 gives column 6 and cdx 6 * 16 + 8 = 104. cdx and cdy are set even for a
  // blocked cell, and the caller is not told whether a route was found.
  const int c = x / f.rz, r = y / f.rz;
  k->cdx = static_cast<float>(c * f.rz + f.rz / 2);
  k->cdy = static_cast<float>(r * f.rz + f.rz / 2);
  if (wolnaKomorka(f, c, r))
    trasa(k, static_cast<int>(k->cdx), static_cast<int>(k->cdy));
}

// Slot areas of the markers of the player's ponies away from the farm.
bool nadIkona(int mx, int my) {
  int i = 0;
  for (const auto& k : listaKucykow) {
    // Skipped ponies take no slot, so i counts only the markers: slot 0 covers x 11 to 64, slot 1
    // x 91 to 144, both y 36 to 89.
    if (!k || k->obcy != 0) continue;
    if (k->lokalizacja == "FARMA" && k->akcja != "powrotNaFarme") continue;
    if (10 + 80 * i < mx && mx < 65 + 80 * i && 35 < my && my < 90) return true;
    ++i;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------- walking

int TFarma::chodzenieKucykiem() {
  if (!mouse) return 0;
  // Without a selection, or while dFade is not 0, the click selects instead of walking; on empty
  // ground it leaves kucyk null.
  if (!kucyk || dFade != 0) {
    kucyk = _kliknietyKucyk();
    listaZebranych.clear();
    if (kucyk) {
      if (globalSnd) globalSnd->play(9, nullptr, 0);
      if (maingui) maingui->updateAvatar();
    }
    return 0;
  }
  if (nadIkona(mouse->x, mouse->y)) return 0;
  const bool panel = maingui && maingui->isVisible();
  // With the panel shown, only y 33 to 499 counts as ground; with it hidden, the area below 500
  // counts as well.
  if (!(mouse->y > 32 && (mouse->y < 500 || (mouse->y > 500 && !panel)))) return 0;
  if (_kliknietyKucyk()) return 0;
  const auto k = kucyk;
  if (!k->mozeWykonacAkcje()) return 0;
  // The view origin is ox, oy tiles of 128 pixels plus osx, osy: ox 2 and osx 10 give 266, so a
  // mouse x of 100 is farm x 366.
  const int vx = 128 * ox + osx, vy = 128 * oy + osy;
  const int px = (k->screenx + vx) / rz, py = (k->screeny + vy) / rz;
  const int tx = (mouse->x + vx) / rz, ty = (mouse->y + vy) / rz;
  k->cdx = static_cast<float>(tx * rz + 7);
  k->cdy = static_cast<float>(ty * rz + 7);
  k->cdxp = static_cast<float>(px * rz + 7);
  k->cdyp = static_cast<float>(py * rz + 7);
  if (wolnaKomorka(*this, tx, ty)) {
    if (trasa(k, static_cast<int>(k->cdx), static_cast<int>(k->cdy))) {
      if (cel) cel->start(mouse->x + vx, mouse->y + vy);
      if (globalSnd) globalSnd->click();
    } else {
      nope();
    }
  } else {
    nope();
  }
  // Runs after a refused walk too, so a click on blocked ground still ends the pony's current
  // activity. Both tests read akcja2 and must come before its reset to noaction.
  if (k->akcja2 == "rozmawia") k->zakonczRozmowe(0);
  if (k->akcja2 == "spi") k->akcja = "wstan";
  k->akcja2 = "noaction";
  k->odblokujPrzedmiot();
  uruchomCzas();
  return 0;
}

// ---------------------------------------------------------------- eat, sleep, play, talk

int TFarma::kucykJesc() {
  if (!kucyk || !mouse) return 0;
  // Under warunek 4 eating is allowed only in lekcja 0 at step 6, once tip 9 has been shown.
  if (WorldTime && WorldTime->warunek == 4) {
    if (!(WorldTime->lekcja == 0 && WorldTime->krokTutoriala == 6 && TTutorialTip::pokazana(9)))
      return 0;
  }
  const auto koryto = mouse->obj;
  const auto rec = koryto ? TKonstrukcja::getByID(koryto->id) : nullptr;
  if (!rec) return 0;
  // Let go before dPrzedmiot is overwritten, or the object held so far would stay taken. The
  // lookups come first, so a failed one leaves the pony as it was.
  kucyk->odblokujPrzedmiot();
  kucyk->dPrzedmiot = koryto;
  kucyk->akcja2 = "idzieJesc";
  const int h = rec->img ? rec->img->height() : 0;
  const int x = koryto->x - rec->hx + rec->cx + rec->px;
  // Aims 5 pixels under the picture: y 300, hy 40, h 80 and py 0 give 300 - 40 + 80 + 5 = 345.
  const int y = koryto->y - rec->hy + h + 5 + rec->py;
  idzDoKomorki(*this, kucyk, x, y);
  uruchomCzas();
  return 0;
}

int TFarma::kucykSpac(const std::string& akcja) {
  if (!kucyk || !mouse) return 0;
  if (kucyk->akcja2 == "wpieprza") return 0;
  const auto leze = mouse->obj;
  const auto rec = leze ? TObrazek::getObiektByID(listaPodlog, leze->id) : nullptr;
  if (!rec) return 0;
  kucyk->odblokujPrzedmiot();
  kucyk->dPrzedmiot = leze;
  kucyk->akcja2 = akcja;
  std::printf("IDZIE : %s\n", akcja.c_str());
  idzDoKomorki(*this, kucyk, leze->x + rec->cx, leze->y + rec->cy);
  // Set again after the route is laid, so the pony ends with this order whatever the route search
  // did to akcja2.
  kucyk->akcja2 = akcja;
  uruchomCzas();
  return 0;
}

int TFarma::kucykBawSiePilka(const std::shared_ptr<TPilka>& pilka) {
  if (!kucyk) return 0;
  kucyk->odblokujPrzedmiot();
  kucyk->akcja2 = "pilka";
  kucyk->dPrzedmiot = pilka;
  uruchomCzas();
  return 0;
}

int TFarma::kucykRozmawiaj(const std::shared_ptr<TKucyk>& inny) {
  if (!kucyk || !inny || inny == kucyk) return 0;
  const auto k = kucyk;
  k->odblokujPrzedmiot();
  if (inny->akcja2 == "rozmawia" || inny->akcja2 == "wpieprza") return 0;
  // The partner lets go of what it was holding, so its bed or station is offered again.
  inny->odblokujPrzedmiot();
  k->dPrzedmiot = inny;
  inny->dPrzedmiot = k;
  const float d = odleglosc(plat::trunc32(k->x), plat::trunc32(k->z), plat::trunc32(inny->x),
                            plat::trunc32(inny->z));

  if (d <= 200.0f) {
    k->rozmawiaj(inny);
    uruchomCzas();
    return 0;
  }
  k->akcja2 = "idzieRozmawiac";
  const int c = (inny->screenx + 128 * ox + osx) / rz;
  const int r = (inny->screeny + 128 * oy + osy) / rz;
  // Not a cell of the partner's own footprint: the route search keeps those blocked, so a
  // walk there would be refused before it began.
  const auto cell = najblizszyMozliwy(c, r, 3, 3, [this, c, r](int cx, int cy) {
    // For a partner at column 10, row 20 this bars columns 9 to 11 and rows 19 to 22, one row more
    // below than above.
    const bool podPartnerem = cx >= c - 1 && cx <= c + 1 && cy >= r - 1 && cy <= r + 2;
    return !podPartnerem && wolnaKomorka(*this, cx, cy);
  });
  if (!cell) return 0;
  idzDoKomorki(*this, k, cell->x * rz, cell->y * rz);
  inny->akcja2 = "czekaNaRozmowe";
  inny->dPrzedmiot = k;
  uruchomCzas();
  return 0;
}

// ---------------------------------------------------------------- collect, use, hopscotch

int TFarma::kucykZbieraj(const std::shared_ptr<TObiekt>& kolektor) {
  if (!kucyk || !kolektor) return 0;
  kucyk->odblokujPrzedmiot();
  const auto cell = najblizszyMozliwy(kolektor->x / rz, kolektor->y / rz, 2);
  if (!cell) {
    nope();
    return 0;
  }
  xjak = cell->x * rz;
  yjak = cell->y * rz;
  kucyk->cdx = static_cast<float>(xjak);
  kucyk->cdy = static_cast<float>(yjak);
  // The order and its object are recorded only when a route exists; otherwise the pony ends with
  // noaction, its former object already released.
  if (trasa(kucyk, xjak, yjak)) {
    kucyk->akcja2 = "idzieZbierac";
    kucyk->dPrzedmiot = kolektor;
    uruchomCzas();
  } else {
    kucyk->akcja2 = "noaction";
  }
  return 0;
}

int TFarma::kucykKozystaj(const std::shared_ptr<TObiekt>& special) {
  if (!special || !kucyk) return 0;
  std::puts("KORZYSTANIE");
  if (special->sprawny == 1) {
    const auto rec = TSpecjalny::getById(special->id);
    if (!rec) return 0;
    kucyk->odblokujPrzedmiot();
    xjak = special->x + rec->cx;
    yjak = special->y + rec->cy;
    const int c = xjak / rz, r = yjak / rz;
    kucyk->cdx = static_cast<float>(c * rz + rz / 2);
    kucyk->cdy = static_cast<float>(r * rz + rz / 2);
    if (trasa(kucyk, static_cast<int>(kucyk->cdx), static_cast<int>(kucyk->cdy))) {
      kucyk->akcja2 = "idzieDoSpeciala";
      kucyk->dPrzedmiot = special;
      // Marked as used only once the route is found, so a pony that cannot get there does not
      // occupy it.
      special->uzywany = 1;
      uruchomCzas();
    }
    return 0;
  }
  // Exactly 50 is enough and leaves 0. Only answer 1 repairs and charges; the second question's
  // answer is ignored, and the pony is not sent, so using the repaired object takes another click.
  if (KasaGracza && KasaGracza->cash >= 50) {
    if (farmwin::pytanie(farmaKomendyTekst("Teksty", "uszkodzenie1"), 1, 1) == 1) {
      special->sprawny = 1;
      KasaGracza->dodajKase(-50);
      farmwin::pytanie(farmaKomendyTekst("teksty", "naprawione"), 1, 0);
    }
  } else {
    farmwin::info(farmaKomendyTekst("Teksty", "uszkodzenie2"));
  }
  return 0;
}

int TFarma::kucykBawSieWKlasy(const std::shared_ptr<TKlasy>& klasy) {
  if (!kucyk || !klasy) return 0;
  kucyk->odblokujPrzedmiot();
  // Aims 40 pixels left of and above the stored position, then at the centre of that cell: x 500
  // gives 460, and with rz 16 column 28 and cdx 456.
  xjak = klasy->x - 40;
  yjak = klasy->y - 40;
  const int c = xjak / rz, r = yjak / rz;
  kucyk->cdx = static_cast<float>(c * rz + rz / 2);
  kucyk->cdy = static_cast<float>(r * rz + rz / 2);
  if (trasa(kucyk, static_cast<int>(kucyk->cdx), static_cast<int>(kucyk->cdy))) {
    kucyk->akcja2 = "idzieDoKlas";
    kucyk->dPrzedmiot = klasy;
    klasy->uzywany = 1;
  }
  return 0;
}

int TFarma::moznaZbieracSpec() {
  // The pony of the global farm is preferred to this object's own; without one the answer is 1.
  const auto& k = farma ? farma->kucyk : kucyk;
  if (!k) return 1;
  return k->akcja2 == "hydrant" || k->akcja2 == "nawoz" ? 0 : 1;
}

int TFarma::_sprawdzTutorial() {
  if (!konstrukt || !WorldTime) return 0;
  if (WorldTime->lekcja == 1) {
    const int s = WorldTime->krokTutoriala;
    // In lekcja 1 the tool stays active between pieces and is cleared only at these steps once
    // something was placed; in other lessons every call clears it.
    if ((s == 21 || s == 23 || s == 25) && konstrukt->postawiono[0] != 0) konstrukt->clear();
    return 0;
  }
  konstrukt->clear();
  return 0;
}

int TFarma::sprawdzChwytak() { return 0; }

/*
 * Sells the selected pony a cafe item and sends it off for an hour. setup fills listaKaw, the list
 * window picks a number in it, and buy opens a TInfoKawiarnii for that item. The effects are
 * applied by sprawdzUsluge before that window's loop begins, so its OK only closes windows.
 */
#include "town/kawiarnia.h"

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/panel/panel.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "ponies/kucyk.h"
#include "town/lista_wyjsc.h"
#include "town/okno.h"
#include "world/world_time.h"

std::list<std::shared_ptr<TKawa>> listaKaw;
std::shared_ptr<TKawiarnia> kawiarnia;
int TKawiarnia::nr = 1;

namespace {
constexpr int kCafeWish = 23;
}

// Traits 1 and 4 take their present value plus the item's amount: with towazystwo 10, a trait 1 of
// 40 is passed on as 50. Charging, the return time and the new place follow here too, so each call
// is a full purchase.
int TKawa::wplywNaKucyka(const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return 0;
  pony->UstawCechyKucyka(pony->Cechy[1] + static_cast<float>(towazystwo), 1);
  pony->UstawCechyKucyka(pony->Cechy[4] + static_cast<float>(szczescie), 4);
  if (KasaGracza) KasaGracza->pay(cena);
  pony->czasPowrotu = (WorldTime ? WorldTime->liczbaMinut() : 0) + 60;
  pony->akcja = "powrotNaFarme";
  pony->lokalizacja = "KAWIARNIA";
  if (pony->jest_zachcianka(kCafeWish)) pony->usunZachcianke(kCafeWish);
  return 0;
}

std::shared_ptr<TKawa> TKawa::getByNr(int n) {
  int i = 0;
  for (const auto& k : listaKaw)
    if (++i == n) return k;
  return nullptr;
}

int TKawiarnia::setup() {
  build(520, 3);
  const venue::LanguageFile list("kawiarnia.tsc");
  const auto& file = list.file;
  const int n = readHead(list, "kawiarnia");
  for (int i = 1; i <= n; ++i) {
    auto k = std::make_shared<TKawa>();
    const std::string group = "kawiarnia::U" + std::to_string(i);
    venue::readEntry(file, group, *k);
    k->towazystwo = plat::trunc32(GetTSCNumberKey(file, group, "towazystwo", 0));
    k->szczescie = plat::trunc32(GetTSCNumberKey(file, group, "szczescie", 0));

    listaKaw.push_back(k);
  }
  return 0;
}

int TKawiarnia::start() {
  // Each opening begins at the first row.
  nr = 1;
  run(Sound::Menu, false);
  return 0;
}

int TKawiarnia::update() {
  // Scaled by delta, unlike the fixed step of the purchase window.
  step(0.04f * delta, nr);
  return 0;
}

int TKawiarnia::draw() {
  drawWindow(venue::entries(listaKaw), nr, true, true);
  return 0;
}

void TKawiarnia::buy() { std::make_shared<TInfoKawiarnii>()->start(wybranaUsluga); }

TInfoKawiarnii::TInfoKawiarnii() : venue::MeetingWindow(315) { withName = true; }

int TInfoKawiarnii::sprawdzUsluge() {
  poznany = nullptr;
  const auto pony = farma ? farma->kucyk : nullptr;
  if (!u || !pony) return 0;
  tekst = u->tekst1;
  u->wplywNaKucyka(pony);
  // Comes after wplywNaKucyka has moved the pony to "KAWIARNIA".
  meet(pony, "KAWIARNIA", 360, "zapoznanieK");
  return 0;
}

int TInfoKawiarnii::start(int n) {
  u = TKawa::getByNr(n);
  sprawdzUsluge();
  if (mouse) mouse->normalMouse();
  run(true);
  // The selection lasts until the loop has ended; sprawdzUsluge took the pony from it.
  if (farma) farma->kucyk = nullptr;
  return 0;
}

int TInfoKawiarnii::update() {
  // Fixed steps: 25 frames each way at any frame rate.
  venue::fade(alpha, dAlpha, 0.04f);
  if (kawiarnia) follow(kawiarnia->alpha, kawiarnia->dAlpha, 0.04f, false);
  return 0;
}

void TInfoKawiarnii::drawBehind() {
  if (kawiarnia) kawiarnia->draw();
}

void TInfoKawiarnii::ok() {
  dAlpha = 0;
  if (kawiarnia) kawiarnia->dAlpha = 0;
  // Both are set to 0, so the map has no fade left to run, while the cafe still fades from its
  // present alpha.
  if (Wyjscie) Wyjscie->dAlpha = Wyjscie->alpha = 0;
}

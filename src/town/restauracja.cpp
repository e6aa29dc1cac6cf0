/*
 * Loads the dishes from the language's file, offers them in the restaurant window and serves the
 * chosen one. buy passes the chosen number to a TInfoDania, which finds the dish, applies it to
 * the farm's current pony or turns a full pony away, and shows the matching text.
 */
#include "town/restauracja.h"

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/text/fonts.h"
#include "foundation/text/text_draw.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/convert.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "town/lista_wyjsc.h"
#include "town/okno.h"
#include "world/world_time.h"

std::list<std::shared_ptr<TDanie>> listaDan;
std::shared_ptr<TRestauracja> restauracja;
int TRestauracja::nr = 1;

int TDanie::wplywNaKucyka(const std::shared_ptr<TKucyk>& pony) {
  if (!pony) return 0;
  // Through the bounded setter: a meal never lifts a trait past 100.
  pony->UstawCechyKucyka(pony->Cechy[0] + static_cast<float>(sytosc), 0);
  pony->UstawCechyKucyka(pony->Cechy[4] + static_cast<float>(szczescie), 4);
  pony->UstawCechyKucyka(pony->Cechy[1] + static_cast<float>(plat::randInt(25, 30)), 1);
  // The meal is paid for here, together with its effects, so a refused meal costs nothing.
  if (KasaGracza) KasaGracza->pay(cena);
  pony->czasPowrotu = (WorldTime ? WorldTime->liczbaMinut() : 0) + 60;
  pony->akcja = "powrotNaFarme";
  pony->lokalizacja = "RESTAURACJA";
  return 0;
}

// Numbers start at 1, as the groups U1, U2 and so on do; 0 or a number past the end gives null.
std::shared_ptr<TDanie> TDanie::getByNr(int nr) {
  int i = 0;
  for (const auto& d : listaDan)
    if (++i == nr) return d;
  return nullptr;
}

int TRestauracja::setup() {
  const venue::LanguageFile list("restauracja.tsc");
  const auto& file = list.file;
  build(170, 4);
  const int n = readHead(list, "restauracja");
  for (int k = 1; k <= n; ++k) {
    // Dishes are appended in group order, which is what getByNr counts by. The list is not cleared
    // first, so a second setup would add them all again.
    auto d = std::make_shared<TDanie>();
    const std::string group = "Restauracja::U" + std::to_string(k);
    venue::readEntry(file, group, *d);
    d->sytosc = plat::trunc32(GetTSCNumberKey(file, group, "sytosc", 0));
    d->szczescie = plat::trunc32(GetTSCNumberKey(file, group, "szczescie", 0));

    listaDan.push_back(d);
  }
  return 0;
}

int TRestauracja::start() {
  nr = 1;
  run(Sound::Any, true);
  return 0;
}

int TRestauracja::update() {
  step(0.04f * delta, nr);
  return 0;
}

int TRestauracja::draw() {
  drawWindow(venue::entries(listaDan), nr, true, true);
  return 0;
}

void TRestauracja::buy() {
  auto meal = std::make_shared<TInfoDania>();
  meal->start(wybranaUsluga);
}

TInfoDania::TInfoDania() : venue::MeetingWindow(315) { withName = true; }

int TInfoDania::sprawdzUsluge() {
  poznany = nullptr;
  const auto diner = farma ? farma->kucyk : nullptr;
  if (!u || !diner) return 0;
  // A pony whose trait 0 is already high gets the second text and keeps its traits, place and
  // return time.
  if (diner->poziomWysoki(diner->Cechy[0])) {
    tekst = u->tekst2;
    return 0;
  }
  tekst = u->tekst1;
  u->wplywNaKucyka(diner);
  meet(diner, "RESTAURACJA", 355, "zapoznanieR");
  return 0;
}

int TInfoDania::start(int nr) {
  u = TDanie::getByNr(nr);
  sprawdzUsluge();
  run(true);
  // The diner is released only after the window closes.
  if (farma) farma->kucyk = nullptr;
  return 0;
}

int TInfoDania::update() {
  // Fixed steps: 25 frames each way at any frame rate.
  venue::fade(alpha, dAlpha, 0.04f);
  if (restauracja) follow(restauracja->alpha, restauracja->dAlpha, 0.04f, false);
  return 0;
}

void TInfoDania::drawBehind() {
  if (restauracja) restauracja->draw();
}

void TInfoDania::ok() {
  dAlpha = 0;
  if (restauracja) restauracja->dAlpha = 0;
  // The outing window goes at once, with no fade, while the two restaurant windows fade out.
  if (Wyjscie) Wyjscie->dAlpha = Wyjscie->alpha = 0;
}

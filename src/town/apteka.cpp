/*
 * Lets the player pick a medicine and treats the selected pony with it. setup fills listaLekarstw
 * from the language file, and the 1-based position there is the number that nr, wybranaUsluga and
 * getByNr share. buy opens a new TInfoLekarstw, which judges the match before its loop starts and
 * changes the pony, the purse and the pharmacy window only in ok.
 */
#include "town/apteka.h"

#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/wallet/kasa.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "town/lista_wyjsc.h"
#include "world/world_time.h"

std::list<std::shared_ptr<TLekarstwo>> listaLekarstw;
std::shared_ptr<TApteka> apteka;
int TApteka::nr = 1;

namespace {
constexpr int kSkin = 5;
}

// The position in kTypes plus one is the code compared with zdrowie, so the order of the names
// matters: "ZAB" at index 3 gives 4.
int leczonaChoroba(const std::string& typ) {
  static const char* const kTypes[] = {"ZATRUCIE", "KONTUZJA", "PRZEZIEBIENIE", "ZAB", "SKORA"};
  for (int i = 0; i < 5; ++i)
    if (typ == kTypes[i]) return i + 1;
  return 0;
}

std::shared_ptr<TLekarstwo> TLekarstwo::getByNr(int n) {
  int i = 0;
  for (const auto& m : listaLekarstw)
    if (++i == n) return m;
  return nullptr;
}

int TApteka::setup() {
  build(520, 3);
  const venue::LanguageFile list("apteka.tsc");
  const auto& file = list.file;
  const int n = readHead(list, "apteka");
  for (int k = 1; k <= n; ++k) {
    auto m = std::make_shared<TLekarstwo>();
    const std::string group = "apteka::U" + std::to_string(k);
    venue::readEntry(file, group, *m);
    m->typ = GetTSCStringKey(file, group, "typ", 0);
    listaLekarstw.push_back(m);
  }
  return 0;
}

int TApteka::start() {
  run(Sound::None, false);
  return 0;
}

int TApteka::update() {
  // A fixed step: 25 frames whatever the frame rate.
  step(0.04f, nr);
  return 0;
}

int TApteka::draw(int i) {
  drawWindow(venue::entries(listaLekarstw), nr, i == 0, false);
  return 0;
}

void TApteka::buy() { std::make_shared<TInfoLekarstw>()->start(wybranaUsluga); }

TInfoLekarstw::TInfoLekarstw() : venue::MeetingWindow(320) {}

// Without a known cure or a selected pony it leaves wyjsc and tekst as they were, so in a new
// window OK buys nothing.
int TInfoLekarstw::sprawdzUsluge() {
  poznany = nullptr;
  const auto pony = farma ? farma->kucyk : nullptr;
  const int cures = u ? leczonaChoroba(u->typ) : 0;
  if (cures == 0 || !pony) return 0;
  wyjsc = pony->zdrowie == cures ? 1 : 0;
  tekst = pony->imie + (wyjsc ? u->tekst1 : u->tekst2);
  return 0;
}

int TInfoLekarstw::start(int i) {
  u = TLekarstwo::getByNr(i);
  sprawdzUsluge();
  run(false);
  // The closing click must not choose a row of the pharmacy behind.
  plat::flushMouse();
  if (mouse) mouse->leftPressed = 0;
  return 0;
}

int TInfoLekarstw::update() {
  venue::fade(alpha, dAlpha, 0.04f);
  if (apteka) follow(apteka->alpha, apteka->dAlpha, 0.04f, false);
  return 0;
}

void TInfoLekarstw::drawBehind() {
  if (apteka) apteka->draw(1);
}

void TInfoLekarstw::ok() {
  const auto pony = farma ? farma->kucyk : nullptr;
  // Only the first OK buys, and only for the pony still selected.
  const bool buys = dAlpha == 1 && wyjsc != 0 && pony && u;
  dAlpha = 0;
  if (!buys) return;
  // Must come before zdrowie is cleared, since it tests the illness being cured; code 5, "SKORA",
  // also adds 5 to trait 5.
  if (pony->zdrowie == kSkin) pony->UstawCechyKucyka(pony->Cechy[5] + 5, 5);
  pony->zdrowie = 0;
  if (apteka) apteka->dAlpha = 0;
  pony->akcja = "powrotNaFarme";
  pony->lokalizacja = "APTEKA";
  if (KasaGracza) KasaGracza->pay(u->cena);
  // At minute 600 the return falls due at 660.
  pony->czasPowrotu = (WorldTime ? WorldTime->liczbaMinut() : 0) + 60;
  // farma is set here, because pony came from it.
  farma->kucyk = nullptr;
}

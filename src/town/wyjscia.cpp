/*
 * Runs three town venues, each as a picture window that can open a result window on top of itself.
 * A picture window's start() picks the text for the selected pony and waits in run(), and visit()
 * starts the result window. There sprawdz() applies the effects before anything is shown, run()
 * displays the text, and the farm's selection is cleared last. The result window reaches its venue
 * through the global pointers below, to draw it behind itself and step its fade, and ok() gives
 * both the same dAlpha so that they leave together.
 */
#include "town/wyjscia.h"

#include <iostream>

#include "farm/farma.h"
#include "farm/selected_pony.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "town/lista_wyjsc.h"
#include "world/world_time.h"

std::shared_ptr<TSkatePark> skatepark;
std::shared_ptr<TBiblioteka> biblioteka;
std::shared_ptr<TDyskoteka> dyskoteka;

namespace {

constexpr int kLibraryWish = 25;
constexpr int kDiscoWish = 26;
// start() tests the cash against this amount and TInfoDyskoteki::sprawdz() takes it, so the two
// agree as long as both use the constant.
constexpr int kDiscoFee = 100;

// Gives 0 without a world clock, so a return time is then just the length of the stay.
int wyjsciaStamp() { return WorldTime ? WorldTime->liczbaMinut() : 0; }

// The text key of the pony's age: very young, young, adult.
const char* byAge(const TKucyk& pony, const char* veryYoung, const char* young,
                  const char* adult) {
  // The very young test comes first and wins if both tests hold.
  return pony.bardzoMlody() ? veryYoung : pony.mlody() ? young : adult;
}

}  // namespace

// ---- skate park ----

int TSkatePark::setup() {
  build("gfx/odwiedziny/exit_11.png");
  return 0;
}

int TSkatePark::start() {
  const auto pony = selectedPony();
  if (!pony) return 0;
  run(12, venue::placeText("skatePark", "tekst2"), {});
  modal::releaseMouse();
  return 0;
}

int TSkatePark::update() {
  venue::fade(alpha, dAlpha, 0.04f * delta);
  return 0;
}

// The temporary shared_ptr keeps the result window alive until its start() returns, so start() has
// to stay modal.
void TSkatePark::visit() { std::make_shared<TInfoSKateParku>()->start(); }

int TInfoSKateParku::sprawdz() {
  const auto pony = selectedPony();
  // The text is set before the pony test, so the window has something to show even when nobody is
  // selected.
  tekst = venue::placeText("skatePark", "powrot");
  std::cout << "TEKST : " << tekst << '\n';
  if (!pony) return 0;
  pony->czasPowrotu = wyjsciaStamp() + 60;
  // mlody() is asked first, so 25 wins whenever it holds. A trait at 30 is thus set to 55, 70 or
  // 45.
  const int gain = pony->mlody() ? 25 : pony->bardzoMlody() ? 40 : 15;
  // The setter takes the new value, not a change, hence the sum with the current trait.
  pony->UstawCechyKucyka(pony->Cechy[4] + static_cast<float>(gain), 4);
  pony->lokalizacja = "SKATEPARK";
  return 0;
}

int TInfoSKateParku::start() {
  sprawdz();
  run(true);
  if (farma) farma->kucyk = nullptr;
  return 0;
}

int TInfoSKateParku::update() {
  venue::fade(alpha, dAlpha, 0.04f * delta);
  if (skatepark) follow(skatepark->alpha, skatepark->dAlpha, 0.04f * delta, true);
  return 0;
}

void TInfoSKateParku::drawBehind() {
  if (skatepark) skatepark->draw();
}

void TInfoSKateParku::ok() {
  dAlpha = 0;
  if (skatepark) skatepark->dAlpha = 0;
}

// ---- library ----

int TBiblioteka::setup() {
  build("gfx/gui/wyjscia/biblio.png");
  return 0;
}

int TBiblioteka::start() {
  const auto pony = selectedPony();
  if (!pony) return 0;
  run(8, venue::placeText("biblioteka", byAge(*pony, "tekst1", "tekst2", "tekst3")), {});
  return 0;
}

int TBiblioteka::update() {
  venue::fade(alpha, dAlpha, 0.04f * delta);
  return 0;
}

void TBiblioteka::visit() {
  // Only an adult reads here; a younger pony's OK just closes the window.
  if (const auto pony = selectedPony(); pony && pony->dorosly())
    std::make_shared<TInfoBiblioteki>()->start();
}

int TInfoBiblioteki::sprawdz() {
  const auto pony = selectedPony();
  tekst = venue::placeText("biblioteka", "powrot");
  if (!pony) return 0;
  pony->czasPowrotu = wyjsciaStamp() + 120;
  pony->UstawCechyKucyka(pony->Cechy[4] + 25, 4);
  if (pony->jest_zachcianka(kLibraryWish)) pony->usunZachcianke(kLibraryWish);
  return 0;
}

int TInfoBiblioteki::start() {
  sprawdz();
  run(true);
  // Cleared only after run(), because ok() still asks for the selected pony to set its location.
  if (farma) farma->kucyk = nullptr;
  return 0;
}

int TInfoBiblioteki::update() {
  venue::fade(alpha, dAlpha, 0.04f * delta);
  if (biblioteka) follow(biblioteka->alpha, biblioteka->dAlpha, 0.04f * delta, true);
  return 0;
}

void TInfoBiblioteki::drawBehind() {
  if (biblioteka) biblioteka->draw();
}

void TInfoBiblioteki::ok() {
  dAlpha = 0;
  if (biblioteka) biblioteka->dAlpha = 0;
  // The location changes on OK, while the return time was already set by sprawdz() before the
  // window appeared.
  if (const auto pony = selectedPony()) pony->lokalizacja = "BIBLIOTEKA";
}

// ---- disco ----

int TDyskoteka::setup() {
  build("gfx/gui/wyjscia/disco.png", 520);
  tekstWidth = 460;
  return 0;
}

int TDyskoteka::start() {
  const auto pony = selectedPony();
  if (!pony) return 0;
  // OK is offered only with the fee in cash as the window opens.
  if (auto ok = butt ? butt->GetItem(2) : nullptr) {
    // Cash of 100 enables OK and 99 does not; with no wallet object it stays disabled.
    const int can = KasaGracza && KasaGracza->cash >= kDiscoFee ? 1 : 0;
    ok->SetState(can, can);
  }
  const int closedBy = run(7, venue::placeText("dyskoteka", byAge(*pony, "tekst1", "tekst2", "tekst3")),
                           {false, false});
  // Cancel goes back to the town map; Escape and a visit close it.
  if (closedBy == 1 && Wyjscie) Wyjscie->wyjdz = 0;
  modal::releaseMouse();
  if (zBuffer) zBuffer->clearAllLayers();
  return 0;
}

int TDyskoteka::update() {
  venue::fade(alpha, dAlpha, 0.04f * delta);
  return 0;
}

void TDyskoteka::visit() { std::make_shared<TInfoDyskoteki>()->start(); }

int TInfoDyskoteki::sprawdz() {
  const auto pony = selectedPony();
  tekst = venue::placeText("dyskoteka", "powrot1");
  if (!pony) return 0;
  pony->czasPowrotu = wyjsciaStamp() + 180;
  pony->UstawCechyKucyka(pony->Cechy[4] + 25, 4);
  pony->UstawCechyKucyka(pony->Cechy[1] + 30, 1);
  // Paid before the result window is shown, so closing that window has no bearing on the fee.
  if (KasaGracza) KasaGracza->dodajKase(-kDiscoFee);
  if (pony->jest_zachcianka(kDiscoWish)) pony->usunZachcianke(kDiscoWish);
  return 0;
}

int TInfoDyskoteki::start() {
  sprawdz();
  run(false);
  if (farma) farma->kucyk = nullptr;
  return 0;
}

int TInfoDyskoteki::update() {
  venue::fade(alpha, dAlpha, 0.04f * delta);
  if (dyskoteka) follow(dyskoteka->alpha, dyskoteka->dAlpha, 0.04f * delta, true);
  return 0;
}

void TInfoDyskoteki::drawBehind() {
  if (dyskoteka) dyskoteka->draw();
}

void TInfoDyskoteki::ok() {
  dAlpha = 0;
  if (dyskoteka) dyskoteka->dAlpha = 0;
  if (const auto pony = selectedPony()) pony->lokalizacja = "DYSKOTEKA";
}

// The treats kiosk of each park after the real start-up: the player selects a pony, sends it
// to a park, points at the kiosk and clicks; the pony walks there, turns to the kiosk and
// the kiosk's window opens within a bounded number of frames, with the pony standing in
// front of the kiosk's picture, not behind it. Each park runs in a process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "economy/kiosk.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace kiosk_flow_gltest {

namespace {

constexpr int kBound = 1500;

int parkNumber = 0;
int fakeNow = 0;
int stage = 0;
int frames = 0;
int sentAt = 0;
int openedAt = -1;
std::string out;
std::shared_ptr<TKucyk> pony;
std::shared_ptr<TObiekt> kiosk;

const TMapaParku& shown() { return *park->mapa[static_cast<std::size_t>(park->numer)]; }

void farmFrame() {
  fakeNow += 16;
  mouse->fetchState();
  maingui->update();
  farma->UpdateWorld();
  farma->rysuj(1);
}

void farmClick(int x, int y) {
  plat::test::mouseMove(x, y);
  farmFrame();
  plat::test::mouseButton(1, true);
  farmFrame();
  plat::test::mouseButton(1, false);
  farmFrame();
}

// Each frame of the park and of the windows over it.
void parkFrame() {
  fakeNow += 16;
  ++frames;
  if (stage == 4 && kupnoKiosk && kupnoKiosk->kucyk == pony) {
    openedAt = frames - sentAt;
    // The kiosk's point is the bottom of its picture; the pony's feet lie below it.
    out += " front=" + std::to_string(pony->mapy > kiosk->y);
    out += " turned=" + std::to_string(pony->akcja2 == "kiosk");
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
    stage = 10;
    return;
  }
  switch (stage) {
    case 0:
      if (park->fade == 0 && !shown().specjalne.empty()) {
        kiosk = shown().specjalne.front();
        // The player scrolls until the kiosk stands in the middle of the screen.
        const TMapaParku& m = shown();
        park->moveFarm(kiosk->x - 400 - m.widokX(), kiosk->y - 300 - m.widokY());
        stage = 1;
      }
      break;
    case 1:
      plat::test::mouseMove(kiosk->x - shown().widokX(), kiosk->y - shown().widokY());
      stage = 2;
      break;
    case 2:
      out = "pointer=" + std::to_string(mouse->nrWskaznika);
      plat::test::mouseButton(1, true);
      stage = 3;
      break;
    case 3:
      plat::test::mouseButton(1, false);
      sentAt = frames;
      stage = 4;
      break;
    case 4:
      if (frames - sentAt > kBound) stage = 10;
      break;
    case 10:
      // The kiosk's window closed by Escape; then the bar's return icon.
      plat::test::mouseMove(150, 560);
      stage = 11;
      break;
    case 11:
      plat::test::mouseButton(1, true);
      stage = 12;
      break;
    case 12:
      plat::test::mouseButton(1, false);
      stage = 13;
      break;
    default:
      break;
  }
}

std::string play() {
  mainMenu->startNewGame("pastwisko.tsc", nullptr);
  fakeNow = plat::millis();
  plat::setClockSource([] { return fakeNow; });
  WorldTime->warunek = 0;
  WorldTime->choroba = -1;
  WorldTime->ustawDate(1, 1, 1, 10, 0);
  farma->fade = farma->dFade = 0;
  farma->celPoFade = 0;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 0 && k->lokalizacja == "FARMA") {
      pony = k;
      break;
    }
  if (!pony) return "no pony";
  for (auto& c : pony->Cechy) c = 100;
  centrujNaKucyka(pony);
  farmFrame();
  farmClick(pony->screenx, pony->screeny);
  // What the town map does for a park.
  pony->numerMiejsca = parkNumber;
  farma->fade = farma->dFade = 1;
  farma->celPoFade = 2;
  farmFrame();
  out += " opened=" + std::to_string(openedAt >= 0);
  std::fprintf(stderr, "the kiosk opened after %d frames\n", openedAt);
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
  pony.reset();
  kiosk.reset();
  return out;
}

}  // namespace

TEST(KioskFlow, APonySentToTheKioskOpensItsWindowStandingInFrontOfIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int n = 0; n < TPark::kLiczbaMap; ++n) {
    SCOPED_TRACE(n);
    parkNumber = n;
    EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, play, parkFrame)),
                ::testing::ExitedWithCode(0),
                "flow: pointer=18 front=1 turned=1 opened=1 boxes=0 leaks=0\n");
  }
}

}  // namespace kiosk_flow_gltest

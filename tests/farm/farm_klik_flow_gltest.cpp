// Playing the farm with the mouse after the real start-up: select a pony, walk it, send it
// to the trough, deselect it, carry a ball and put it down; then send the selected pony past
// the int range from the console and ask another to talk through the pony menu. Runs in a
// process of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "economy/obiekt.h"
#include "farm/console/konsola.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/route/cel_trasy.h"
#include "platform/clock.h"
#include "platform/convert.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/pilka.h"
#include "ponies/podreczne_menu.h"
#include "shell/main_menu.h"
#include "shell/start.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace farm_klik_flow_gltest {

namespace {

// The game's clock steps 16 ms a frame: a slow machine (or the sanitizers) must not run
// out a route search's time budget or move the game's minutes under the test.
int fakeNow = 0;

void frame() {
  fakeNow += 16;
  delta = 1;
  mouse->fetchState();
  farma->UpdateWorld();
  farma->rysuj(1);
}

// The pony menu's frames, on the stepped clock: once it has opened, the pointer goes to its
// talk icon, then the button goes down and up there. Any other window counts.
int menuStep = 0, otherWindows = 0;

void menuFrame() {
  fakeNow += 16;
  const bool open = podreczneMenu && (podreczneMenu->fade > 0 || podreczneMenu->dFade > 0);
  const auto k = open ? podreczneMenu->obiekt.as<TKucyk>() : nullptr;
  if (!k) {
    ++otherWindows;
    return;
  }
  if (menuStep == 0 && podreczneMenu->fade < 1) return;
  const MenuPoint talk = menuIconAt(float(k->screenx), float(k->screeny), 50, 205);
  plat::test::mouseMove(int(talk.x), int(talk.y));
  if (menuStep == 1) plat::test::mouseButton(1, true);
  if (menuStep == 2) plat::test::mouseButton(1, false);
  ++menuStep;
}

void click(int x, int y, int button = 1) {
  plat::test::mouseMove(x, y);
  frame();
  plat::test::mouseButton(button, true);
  frame();
  plat::test::mouseButton(button, false);
  frame();
}

std::string playGame() {
  mainMenu->startNewGame("singielka.tsc", nullptr);
  fakeNow = plat::millis();
  plat::setClockSource([] { return fakeNow; });
  // The pony's own whims would otherwise differ from run to run.
  plat::seedRandom(4242);
  if (farma->szerokosc == 0) {
    farma->szerokosc = 12;
    farma->wysokosc = 10;
    for (int c = 1; c <= 12; ++c)
      for (int r = 1; r <= 10; ++r) farma->trawa[c][r] = 1;
  }
  farma->ox = farma->oy = farma->osx = farma->osy = 0;
  farma->fade = farma->dFade = 0;
  farma->celPoFade = 0;
  WorldTime->warunek = 0;
  WorldTime->choroba = -1;
  WorldTime->ustawDate(1, 1, 1, 12, 0);
  wyczyscKucyki();
  farma->konstrukcje.clear();
  farma->pilki.clear();
  farma->kucyk = nullptr;
  auto own = kucykManager->dodajKucyka(0.3f, 0, 0, "FARMA");
  own->wiek = 30;
  own->imie = "Bella";
  own->plec = "K";
  own->akcja = own->akcja2 = "noaction";
  for (auto& c : own->Cechy) c = 100;
  farma->dodajKonstrukcje(5, 600, 200);  // a trough, its middle at (600, 188)
  auto ball = farma->dodajPilke(1, 200, 480, 0);
  farma->sprawdzVA();

  std::string out;
  frame();
  click(400, 300);
  out += "selected=" + std::to_string(farma->kucyk == own);

  click(250, 180);
  out += " marker=" + std::to_string(cel && cel->x == 250 && cel->y == 180);
  int frames = 0;
  while (frames < 2000 && !(own->mapx / 15 == 250 / 15 && own->mapy / 15 == 180 / 15 &&
                            own->akcja == "noaction")) {
    fakeNow += 16;
    delta = 1;
    mouse->fetchState();
    farma->UpdateWorld();
    ++frames;
  }
  out += " reached=" + std::to_string(frames < 2000);

  click(600, 188);
  out += " eat=" + std::to_string(own->akcja2 == "idzieJesc");

  click(300, 420, 2);
  out += " deselected=" + std::to_string(farma->kucyk == nullptr);

  click(200, 480);
  out += " carried=" + std::to_string(farma->chwytak == ball);
  click(120, 330);
  const int bx = static_cast<int>(ball->x), by = static_cast<int>(ball->y);
  out += " dropped=" + std::to_string(!farma->chwytak && bx % 15 == 0 && by % 15 == 0 &&
                                      std::abs(bx - 120) < 60 && std::abs(by - 330) < 60);

  // With the watering can in hand and the button held to water, a stroke of Space waters
  // on; with the button up, the next stroke puts the can away.
  farma->kucyk = own;
  own->akcja = "noaction";
  own->akcja2 = "hydrant";
  plat::test::mouseMove(650, 400);
  frame();
  plat::test::mouseButton(1, true);
  frame();
  const bool watering = mouse->nrWskaznika == 15 && own->akcja2 == "hydrant";
  plat::test::keyEvent(32, true);
  frame();
  plat::test::keyEvent(32, false);
  frame();
  const bool kept = mouse->nrWskaznika == 15 && own->akcja2 == "hydrant";
  plat::test::mouseButton(1, false);
  // The release frame opens the click latch; the next decides the press held through the
  // Space click (a left click on the pixel, so the can waters once more); the one after
  // opens the latch again. Only then is a stroke of Space seen.
  std::string afterRelease;
  for (int i = 0; i < 3; ++i) {
    frame();
    afterRelease += std::to_string(mouse->leftPressed);
  }
  const bool stillWatering = mouse->nrWskaznika == 15 && own->akcja2 == "hydrant";
  plat::test::keyEvent(32, true);
  frame();
  plat::test::keyEvent(32, false);
  frame();
  out += " afterRelease=" + afterRelease + " spaceWaitsForTheButton=" +
         std::to_string(watering && kept && stillWatering && own->akcja2 == "noaction" &&
                        mouse->nrWskaznika != 15);

  // SETPOSITION, typed into the console, sends the selected pony (the first) to x = 1 and 32
  // zeros, then to as many nines as the console's 50 characters take of 40 (about 1e34); a
  // click on another pony and the menu's talk measure the two where their coordinates are
  // held, at the int's end: far apart, so the pony sets off to talk. The walk then goes on.
  own->akcja = own->akcja2 = "noaction";
  own->odblokujPrzedmiot();
  auto other = kucykManager->dodajKucyka(0.3f, 0, 0, "FARMA");
  other->imie = "Clover";
  debugOptions = 1;
  konsola->show();
  for (const std::string& far : {"1" + std::string(32, '0'), std::string(40, '9')}) {
    // The menu centred the view on the pony it was opened over.
    farma->ox = farma->oy = farma->osx = farma->osy = 0;
    farma->kucyk = own;
    own->akcja = own->akcja2 = other->akcja = other->akcja2 = "noaction";
    own->dPrzedmiot.reset();
    other->dPrzedmiot.reset();
    // The Space strokes above are still queued for text: this line is typed on its own.
    plat::flushKeys();
    for (char c : "SETPOSITION K 1 " + far + "\r") gameprocess::tap(c == '\r' ? 13 : c);
    konsola->update();
    out += " moved=" + std::to_string(plat::trunc32(std::floor(std::log10(own->x)))) + "," +
           std::to_string(int(own->z));
    frame();
    menuStep = 0;
    click(400, 300);
    out += " menu=" + std::to_string(menuStep > 2) + " talk=" + own->akcja2 + "," +
           std::to_string(own->dPrzedmiot.as<TKucyk>() == other);
    for (int f = 0; f < 60; ++f) frame();
  }
  konsola->hide();
  out += " otherWindows=" + std::to_string(otherWindows);

  wyczyscKucyki();
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
  return out;
}

TEST(FarmClickFlow, ThePlayerSelectsWalksFeedsAndCarriesABallWithTheMouse) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playGame, menuFrame)),
              ::testing::ExitedWithCode(0),
              "flow: selected=1 marker=1 reached=1 eat=1 deselected=1 carried=1 dropped=1 "
              "afterRelease=010 spaceWaitsForTheButton=1 moved=32,0 menu=1 "
              "talk=idzieRozmawiac,1 moved=34,0 menu=1 talk=idzieRozmawiac,1 "
              "otherWindows=0 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace farm_klik_flow_gltest

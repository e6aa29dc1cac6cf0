// A night and a morning of farm life on the starter data: the real start-up to the main
// menu, a new game, then farm frames with the clock running 1500 ms a frame. A pony grows
// up at midnight, a pony comes back from work at 9:00 and is paid, a due mare whose birth
// fade that return dropped gives birth in the next hour and her foal is named in the birth
// scene, and the forecast's rain falls.
// Runs in a process of its own (the start routine runs once per process).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "farm/farma.h"
#include "foundation/wallet/kasa.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/main_menu.h"
#include "shell/start.h"
#include "support/game_process.h"
#include "town/znajomosc.h"
#include "world/deszcz.h"
#include "world/gazeta.h"
#include "world/kariera.h"
#include "world/narodziny.h"
#include "world/world_time.h"

namespace life_flow_gltest {

namespace {

// Frames of the notice open now; the farm frame between two notices resets it.
int noticeFrames = 0;
std::string notices;
int fakeNow = 0;

// One frame of the farm as its loop runs it: the clock while the farm is not fading, the
// rain, the picture, the fade, and the birth handler at the end of a birth fade.
void farmFrame() {
  fakeNow += 1500;
  noticeFrames = 0;
  plat::cls();
  if (farma->fade == 0) WorldTime->update("FARMA");
  if (Deszcz) Deszcz->update();
  farma->rysuj(0);
  plat::flip(-1);
  if (farma->fade < farma->dFade) farma->fade = std::min(farma->dFade, farma->fade + 0.05f);
  if (farma->fade > farma->dFade) farma->fade = std::max(farma->dFade, farma->fade - 0.05f);
  if (farma->fade >= 1 && farma->celPoFade == 3) farma->birthDay();
}

// The birth scene, a sixtieth of a second a frame: once its naming has opened the mother's
// name is rubbed out and "Pip" typed, and once the foal bears it a click closes the scene.
void onBirthFrame() {
  static int step = 0;
  fakeNow += 16;
  auto foal = listaKucykow.back();
  if (step == 0 && plat::millis() > narodzinyKucyka->czas + 3500) {
    for (int i = 0; i < 20; ++i) {
      plat::test::keyEvent(8, true);
      plat::test::keyEvent(8, false);
    }
    for (char c : std::string("Pip")) plat::test::charEvent(c);
    plat::test::keyEvent(13, true);
    plat::test::keyEvent(13, false);
    step = 1;
  } else if (step == 1 && foal->imie == "Pip") {
    plat::test::mouseMove(400, 300);
    plat::test::mouseButton(1, true);
    step = 2;
  } else if (step == 2) {
    plat::test::mouseButton(1, false);
    step = 3;
  }
}

// Each notice waits a moment, then its OK is clicked: the grown-up notice's at (540, 305),
// the work notice's at (540, 370).
void onNoticeFrame() {
  if (narodzinyKucyka && narodzinyKucyka->camera) {
    onBirthFrame();
    return;
  }
  ++noticeFrames;
  // The window fades at the frame's real time; the game clock stands still meanwhile.
  fakeNow += 16;
  const int y = WorldTime->g == 0 ? 305 : 370;
  if (noticeFrames == 1) {
    notices += (notices.empty() ? "" : ",") + std::to_string(WorldTime->g) + ":" +
               std::to_string(WorldTime->m);
  } else if (noticeFrames == 25) {
    plat::test::mouseMove(540, y);
    plat::test::mouseButton(1, true);
  } else if (noticeFrames == 26) {
    plat::test::mouseButton(1, false);
  } else if (noticeFrames > 200) {
    std::fprintf(stderr, "flow: a notice at %d:%d did not close\n", WorldTime->g, WorldTime->m);
    std::_Exit(9);
  }
}

std::shared_ptr<TKucyk> addPony(const std::string& name, const std::string& sex, int x, int age) {
  auto k = kucykManager->dodajKucyka(0.3f, x, 0, "FARMA");
  k->imie = name;
  k->plec = sex;
  k->wiek = age;
  k->akcja = k->akcja2 = "noaction";
  k->skalujKucykaZgodnieZWiekiem();
  return k;
}

std::string playLife() {
  mainMenu->startNewGame("singielka.tsc", nullptr);
  // The fixture farm: no scenario hints, no contest, wedding or illness in the way.
  WorldTime->scenariuszFileName = "life";
  gameprocess::clearCalendar();
  wyczyscKucyki();
  auto partner = addPony("Partner", "M", -300, 40);
  auto mare = addPony("Mare", "K", -200, 40);
  auto worker = addPony("Worker", "M", 100, 40);
  auto grown = addPony("Grown", "K", 300, 25);
  auto love = std::make_shared<TZnajomosc>();
  love->kucyk = partner;
  love->stan = 10;
  mare->listaZnajomych.push_back(love);
  mare->ciaza = 8;
  mare->godzinaCiazy = 9;
  worker->zawod = TZawod::getByStopien(1, 1);
  worker->pracuje = 1;
  worker->praca = 4;
  worker->lokalizacja = "PRACA";

  fakeNow = plat::millis();
  plat::setClockSource([] { return fakeNow; });
  WorldTime->normalTime();
  WorldTime->ustawDate(1, 1, 1, 23, 50);
  worker->czasPowrotu = WorldTime->przeliczNaMinuty(2, 1, 1, 8, 30);
  farma->fade = 0;
  farma->dFade = 0;
  farma->celPoFade = 0;
  const int cash = KasaGracza->cash;
  const int pay = worker->zawod ? worker->zawod->pensja : 0;

  int frames = 0;
  while (WorldTime->g != 0 || WorldTime->m != 1) {
    farmFrame();
    if (++frames > 100) break;
  }
  std::string out = "notices=" + notices + " age=" + std::to_string(grown->wiek);
  // The new paper forecasts rain at 10:00 and no clouds.
  gazeta->czyDeszcz = 1;
  gazeta->godzinaDeszczu = 10;
  gazeta->czasTrwania = 120;
  gazeta->czyChmurka = 0;

  while (WorldTime->g != 9 || WorldTime->m != 1) {
    farmFrame();
    if (++frames > 700) break;
  }
  out += " notices=" + notices + " worker=" + worker->lokalizacja +
         " paid=" + std::to_string(KasaGracza->cash - cash - pay) +
         " fade=" + std::to_string(static_cast<int>(farma->dFade)) +
         " stage=" + std::to_string(mare->ciaza);

  // The birth fade comes again at 10:00 and ends in the birth; the farm fades back in.
  while (listaKucykow.size() == 4 || farma->fade > 0) {
    farmFrame();
    if (++frames > 900) break;
  }
  for (int i = 0; i < 10; ++i) farmFrame();
  out += " ponies=" + std::to_string(listaKucykow.size()) + " at=" + std::to_string(WorldTime->g);
  if (listaKucykow.size() == 5) {
    auto foal = listaKucykow.back();
    out += " foal=" + foal->imie + "," + std::to_string(static_cast<int>(foal->x - mare->x)) + "," +
           std::to_string(foal->wiek);
  }
  out += " stage=" + std::to_string(mare->ciaza) + " rain=" + (listaKropli.empty() ? "0" : "1");
  plat::setClockSource({});
  wyczyscKucyki();
  listaKropli.clear();
  listaRozpryskow.clear();
  return out;
}

TEST(LifeFlow, APonyGrowsUpAnotherComesBackPaidAFoalIsBornAndRainFalls) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playLife, onNoticeFrame)),
              ::testing::ExitedWithCode(0),
              "flow: notices=0:0 age=26 notices=0:0,9:0 worker=FARMA paid=0 fade=0 stage=9 "
              "ponies=5 at=10 foal=Pip,300,1 stage=0 rain=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace life_flow_gltest

// A talk and a visit on the starter data: a new game on the pasture, the player's mare
// talks with the visiting stranger through the conversation ring, then goes from the town
// map to visit a friend at home on the first neighbour farm and comes back two hours later.
// Runs in a process of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/input.h"
#include "ponies/kucyk.h"
#include "foundation/wallet/kasa.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "town/lista_wyjsc.h"
#include "town/apteka.h"
#include "town/panel_rozmowy.h"
#include "town/restauracja.h"
#include "town/znajomosc.h"
#include "world/world_time.h"

namespace town_flow_gltest {

namespace {

int fakeNow = 0;
// What the windows opened on top of the farm see and do.
int windowFrames = 0;
int ringFrames = 0;
int ringR = 0;
bool ringSeen = false;
std::string texts;
int missingKeys = 0;
// 0 the talk, 1 the town map, 2 the way home.
int phase = 0;
int answers = 0;

std::shared_ptr<TKucyk> named(const std::string& name) {
  for (const auto& k : listaKucykow)
    if (k && k->imie == name) return k;
  return nullptr;
}

void frame() {
  fakeNow += 16;
  delta = 1;
  mouse->fetchState();
  farma->UpdateWorld();
  if (maingui) maingui->update();
  farma->rysuj(1);
  const int icon = maingui ? maingui->wybranaIkona : 0;
  if (icon != 0 && mouse->nrWskaznika == 0) farma->ikonaPaska(icon);
}

void click(int x, int y) {
  plat::test::mouseMove(x, y);
  frame();
  plat::test::mouseButton(1, true);
  frame();
  plat::test::mouseButton(1, false);
  frame();
}

// The button goes down now; the next window frame lets it up.
void press(int x, int y) {
  plat::test::mouseMove(x, y);
  plat::test::mouseButton(1, true);
}

// Game minutes pass on the farm until the stamp is reached (at most 3000 frames).
void runUntil(int stamp) {
  for (int i = 0; i < 3000 && WorldTime->liczbaMinut() < stamp; ++i) {
    fakeNow += 1000;
    WorldTime->update("FARMA");
    frame();
  }
}

// Every frame of a window over the farm: the ring holds the button on its first small
// talk; the town map takes farm 1; the question and the messages take OK.
void windowFrame() {
  fakeNow += 16;
  ++windowFrames;
  if (panelRozmowy && (panelRozmowy->db != 0 || panelRozmowy->b != 0)) {
    ++ringFrames;
    ringSeen = true;
    for (const auto& o : panelRozmowy->listaMozliwosci)
      if (o->nr == 2) {
        int x = 0, y = 0;
        ringR = o->r;
        panelRozmowy->punkt(*o, x, y);
        plat::test::mouseMove(x, y);
        plat::test::mouseButton(1, true);
        break;
      }
    return;
  }
  plat::test::mouseButton(1, false);
  // Windows answer on every 40th frame: on the town map the first answer is farm 1, then
  // OK on the question and on the message; elsewhere OK on a message (the return home).
  if (windowFrames % 40 != 0) return;
  if (phase == 1 && answers++ == 0)
    press(20 + 24, 470 + 24);
  else if (phase == 1)
    press(250 + 16, 310 + 16);
  else
    press(190 + 16, 355 + 16);
}

std::string playGame() {
  mainMenu->startNewGame("pastwisko.tsc", nullptr);
  fakeNow = plat::millis();
  plat::setClockSource([] { return fakeNow; });
  plat::setPrintSink([](const std::string& line) {
    if (line.find("does not exist") != std::string::npos) ++missingKeys;
  });
  plat::setDrawRecorder([](const plat::DrawRecord& r) {
    if (r.kind == plat::DrawRecord::kText && r.text.size() > 3 &&
        texts.find(r.text) == std::string::npos)
      texts += r.text + "|";
  });
  farma->fade = farma->dFade = 0;
  farma->celPoFade = 0;
  // A contest's hour would open its panel over the farm in the middle of the play.
  gameprocess::clearCalendar();
  const auto a = named("Maple"), s = named("Pebble"), f = named("Willow");
  std::string out = "ponies=" + std::to_string(a && s && f);
  if (!a || !s || !f) return out;
  out += " known=" + std::to_string(a->znajomy(s) && s->znajomy(a) && a->znajomy(f) && f->znajomy(a));

  // Select the mare and click the stranger beside her: the ring opens.
  centrujNaKucyka(a);
  frame();
  click(a->screenx, a->screeny);
  out += " selected=" + std::to_string(farma->kucyk == a);
  std::ostringstream said;
  auto* cout = std::cout.rdbuf(said.rdbuf());
  plat::test::mouseMove(s->screenx, s->screeny);
  frame();
  plat::test::mouseButton(1, true);
  frame();
  plat::test::mouseButton(1, false);
  frame();
  plat::test::mouseButton(1, false);
  out += " ring=" + std::to_string(ringSeen) + " r=" + std::to_string(ringR) +
         " quick=" + std::to_string(ringFrames > 0 && ringFrames <= 20);
  out += " talking=" + std::to_string(a->akcja2 == "rozmawia" && s->akcja2 == "rozmawia");
  runUntil(WorldTime->liczbaMinut() + 7);
  std::cout.rdbuf(cout);
  int ends = 0;
  for (auto at = said.str().find("KONCZENIE ROZMOWY: "); at != std::string::npos;
       at = said.str().find("KONCZENIE ROZMOWY: ", at + 1))
    ++ends;
  const auto as = TZnajomosc::getByKucyk(*a, s.get()), sa = TZnajomosc::getByKucyk(*s, a.get());
  out += " ended=" + std::to_string(ends) +
         " stamped=" + std::to_string(as && sa && as->ostatniaPogawedka != 0 &&
                                      sa->ostatniaPogawedka != 0);

  // The town map: farm 1, OK on the question and on the message, back on the farm.
  farma->kucyk = a;
  texts.clear();
  phase = 1;
  click(130 + 16, 525 + 16);
  out += " asked=" + std::to_string(texts.find("Willow") != std::string::npos);
  const int left = WorldTime->liczbaMinut();
  const auto af = TZnajomosc::getByKucyk(*a, f.get()), fa = TZnajomosc::getByKucyk(*f, a.get());
  out += " visiting=" + std::to_string(a->lokalizacja == "GOSCIE" &&
                                       a->czasPowrotu == left + 120);
  out += " raised=" + std::to_string(af && fa && af->wskaznikStanu >= 25 &&
                                     af->wskaznikStanu <= 45 && fa->wskaznikStanu >= 25 &&
                                     fa->wskaznikStanu <= 45);

  // Two hours later she is home again with the return message.
  texts.clear();
  phase = 2;
  runUntil(left + 121);
  out += " home=" + std::to_string(a->lokalizacja == "FARMA") +
         " told=" + std::to_string(texts.find("back to the farm") != std::string::npos) +
         " missing=" + std::to_string(missingKeys);

  plat::setDrawRecorder(nullptr);
  plat::setPrintSink(nullptr);
  wyczyscKucyki();
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
  return out;
}

TEST(TownFlow, ThePonyTalksThroughTheRingAndVisitsAFriendsFarm) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playGame, windowFrame)),
              ::testing::ExitedWithCode(0),
              "flow: ponies=1 known=1 selected=1 ring=1 r=72 quick=1 talking=1 ended=2 "
              "stamped=1 asked=1 visiting=1 raised=1 home=1 told=1 missing=0 boxes=0 "
              "leaks=0\n");
}

// ---- A meal and a cure ----

// The presses of each phase, one every 40 window frames: the town map's place, the rows
// (twice: choose, then buy) and the result's OK; the return message's OK; the notice's OK.
std::vector<std::pair<int, int>> script;
std::size_t scriptStep = 0;

void venueFrame() {
  fakeNow += 16;
  ++windowFrames;
  plat::test::mouseButton(1, false);
  if (windowFrames % 40 != 0) return;
  if (scriptStep < script.size()) {
    press(script[scriptStep].first, script[scriptStep].second);
    ++scriptStep;
  } else if (phase == 2) {
    press(190 + 16, 355 + 16);
  }
}

void runScript(std::vector<std::pair<int, int>> presses) {
  script = std::move(presses);
  scriptStep = 0;
  windowFrames = 0;
}

std::string playVenues() {
  mainMenu->startNewGame("pastwisko.tsc", nullptr);
  fakeNow = plat::millis();
  plat::setClockSource([] { return fakeNow; });
  plat::setPrintSink([](const std::string& line) {
    if (line.find("does not exist") != std::string::npos) ++missingKeys;
  });
  plat::setDrawRecorder([](const plat::DrawRecord& r) {
    if (r.kind == plat::DrawRecord::kText && r.text.size() > 3 &&
        texts.find(r.text) == std::string::npos)
      texts += r.text + "|";
  });
  farma->fade = farma->dFade = 0;
  farma->celPoFade = 0;
  // A contest's hour would open its panel over the farm in the middle of the play.
  gameprocess::clearCalendar();
  WorldTime->g = 12;
  WorldTime->m = 0;
  const auto a = named("Maple");
  const auto dish = TDanie::getByNr(1);
  const auto syrup = TLekarstwo::getByNr(3);
  std::string out = "ready=" + std::to_string(a && dish && syrup && syrup->typ == "PRZEZIEBIENIE");
  if (!a || !dish || !syrup) return out;
  a->Cechy[0] = 50;
  KasaGracza->cash = 500;

  // Select her; the town map, the restaurant's first dish twice, the meal's OK.
  centrujNaKucyka(a);
  frame();
  click(a->screenx, a->screeny);
  out += " selected=" + std::to_string(farma->kucyk == a);
  phase = 1;
  runScript({{570 + 48, 140 + 32}, {300, 150}, {300, 150}, {250 + 16, 315 + 16},
             {250 + 16, 355 + 16}});
  const int at = WorldTime->liczbaMinut();
  click(130 + 16, 525 + 16);
  out += " ate=" + std::to_string(KasaGracza->cash == 500 - dish->cena &&
                                  a->lokalizacja == "RESTAURACJA" &&
                                  // The farm's frames around the clicks drain a little.
                                  std::abs(a->Cechy[0] - 50 - static_cast<float>(dish->sytosc)) < 1 &&
                                  a->czasPowrotu == at + 60 && !farma->kucyk);

  // An hour later she is home with the return message.
  texts.clear();
  phase = 2;
  runScript({});
  runUntil(at + 61);
  out += " home=" + std::to_string(a->lokalizacja == "FARMA") +
         " told=" + std::to_string(texts.find("back to the farm") != std::string::npos);

  // A cold: the notice over the farm, then the pharmacy's syrup.
  phase = 3;
  runScript({{250 + 16, 330 + 16}});
  WorldTime->infoChoroby(3, a);
  out += " ill=" + std::to_string(a->zdrowie == 3);
  farma->kucyk = a;
  const int cash = KasaGracza->cash;
  runScript({{350 + 48, 250 + 32}, {300, 350}, {300, 350}, {250 + 16, 320 + 16}});
  click(130 + 16, 525 + 16);
  frame();
  out += " cured=" + std::to_string(a->zdrowie == 0 && KasaGracza->cash == cash - syrup->cena &&
                                    a->lokalizacja == "APTEKA" && !farma->kucyk);
  out += " missing=" + std::to_string(missingKeys);

  plat::setDrawRecorder(nullptr);
  plat::setPrintSink(nullptr);
  wyczyscKucyki();
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
  return out;
}

TEST(TownFlow, ThePonyDinesComesHomeAndIsCuredAtThePharmacy) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playVenues, venueFrame)),
              ::testing::ExitedWithCode(0),
              "flow: ready=1 selected=1 ate=1 home=1 told=1 ill=1 cured=1 missing=0 boxes=0 "
              "leaks=0\n");
}

}  // namespace

}  // namespace town_flow_gltest

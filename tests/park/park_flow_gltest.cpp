// A pony goes to the park after the real start-up: on the pasture scenario the player
// selects a pony and sends it out to the first park, walks it, is refused a blocked spot,
// drops and picks the selection, and brings it home with the bar's return icon; a second
// visit at 19:59 ends with the closing notice and every park pony sent away. Runs in a
// process of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/sound/global_snd.h"
#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "park/gui_park.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "town/lista_wyjsc.h"
#include "world/world_time.h"

namespace park_flow_gltest {

namespace {

int fakeNow = 0;
int stage = 0;
int waited = 0;
int minuteAt = 0;
int nopes = 0;
int pickX = 0, pickY = 0;
std::string out;
std::string notice;
std::shared_ptr<TKucyk> pony;
std::function<void(const std::string&)> realNotice;

std::uint32_t pixelAt(int x, int y) {
  const auto pm = plat::grabPixmap(x, y, 1, 1);
  if (!pm) return 0xFFFFFFFFu;
  const std::uint8_t* p = pm->pixels();
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

const TMapaParku& shown() { return *park->mapa[static_cast<std::size_t>(park->numer)]; }

int cellAt(int sx, int sy) {
  const TMapaParku& m = shown();
  const int cx = (sx + m.widokX()) / 15, cy = (sy + m.widokY()) / 15;
  if (cx < 0 || cy < 0 || cx > 300 || cy > 300) return -1;
  return m.VA[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
}

bool nearAPony(int x, int y) {
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "PARK" && k->numerMiejsca == park->numer &&
        std::abs(x - k->screenx) < 60 && std::abs(y - k->screeny) < 60)
      return true;
  return false;
}

// A screen point between the bars whose cell holds `want`, at least 60 pixels from every
// pony of the map, nearest to (x0, y0) first.
bool find(int want, int x0, int y0) {
  for (int r = 0; r < 400; r += 15)
    for (int dy = -r; dy <= r; dy += 15)
      for (int dx = -r; dx <= r; dx += 15) {
        const int x = x0 + dx, y = y0 + dy;
        if (x < 20 || x > 780 || y < 60 || y > 460 || nearAPony(x, y)) continue;
        if (cellAt(x, y) == want) {
          pickX = x;
          pickY = y;
          return true;
        }
      }
  return false;
}

// The game's frames outside a loop: the farm with its bottom bar.
void farmFrame() {
  fakeNow += 16;
  mouse->fetchState();
  maingui->update();
  farma->UpdateWorld();
  farma->rysuj(1);
  if (maingui->wybranaIkona != 0) farma->ikonaPaska(maingui->wybranaIkona);
}

void farmClick(int x, int y) {
  plat::test::mouseMove(x, y);
  farmFrame();
  plat::test::mouseButton(1, true);
  farmFrame();
  plat::test::mouseButton(1, false);
  farmFrame();
}

// What the town map does for its first park: the selected pony's park map and the farm's
// fade to the park with it.
void toTheFirstPark() {
  farma->kucyk->numerMiejsca = 0;
  farma->fade = farma->dFade = 1;
  farma->celPoFade = 2;
  farmFrame();
}

// Each frame of the park and of the windows over it: one step of the script, input for the
// frame that follows at once.
// While the town icon's click runs the town map: the map is left at once (the script then
// does what its park button does).
bool inTownMap = false;

void parkFrame() {
  fakeNow += 16;
  if (inTownMap) {
    if (Wyjscie) Wyjscie->wyjdz = 1;
    return;
  }
  switch (stage) {
    case 0:
      out += " numer=" + std::to_string(park->numer) + " place=" + pony->lokalizacja +
             " x=" + std::to_string(static_cast<int>(pony->x)) +
             " z=" + std::to_string(static_cast<int>(pony->z)) +
             " yr=" + std::to_string(static_cast<int>(pony->yr));
      stage = 1;
      break;
    case 1:
      if (park->fade == 0) {
        minuteAt = WorldTime->liczbaMinut();
        waited = 0;
        stage = 2;
      }
      break;
    case 2:
      if (++waited < 200) break;
      out += " clock=" + std::to_string(WorldTime->liczbaMinut() > minuteAt);
      out += " hud=" + std::to_string(pixelAt(620, 471) == 0x3b4e23u &&
                                      pixelAt(620, 470) != 0x3b4e23u &&
                                      pixelAt(620, 580) == 0x6a8f3au);
      if (!find(0, pony->screenx + 120, pony->screeny + 100)) out += " free=none";
      plat::test::mouseMove(pickX, pickY);
      stage = 3;
      break;
    case 3:
      plat::test::mouseButton(1, true);
      stage = 4;
      break;
    case 4:
      plat::test::mouseButton(1, false);
      stage = 5;
      break;
    case 5:
      out += " goto=" + std::to_string(pony->akcja == "goto");
      out += " marker=" + std::to_string(cel && cel->x == pickX + shown().widokX() &&
                                         cel->y == pickY + shown().widokY());
      if (!find(-1, 400, 250)) out += " blocked=none";
      nopes = 0;
      plat::test::mouseMove(pickX, pickY);
      stage = 6;
      break;
    case 6:
      plat::test::mouseButton(1, true);
      stage = 7;
      break;
    case 7:
      plat::test::mouseButton(1, false);
      stage = 8;
      break;
    case 8:
      out += " refused=" + std::to_string(nopes > 0);
      find(0, 400, 250);
      plat::test::mouseMove(pickX, pickY);
      stage = 9;
      break;
    case 9:
      plat::test::mouseButton(2, true);
      stage = 10;
      break;
    case 10:
      plat::test::mouseButton(2, false);
      stage = 11;
      break;
    case 11:
      out += " dropped=" + std::to_string(park->kucyk == nullptr);
      plat::test::mouseMove(pony->screenx, pony->screeny);
      stage = 12;
      break;
    case 12:
      plat::test::mouseButton(1, true);
      stage = 13;
      break;
    case 13:
      plat::test::mouseButton(1, false);
      stage = 14;
      break;
    case 14:
      out += " picked=" + std::to_string(park->kucyk == pony);
      // The bar's return icon.
      plat::test::mouseMove(150, 560);
      stage = 15;
      break;
    case 15:
      plat::test::mouseButton(1, true);
      stage = 16;
      break;
    case 16:
      plat::test::mouseButton(1, false);
      stage = 17;
      break;
    case 17:
      break;
    // ---- the second visit: closing time
    case 20:
      if (!notice.empty()) {
        plat::test::mouseMove(222, 371);
        stage = 21;
      }
      break;
    case 21:
      plat::test::mouseButton(1, true);
      stage = 22;
      break;
    case 22:
      plat::test::mouseButton(1, false);
      stage = 23;
      break;
    default:
      break;
  }
}

std::string readFile(const std::string& path) {
  std::string text;
  if (std::FILE* f = std::fopen(path.c_str(), "r")) {
    char buf[4096];
    for (std::size_t r; (r = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, r);
    std::fclose(f);
  }
  return text;
}

std::string play() {
  const std::string log = plat::userDataRoot() + "/park-stdout.txt";
  std::fflush(stdout);
  std::freopen(log.c_str(), "w", stdout);
  // The farm's ponies pick their idle walks with the shared random generator; seeded, the
  // pony never sets off between the check of its place and the trip.
  plat::seedRandom(69);
  mainMenu->startNewGame("pastwisko.tsc", nullptr);
  fakeNow = plat::millis();
  plat::setClockSource([] { return fakeNow; });
  TGlobalSnd::playWatcher = [](int slot) { nopes += slot >= 18 && slot <= 21; };
  realNotice = parkwin::info;
  parkwin::info = [](const std::string& text) {
    notice = text;
    realNotice(text);
  };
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
  out = "selected=" + std::to_string(farma->kucyk == pony);
  const float farmX = pony->x, farmZ = pony->z;
  // The bottom bar's town icon; the town map then takes the first park.
  inTownMap = true;
  farmClick(150, 545);
  inTownMap = false;
  toTheFirstPark();
  out += " home=" + std::to_string(pony->lokalizacja == "FARMA" && pony->x == farmX &&
                                   pony->z == farmZ && farma->kucyk == pony);

  // Again at 19:59, with a stranger in the park.
  std::shared_ptr<TKucyk> stranger;
  for (const auto& k : listaKucykow)
    if (k && k->obcy == 1) stranger = k;
  if (!stranger) return out + " stranger=none";
  stranger->lokalizacja = "PARK";
  stranger->numerMiejsca = 0;
  stranger->akcja = stranger->akcja2 = "noaction";
  stranger->x = 600;
  stranger->z = 600;
  WorldTime->ustawDate(1, 1, 1, 19, 59);
  WorldTime->powiadomionoDzisiaj = 0;
  stage = 20;
  farma->kucyk = pony;
  toTheFirstPark();
  std::fflush(stdout);
  const std::string printed = readFile(log);
  std::string wywalenie = GetTSCStringKey(Teksty, "teksty::parkowe", "wywalenie", 0);
  out += " notice=" + std::to_string(!notice.empty() && notice == wywalenie);
  out += " closed=" + std::to_string(pony->lokalizacja == "FARMA" &&
                                     stranger->lokalizacja == "NIGDZIE" &&
                                     printed.find("WYWALAM KUCE") != std::string::npos);

  parkwin::info = realNotice;
  TGlobalSnd::playWatcher = nullptr;
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
  pony.reset();
  return out;
}

TEST(ParkFlow, APonyGoesToTheParkWalksThereAndComesHome) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, play, parkFrame)),
              ::testing::ExitedWithCode(0),
              "flow: selected=1 numer=0 place=PARK x=0 z=1100 yr=-70 clock=1 hud=1 goto=1 "
              "marker=1 refused=1 dropped=1 picked=1 home=1 notice=1 closed=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace park_flow_gltest

// A farm whose last rows hold a stable's trough and bed, a shower's washing spot and a ball,
// as a game saved by an earlier build has them: loaded from such a save after the real
// start-up and played from the lowest view, where the bottom panel covers those rows. The
// player selects a pony and sends it with clicks; it walks there on its own frames, eats,
// plays, is washed and sleeps there. Runs in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/pilka.h"
#include "ponies/wybieranie_jedzenia.h"
#include "profiles/profile.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "support/temp_dir.h"
#include "world/world_time.h"

namespace bottom_rows_flow_gltest {

namespace {

// The farm is 10 tiles high: the lowest view shows map y 680 to 1280, and the bottom panel
// covers its last 129 px, map y 1151 on.
constexpr int kViewY = 128 * 10 - 600;
constexpr int kStripTop = 128 * 10 - 129;
// The saved objects: a small stable whose trough and beds are used from spots in those rows,
// a shower whose washing spot is there, a ball lying there.
constexpr int kStableX = 300, kStableY = 1215;
constexpr int kShowerX = 500, kShowerY = 1050;
constexpr int kBallX = 700, kBallY = 1165;

int fakeNow = 0;
int windowFrames = 0;
// What the flow has seen so far, told when it is stuck.
std::string seen;

// The farm group of the save: 18 x 10 tiles seen from the lowest view, the objects above
// and three apples in store. Every group an earlier build wrote is there, empty or not.
std::string savedFarm() {
  const auto n = [](int v) { return std::to_string(v); };
  std::string g =
      "\tFarma{\n\t\tSzerokosc=18\n\t\tWysokosc=10\n\t\tox=0\n\t\toy=" + n(kViewY / 128) +
      "\n\t\tosx=0\n\t\tosy=" + n(kViewY % 128) + "\n";
  for (int m = 1; m <= 3; ++m)
    for (const char* k : {"Parkox", "Parkoy", "Parkosx", "Parkosy"})
      g += "\t\t" + std::string(k) + n(m) + "=0\n";
  g += "\t\taktywnyKuc=\"null\"\n\t\tTrawa{\n";
  for (int y = 1; y <= 10; ++y) {
    g += "\t\t\tL" + n(y) + "=\"";
    for (int x = 1; x <= 18; ++x) g += x == 1 ? "1" : " 1";
    g += "\"\n";
  }
  g += "\t\t}\n";
  const auto group = [&](const char* name, const std::vector<std::string>& records,
                         const char* prefix, const std::string& extra = "") {
    g += "\t\t" + std::string(name) + "{\n\t\t\tIlosc=" + n(int(records.size())) + "\n" + extra;
    for (std::size_t i = 0; i < records.size(); ++i)
      g += "\t\t\t" + std::string(prefix) + n(int(i) + 1) + "=\"" + records[i] + "\"\n";
    g += "\t\t}\n";
  };
  group("Rosliny", {}, "R");
  group("wyrzutnie", {}, "w");
  group("klasy", {}, "w");
  group("Plamy", {}, "P");
  group("Dekory", {}, "D");
  group("Stajnie", {"1 " + n(kStableX) + " " + n(kStableY)}, "S");
  group("Podlogi", {}, "P");
  group("Plytki", {}, "P");
  group("Pilki", {"1 " + n(kBallX) + " " + n(kBallY) + " 100"}, "P");
  group("Plotki", {}, "P");
  group("Specjalne", {"1 " + n(kShowerX) + " " + n(kShowerY) + " 1 100 0 0 0"}, "S");
  group("Kolektory", {}, "K", "\t\t\tczasPojawienia=0\n");
  group("KolektoryParku1", {}, "K");
  group("Hodowla", {}, "H");
  group("kupionaZywnosc", {"1 3"}, "Z");
  return g + "\t\ttrofea=\"\"\n\t}\n";
}

int viewX() { return 128 * farma->ox + farma->osx; }
int viewY() { return 128 * farma->oy + farma->osy; }

void frame() {
  fakeNow += 40;
  delta = 1;
  mouse->fetchState();
  farma->UpdateWorld();
  if (farma->fade == 0 && farma->dFade == 0) WorldTime->update("FARMA");
  farma->rysuj(1);
}

// A click of the left or right button at a farm map point under the current view.
void click(int mx, int my, int button = 1) {
  plat::test::mouseMove(mx - viewX(), my - viewY());
  frame();
  plat::test::mouseButton(button, true);
  frame();
  plat::test::mouseButton(button, false);
  frame();
}

// Frames until `done` holds or `most` have passed; true when it held.
template <class Done>
bool frames(int most, Done done) {
  for (int i = 0; i < most; ++i) {
    if (done()) return true;
    frame();
  }
  return done();
}

int cell(int mx, int my) {
  return farma->VA[std::size_t(mx / farma->rz)][std::size_t(my / farma->rz)];
}

// Steps of the food window: the first stored food chosen, then OK.
int foodStep = 0;

void onWindowFrame() {
  fakeNow += 16;
  if (++windowFrames > 300) {
    std::fprintf(stderr, "flow: a window did not close after: %s\n", seen.c_str());
    std::_Exit(9);
  }
  const auto& w = wybierzJedzenie;
  if (!w || !w->pole[0] || w->fade < 1) return;
  const int fw = w->pole[0]->width(), fh = w->pole[0]->height();
  switch (foodStep++) {
    case 0:
      gameprocess::press(260 + fw / 2, 140 + fh / 2);
      break;
    case 1:
    case 3:
      gameprocess::release();
      break;
    case 2:
      gameprocess::press(532, 446);
      break;
    default:
      break;
  }
}

std::string playBottomRows() {
  mainMenu->startNewGame("singielka.tsc", nullptr);
  // The same stable and shower 300 px higher, on the farm of the new game: what their
  // footprints give on ground that lies nowhere near the farm's edge.
  farma->szerokosc = 18;
  farma->wysokosc = 10;
  for (auto* l : {&farma->dekory, &farma->rosliny, &farma->plotki, &farma->konstrukcje,
                  &farma->podlogi, &farma->stajnie, &farma->specjale, &farma->listaKolektorow,
                  &farma->plamy, &farma->chodniki})
    l->clear();
  farma->wyrzutnie.clear();
  farma->dodajStajnie(1, kStableX, kStableY - 300);
  farma->dodajSpecjalne(1, kShowerX, kShowerY - 300);
  farma->sprawdzVA();
  const auto higher = farma->VA;

  // The game saved, its farm group put back as the earlier build wrote it, and loaded.
  TProfile profile;
  profile.name = "Bottom";
  profile.fileName = "bottom.prof";
  profile.miejsceStartu = "FARMA";
  profile.SaveProfile("pelny", "");
  std::string text = testutil::readFile(profile.path());
  const auto from = text.find("\tFarma{\n");
  const auto to = text.find("\n\t}\n", from);
  if (from == std::string::npos || to == std::string::npos) return "no farm group";
  text.replace(from, to + 4 - from, savedFarm());
  testutil::writeFile(profile.path(), text);
  const std::string place = profile.LoadProfile(0, 0, 0);
  std::string out =
      "loaded=" + std::to_string(place == "FARMA" && profile.bladOdczytu == TProfile::kReadWhole);
  out += " objects=" + std::to_string(farma->stajnie.size()) +
         std::to_string(farma->specjale.size()) + std::to_string(farma->pilki.size());
  // The player scrolls down as far as the view goes.
  farma->moveFarm(0, 128 * farma->wysokosc);
  out += " lowest=" + std::to_string(viewY() == kViewY);

  // Every cell of the rows the same objects cover higher up holds what they give there.
  int differ = 0;
  for (int x = 1; x < 18 * 128 / farma->rz - 1; ++x)
    for (int y = 21; y <= 83; ++y)
      differ +=
          farma->VA[std::size_t(x)][std::size_t(y)] != higher[std::size_t(x)][std::size_t(y - 20)];
  out += " differ=" + std::to_string(differ);
  // The stable's pieces: the trough is its last construction, the upper bed its second floor.
  const auto trough = farma->konstrukcje.empty() ? nullptr : farma->konstrukcje.back();
  const auto bed = farma->podlogi.size() < 2 ? nullptr : *std::next(farma->podlogi.begin());
  if (!trough || !bed || farma->specjale.empty() || farma->pilki.empty()) return out;
  const auto shower = farma->specjale.front();
  const auto ball = farma->pilki.front();
  // The spots the pony is sent to, from the starter catalogue: below the trough's picture,
  // the bed's lying point, the shower's washing spot, the ball's own cell; each in the strip.
  const int troughX = trough->x, troughY = trough->y + 17;
  const int bedX = bed->x + 22, bedY = bed->y + 15;
  const int showerX = shower->x + 50, showerY = shower->y + 115;
  out += " spots=" + std::to_string(troughY >= kStripTop && bedY >= kStripTop &&
                                    showerY >= kStripTop && ball->y - 10 >= kStripTop);
  out += " cells=" + std::to_string(cell(troughX, troughY)) + "/" +
         std::to_string(cell(bedX, bedY)) + "/" + std::to_string(cell(showerX, showerY)) + "/" +
         std::to_string(cell(int(ball->x), int(ball->y) - 10));

  WorldTime->choroba = -1;
  for (auto& d : WorldTime->dzien) d->rodzajKonkursu = 0;
  gameprocess::holdQuestsAndEvents();
  farma->fade = farma->dFade = 0;
  farma->celPoFade = 0;
  farma->kucyk = nullptr;
  wyczyscKucyki();
  plat::seedRandom(23);
  fakeNow = plat::millis();
  plat::setClockSource([] { return fakeNow; });
  WorldTime->normalTime();
  WorldTime->ustawDate(1, 1, 1, 12, 0);

  // A pony in the middle of the view, hungry and in need of a wash.
  auto pony = kucykManager->dodajKucyka(0.3f, 0, -241, "FARMA");
  pony->imie = "Bottom";
  pony->wiek = 30;
  pony->akcja = pony->akcja2 = "noaction";
  for (auto& c : pony->Cechy) c = 100;
  pony->Cechy[0] = 40;
  pony->Cechy[5] = 40;
  pony->czasKucyka = WorldTime->liczbaMinut() + 1000;
  frame();
  click(pony->mapx, pony->mapy);
  out += " selected=" + std::to_string(farma->kucyk == pony);
  seen = out;

  // The trough, clicked in the upper half of its pointer band, just above the panel's line
  // (screen y 500): the pony walks there, the food window opens, an apple is chosen.
  click(trough->x, trough->y - 17);
  out += " eat=" + std::to_string(pony->akcja2 == "idzieJesc" && pony->akcja == "goto");
  const bool ate = frames(1500, [&] { return pony->akcja2 == "wpieprza"; });
  const bool atTrough = pony->mapy >= kStripTop;
  frames(1000, [&] { return pony->akcja2 != "wpieprza"; });
  int apples = 0;
  for (const auto& a : farma->listaKupionejZywnosci) apples += a->id == 1 ? a->liczba : 0;
  out += " ate=" + std::to_string(ate && atTrough) + " apples=" + std::to_string(apples) +
         " fed=" + std::to_string(pony->Cechy[0] >= 50);
  seen = out;

  // The ball has lain still where it was saved; clicked, the pony runs to it and kicks it.
  out += " ballLay=" + std::to_string(ball->x == float(kBallX) && ball->y == float(kBallY));
  click(kBallX, kBallY + 5);
  float closest = 1e9f;
  const bool kicked = frames(1500, [&] {
    const float dx = float(pony->mapx) - ball->x, dy = float(pony->mapy) - ball->y;
    closest = std::min(closest, std::sqrt(dx * dx + dy * dy));
    return ball->x != float(kBallX) || ball->y != float(kBallY);
  });
  out += " kicked=" + std::to_string(kicked && closest < 60);
  seen = out;

  // The shower: the pony walks to its spot, the player holds the button to wash it.
  click(shower->x + 50, shower->y + 50);
  const bool atShower = frames(1500, [&] { return pony->akcja2 == "prysznic"; });
  out += " shower=" + std::to_string(atShower && pony->mapy >= kStripTop);
  const float before = pony->Cechy[5];
  plat::test::mouseMove(pony->screenx, std::min(pony->screeny - 40, 480));
  plat::test::mouseButton(1, true);
  frames(60, [] { return false; });
  plat::test::mouseButton(1, false);
  frame();
  out += " washed=" + std::to_string(pony->Cechy[5] > before);
  click(viewX() + 100, viewY() + 200, 2);
  seen = out;

  // At night the bed: the pony walks to it and lies down to sleep.
  WorldTime->ustawDate(1, 1, 1, 21, 0);
  click(bed->x + 45, bed->y + 25);
  const bool slept = frames(1500, [&] { return pony->akcja2 == "spi"; });
  out += " slept=" + std::to_string(slept && pony->mapy >= kStripTop);
  out += " windows=" + std::to_string(windowFrames > 0);

  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
  wyczyscKucyki();
  return out;
}

TEST(BottomRowsFlow, ASavedFarmsLastRowsAreReachedAndUsedFromTheLowestView) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playBottomRows, onWindowFrame)),
              ::testing::ExitedWithCode(0),
              "flow: loaded=1 objects=111 lowest=1 differ=0 spots=1 cells=0/-8/0/0 selected=1 "
              "eat=1 ate=1 apples=2 fed=1 ballLay=1 kicked=1 shower=1 washed=1 slept=1 "
              "windows=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace bottom_rows_flow_gltest

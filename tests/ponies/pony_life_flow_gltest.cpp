// Pony life on the starter farm after the real start-up: a fixture farm with trees, a coin,
// a ball and three ponies. One pony walks around a row of trees to a cell beyond it and its
// picture changes as it walks, then picks up the coin; another chases the ball; the hungry
// third raises the hunger wish a game minute later. Runs in a process of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <string>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/wallet/kasa.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/pilka.h"
#include "ponies/trasa.h"
#include "shell/main_menu.h"
#include "shell/zachcianka.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace pony_life_flow_gltest {

namespace {

int fakeNow = 0;
int windowFrames = 0;
// What the flow has seen so far, told when a window stays open.
std::string seen;

std::shared_ptr<plat::Pixmap> frame() {
  fakeNow += 40;
  delta = 1;
  mouse->fetchState();
  WorldTime->update("FARMA");
  farma->UpdateWorld();
  farma->rysuj(1);
  plat::flip(-1);
  return plat::grabPixmap(0, 0, 800, 600);
}

int changed(const plat::Pixmap& a, const plat::Pixmap& b, int x, int y, int w, int h) {
  int n = 0;
  for (int j = std::max(0, y); j < std::min(600, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(800, x + w); ++i)
      n += a.readPixel(i, j) != b.readPixel(i, j);
  return n;
}

std::shared_ptr<TKucyk> addPony(const char* name, int x, int z) {
  auto k = kucykManager->dodajKucyka(0.3f, x, z, "FARMA");
  k->imie = name;
  k->wiek = 30;
  k->akcja = k->akcja2 = "noaction";
  for (auto& c : k->Cechy) c = 100;
  return k;
}

// A message window must not stay open: the flow ends with a note if one does.
void onWindowFrame() {
  fakeNow += 16;
  if (++windowFrames > 300) {
    std::fprintf(stderr, "flow: a window did not close after: %s\n", seen.c_str());
    std::_Exit(9);
  }
}

std::string playPonyLife() {
  mainMenu->startNewGame("singielka.tsc", nullptr);
  gameprocess::clearCalendar();
  farma->ox = farma->oy = farma->osx = farma->osy = 0;
  farma->fade = farma->dFade = 0;
  farma->celPoFade = 0;
  for (auto* l : {&farma->dekory, &farma->rosliny, &farma->plotki, &farma->inne,
                  &farma->listaKolektorow})
    l->clear();
  farma->pilki.clear();
  wyczyscKucyki();
  plat::seedRandom(11);
  fakeNow = plat::millis();
  plat::setClockSource([] { return fakeNow; });
  WorldTime->normalTime();
  WorldTime->ustawDate(1, 1, 1, 12, 0);

  auto walker = addPony("Walker", 0, 0);
  auto player = addPony("Player", 0, -400);
  auto hungry = addPony("Hungry", 400, 0);
  frame();
  const int sx = walker->obliczPozycjeMapX(), sy = walker->obliczPozycjeMapY();
  // A row of trees across the straight way to a point 200 px to the right.
  for (int dy = -120; dy <= 120; dy += 30) farma->dodajRosline(4, sx + 100, sy + dy, 0);
  // An empty storage with the room of one trough.
  farma->listaKupionejZywnosci.clear();
  farma->dodajKonstrukcje(5, sx - 300, sy + 300);
  farma->sprawdzVA();
  const int gx = sx + 200, gy = sy;
  std::string out = "blocked=" + std::to_string(
                                     !sprawdzOdcinek(sx, sy, gx, gy, kopiujTablice(farma->VA)));
  walker->czasKucyka = hungry->czasKucyka = player->czasKucyka = WorldTime->liczbaMinut() + 1000;

  seen = out;
  const int routed = trasa(walker, gx, gy);
  // A way round has more than the one node of a straight line.
  out += " routed=" + std::to_string(routed) + " around=" + std::to_string(!walker->path.empty());
  auto before = frame();
  auto after = frame();
  out += " moving=" + std::to_string(changed(*before, *after, walker->screenx - 60,
                                             walker->screeny - 90, 120, 120) > 50);
  int frames = 0;
  while (walker->akcja == "goto" && ++frames < 1500) frame();
  const int ex = walker->obliczPozycjeMapX(), ey = walker->obliczPozycjeMapY();
  out += " arrived=" + std::to_string(std::abs(ex - gx) <= farma->rz && std::abs(ey - gy) <= farma->rz);

  seen = out;
  // The coin lies 150 px below; the pony walks up to it and picks it up.
  auto coin = std::make_shared<TObiekt>(10, ex, ey + 150);
  // It lies there for a game day before it goes.
  coin->czas = static_cast<float>(WorldTime->liczbaMinut() + 1440);
  farma->listaKolektorow.push_back(coin);
  farma->sprawdzVA();
  const int cash = KasaGracza->cash;
  trasa(walker, coin->x, coin->y + 20);
  walker->dPrzedmiot = coin;
  walker->akcja2 = "idzieZbierac";
  frames = 0;
  while (!farma->listaKolektorow.empty() && ++frames < 2000) frame();
  const int got = KasaGracza->cash - cash;
  out += " coin=" + std::to_string(got >= 5 && got <= 50) + " then=" + walker->akcja2;

  seen = out;
  // The ball lies 250 px right of the second pony, which plays with it.
  const int px = player->obliczPozycjeMapX(), py = player->obliczPozycjeMapY();
  auto ball = farma->dodajPilke(1, px + 250, py + 10, 0);
  ball->stan = 100;
  const float ballX = ball->x;
  player->dPrzedmiot = ball;
  player->akcja2 = "pilka";
  float closest = 1e9f;
  for (int i = 0; i < 1500 && ball->x == ballX; ++i) {
    frame();
    const float dx = float(player->obliczPozycjeMapX()) - ball->x;
    const float dy = float(player->obliczPozycjeMapY()) - ball->y;
    closest = std::min(closest, std::sqrt(dx * dx + dy * dy));
  }
  out += " ballMoved=" + std::to_string(ball->x != ballX) +
         " near=" + std::to_string(closest < 60);

  seen = out;
  // Hunger at 30: the wish shows in the minute after the check is due.
  hungry->Cechy[0] = 30;
  const int minute = WorldTime->liczbaMinut();
  hungry->czasKucyka = minute + 1;
  frames = 0;
  while (!hungry->jest_zachcianka(3) && ++frames < 3000) frame();
  out += " wishAfter=" + std::to_string(WorldTime->liczbaMinut() - minute) +
         " bubble=" + std::to_string(hungry->aktywnaZachcianka ? hungry->aktywnaZachcianka->typ : -1);
  out += " windows=" + std::to_string(windowFrames);

  plat::setClockSource({});
  wyczyscKucyki();
  return out;
}

TEST(PonyLifeFlow, APonyWalksAroundCollectsAndPlaysAndAHungryOneWishes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playPonyLife, onWindowFrame)),
              ::testing::ExitedWithCode(0),
              "flow: blocked=1 routed=1 around=1 moving=1 arrived=1 coin=1 then=noaction "
              "ballMoved=1 near=1 wishAfter=1 bubble=3 windows=0 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace pony_life_flow_gltest

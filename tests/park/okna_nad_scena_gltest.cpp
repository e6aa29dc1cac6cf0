// Windows over the park and the wedding party after the real start-up: behind the in-game
// menu and the party's leave question the scene keeps its ponies. A pony's box is read on
// the last frame of the scene and again while the window stands open; the pony's own
// colours (whatever is not grass) must still be there, and the in-game menu keeps the top
// bar the scene drew. Each scene runs in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <string>

#include "economy/zakupy.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "park/park.h"
#include "park/wedding_flow.h"
#include "park/wesele.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "shell/game_menu.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace okna_nad_scena_gltest {

namespace {

// The pony's box on the screen: its body stands above its ground point.
struct Box {
  int x = 0, y = 0;
};

Box boxOf(const TKucyk& k) { return {k.screenx, k.screeny}; }

// Pixels of the box on the last frame shown that are not the grass's green. The box
// reaches past the pony's ground point on both sides, whichever way it faces.
int ponyPixels(const Box& b) {
  const auto pm = plat::grabPixmap(0, 0, 800, 600);
  if (!pm) return -1;
  int n = 0;
  for (int y = std::max(0, b.y - 55); y <= std::min(599, b.y + 5); ++y)
    for (int x = std::max(0, b.x - 60); x <= std::min(799, b.x + 60); ++x) {
      const std::uint32_t p = pm->readPixel(x, y);
      const int r = int(p >> 16 & 0xff), g = int(p >> 8 & 0xff), bl = int(p & 0xff);
      n += !(g > r + 15 && g > bl + 15);
    }
  return n;
}

// The top bar's strip of the last frame shown.
std::shared_ptr<plat::Pixmap> barStrip() { return plat::grabPixmap(0, 0, 800, 26); }

// The strip behind the window is the scene's own: nine pixels in ten as they were.
std::string sameBar(const std::shared_ptr<plat::Pixmap>& scene) {
  const auto now = barStrip();
  if (!scene || !now) return "no picture";
  int same = 0;
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 800; ++x) same += scene->readPixel(x, y) == now->readPixel(x, y);
  return std::to_string(same * 10 >= 800 * 26 * 9);
}

// The pony seen in the scene is still seen behind the window.
std::string kept(int scene, int window) {
  return std::to_string(scene >= 300 && window * 5 >= scene * 4);
}

void press(int x, int y) {
  plat::test::mouseMove(x, y);
  plat::test::mouseButton(1, true);
}
void release() { plat::test::mouseButton(1, false); }

// ---------------------------------------------------------------- the park

int fakeNow = 0;
int stage = 0, waited = 0, frames = 0, scene = 0;
Box box;
std::shared_ptr<plat::Pixmap> bar;
std::string out;
std::shared_ptr<TKucyk> pony;

void farmFrame() {
  fakeNow += 16;
  mouse->fetchState();
  maingui->update();
  farma->UpdateWorld();
  farma->rysuj(1);
}

void parkFrame() {
  fakeNow += 16;
  if (++frames > 3000) return;
  ++waited;
  switch (stage) {
    case 0:  // the pony walks to the left, clear of the menu's window and of the trees
      if (park->fade != 0) {
        waited = 0;
        break;
      }
      if (waited == 10) press(100, 400);
      if (waited == 11) release();
      if (waited > 20 && pony->akcja == "noaction") {
        waited = 0;
        stage = 1;
      }
      break;
    case 1:
      if (waited == 10) {
        box = boxOf(*pony);
        scene = ponyPixels(box);
        bar = barStrip();
        plat::test::keyEvent(27, true);
      }
      if (waited == 11) {
        plat::test::keyEvent(27, false);
        waited = 0;
        stage = 2;
      }
      break;
    case 2:  // the in-game menu
      if (waited == 30) {
        out += "open=" + std::to_string(gameMenu->fade == 1);
        out += " menu=" + kept(scene, ponyPixels(box));
        out += " bar=" + sameBar(bar);
        plat::test::keyEvent(27, true);
      }
      if (waited == 31) plat::test::keyEvent(27, false);
      if (waited == 60) press(150, 560);  // the bar's return icon
      if (waited == 61) {
        release();
        stage = 3;
      }
      break;
    default:
      break;
  }
}

std::string playPark() {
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
  // A red coat: a green one would pass for grass.
  pony->aktywnaTexturaBody = 8;
  pony->updateTextury();
  centrujNaKucyka(pony);
  farmFrame();
  plat::test::mouseMove(pony->screenx, pony->screeny);
  farmFrame();
  plat::test::mouseButton(1, true);
  farmFrame();
  plat::test::mouseButton(1, false);
  farmFrame();
  // What the town map does for a park.
  pony->numerMiejsca = 0;
  farma->fade = farma->dFade = 1;
  farma->celPoFade = 2;
  farmFrame();
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
  pony.reset();
  bar.reset();
  return out;
}

// ---------------------------------------------------------------- the wedding party

std::shared_ptr<TKucyk> A, B, seen;
int menuScene = 0, leaveScene = 0;

// A guest of the party whose box lies clear of both windows and of the bars, and whose
// coat shows against the grass.
std::shared_ptr<TKucyk> inTheClear() {
  for (const auto& k : wesele->Kucyki) {
    const Box b = boxOf(*k);
    const bool onScreen = b.x > 60 && b.x < 740 && b.y > 100 && b.y < 490;
    const bool clear = b.y + 5 < 160 || b.y - 55 > 380 || b.x + 60 < 205 || b.x - 60 > 555;
    if (onScreen && clear && ponyPixels(b) >= 300) return k;
  }
  return nullptr;
}

void partyFrame() {
  gameprocess::stepClock(16);
  ++frames;
  if (frames > 4500 || stage >= 10) {
    // Out of the party and back to the main menu.
    wesele->fade = wesele->dFade = 1;
    wesele->celPoFade = 514;
    return;
  }
  ++waited;
  const bool inParty = wesele->mlodyKucyk1 == A && !wesele->akcja.empty();
  switch (stage) {
    case 0:  // the ceremony: a click ends it
      if (waited == 30) press(400, 300);
      if (waited == 31) release();
      if (inParty) stage = 1;
      break;
    case 1:
      if (wesele->akcja == "PREZENTY" && listaSerduszek.empty()) {
        waited = 0;
        stage = 2;
      }
      break;
    case 2:  // the gift money's window
      if (waited == 10) press(230, 365);
      if (waited == 11) release();
      if (wesele->akcja == "GRAMY") {
        waited = 0;
        stage = 3;
      }
      break;
    case 3:  // the party goes on a while; then Escape
      if (waited >= 60 && !seen) {
        seen = inTheClear();
        if (!seen) break;
        box = boxOf(*seen);
        menuScene = ponyPixels(box);
        bar = barStrip();
        plat::test::keyEvent(27, true);
        waited = 0;
        stage = 4;
      }
      break;
    case 4:
      if (waited == 1) plat::test::keyEvent(27, false);
      if (waited == 30) {
        out += "open=" + std::to_string(gameMenu->fade == 1);
        out += " menu=" + kept(menuScene, ponyPixels(boxOf(*seen)));
        out += " bar=" + sameBar(bar);
        plat::test::keyEvent(27, true);
      }
      if (waited == 31) plat::test::keyEvent(27, false);
      if (waited == 60) {
        box = boxOf(*seen);
        leaveScene = ponyPixels(box);
        plat::test::mouseMove(140, 545);
      }
      if (waited == 61) plat::test::mouseButton(1, true);
      if (waited == 62) release();  // the leave question opens
      if (waited == 90) {
        out += " leave=" + kept(leaveScene, ponyPixels(boxOf(*seen)));
        plat::test::mouseMove(530, 365);
      }
      if (waited == 91) plat::test::mouseButton(1, true);
      if (waited == 92) release();  // cancel: the party goes on
      if (waited == 100) {
        out += " stays=" + std::to_string(wesele->dFade == 0);
        stage = 10;
      }
      break;
    default:
      break;
  }
}

std::string playParty() {
  weddingflow::newPastureGame(4242);
  WorldTime->ustawDate(6, 1, 1, 16, 0);
  farma->fade = farma->dFade = 0;
  farma->celPoFade = 0;
  std::list<std::shared_ptr<TKucyk>> guests;
  for (const auto& k : listaKucykow) {
    if (!k) continue;
    if (!A && k->obcy == 0 && k->lokalizacja == "FARMA")
      A = k;
    else if (!B && k->obcy == 0 && k->lokalizacja == "FARMA")
      B = k;
    else if (guests.size() < 3)
      guests.push_back(k);
  }
  if (!A || !B || guests.empty()) {
    plat::setClockSource({});
    return "ponies=too few";
  }
  weddingflow::bookTodaysWedding(A, B, guests);
  farma->fade = farma->dFade = 1;
  farma->celPoFade = 4;
  mouse->fetchState();
  farma->UpdateWorld();
  weddingflow::releaseInput();
  A.reset();
  B.reset();
  seen.reset();
  bar.reset();
  return out;
}

}  // namespace

TEST(WindowsOverScenes, TheParksPoniesStandBehindTheInGameMenu) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playPark, parkFrame)),
              ::testing::ExitedWithCode(0), "flow: open=1 menu=1 bar=1 boxes=0 leaks=0\n");
}

TEST(WindowsOverScenes, ThePartysPoniesStandBehindTheInGameMenuAndTheLeaveQuestion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playParty, partyFrame)),
              ::testing::ExitedWithCode(0),
              "flow: open=1 menu=1 bar=1 leave=1 stays=1 boxes=0 leaks=0\n");
}

}  // namespace okna_nad_scena_gltest

// Building on the farm as a player does it, after the real start-up on the starter data:
// the top bar's Build button, the fences tab, the first fence chosen by two presses, a
// run of three pieces laid by two clicks, the tool emptied by a right click, then the
// bulldozer taking the middle piece back for its price, and the fence shown red over the
// stable. Runs in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "economy/budowanie.h"
#include "economy/konstrukt.h"
#include "economy/obiekt.h"
#include "economy/plotek.h"
#include "economy/stajnia.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/wallet/kasa.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "shell/gorne_gui.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace building_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;

int stage = 0;
int waited = 0;
int frames = 0;
std::string out;
// The run's start on the screen, the cash and fence count before each step.
int px = 0, py = 0;
int cashBefore = 0;
std::size_t fencesBefore = 0;
std::shared_ptr<TObiekt> middle;
float blendSeen = -1;
std::shared_ptr<plat::Pixmap> bare;
int sx = 0, sy = 0;

int viewX() { return farma->ox * 128 + farma->osx; }
int viewY() { return farma->oy * 128 + farma->osy; }

bool windowOpen() {
  const auto b = gornegui ? gornegui->gorneMenu->GetItem(TGorneGui::kBuilding) : nullptr;
  return b && !b->visible;
}

// Free ground for a run of three pieces to the right of (x, y) on the screen, with room
// for the tool's own check at both clicks and no pony near.
bool freeAt(int x, int y) {
  for (int cx = (x + viewX()) / 15 - 3; cx <= (x + 100 + viewX()) / 15 + 3; ++cx)
    for (int cy = (y + viewY()) / 15 - 4; cy <= (y + viewY()) / 15 + 3; ++cy)
      if (cx < 0 || cy < 0 || cx > 300 || cy > 300 || farma->VA[cx][cy] != 0) return false;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "FARMA" && std::abs(k->screenx - x - 50) < 120 &&
        std::abs(k->screeny - y) < 120)
      return false;
  return true;
}

// A frame with the buttons up ends the mouse's latch after a click: the next press waits
// for it.
int idle = 0;

void next(int s, int pause = 0) {
  stage = s;
  waited = 0;
  idle = pause;
}

// Build, then the fences tab and its first fence pressed twice.
bool chooseFence(int base) {
  switch (stage - base) {
    case 0:
      press(238, 12);
      next(stage + 1);
      break;
    case 1:
      release();
      next(stage + 1);
      break;
    case 2:
      if (windowOpen() && ++waited > 2) {
        press(288, 132);
        next(stage + 1);
      }
      break;
    case 3:
      release();
      next(stage + 1);
      break;
    case 4:
    case 6:
      if (budowanie->aktCat == 2) {
        press(155, 186);
        next(stage + 1);
      }
      break;
    case 5:
      release();
      next(stage + 1);
      break;
    case 7:
      release();
      next(stage + 1);
      break;
    default:
      return !windowOpen();
  }
  return false;
}

void onFrame() {
  if (++frames > 6000) {
    std::fprintf(stderr, "flow: stuck at stage %d\n", stage);
    std::_Exit(9);
  }
  gameprocess::stepClock(16);
  if (stage < 5) {
    if (gameprocess::leaveCreator()) return;
    if (!gameprocess::newGameStep()) return;
    if (stage == 0) {
      gameprocess::useSteppedClock();
      next(5);
    }
  }
  if (gameprocess::tipOpen()) {
    if (frames % 10 == 0) gameprocess::tap(13);
    return;
  }
  if (idle > 0) {
    --idle;
    return;
  }
  if (stage >= 10 && stage <= 18) {
    if (chooseFence(10)) {
      const auto f = konstrukt->obiekt;
      out += "held=" +
             std::to_string(f && f->id == 1 && konstrukt->plotek == 1 && konstrukt->Kat == 2);
      next(19);
    }
    return;
  }
  if (stage >= 40 && stage <= 48) {
    if (chooseFence(40)) {
      plat::test::mouseMove(sx, sy);
      next(49);
    }
    return;
  }
  switch (stage) {
    case 5:
      // The farm, faded in and steady.
      if (farma->wPetli && farma->fade == 0 && ++waited > 30) next(10);
      break;
    case 19:
      out += " stopped=" + std::to_string(WorldTime->licznikCzasu == 0);
      for (int y = 150; y < 520 && !px; y += 15)
        for (int x = 60; x < 600 && !px; x += 15)
          if (freeAt(x, y)) px = x, py = y;
      out += " found=" + std::to_string(px != 0);
      cashBefore = KasaGracza->cash;
      fencesBefore = farma->plotki.size();
      plat::test::mouseMove(px, py);
      next(20);
      break;
    case 20:
      plat::test::mouseButton(1, true);
      next(21);
      break;
    case 21:
      release();
      next(22, 1);
      break;
    case 22:
      out += " started=" + std::to_string(konstrukt->xPlotka == px + viewX());
      plat::test::mouseMove(px + 100, py);
      next(23);
      break;
    case 23:
      // A frame drawn with the run: white.
      if (++waited == 2) {
        out += " white=" + std::to_string(konstrukt->nieMoznaStawiac == 0);
        plat::test::mouseButton(1, true);
        next(24);
      }
      break;
    case 24:
      release();
      next(25, 1);
      break;
    case 25:
      out += " laid=" + std::to_string(farma->plotki.size() - fencesBefore) +
             " paid=" + std::to_string(cashBefore - KasaGracza->cash);
      plat::test::mouseMove(px + 40, py + 120);
      plat::test::mouseButton(2, true);
      next(26);
      break;
    case 26:
      plat::test::mouseButton(2, false);
      next(27, 1);
      break;
    case 27:
      out += " emptied=" + std::to_string(konstrukt->dziala() == 0 && konstrukt->Kat == -1);
      press(238, 12);
      next(28);
      break;
    case 28:
      release();
      next(29);
      break;
    case 29:
      if (windowOpen() && ++waited > 2) {
        press(158, 489);
        next(30);
      }
      break;
    case 30:
      release();
      next(31);
      break;
    case 31:
      if (!windowOpen()) {
        out += " bulldozer=" + std::to_string(mouse->nrWskaznika == 1 && konstrukt->Kat == 8);
        plat::test::mouseMove(px + 30, py - 10);
        next(32);
      }
      break;
    case 32:
      if (++waited == 3) {
        middle = konstrukt->obiekcior;
        blendSeen = konstrukt->blend;
      }
      if (waited == 6) {
        out += " picked=" + std::to_string(middle && middle->x == px + 30 + viewX() &&
                                           konstrukt->obiekcior == middle &&
                                           konstrukt->blend != blendSeen);
        cashBefore = KasaGracza->cash;
        fencesBefore = farma->plotki.size();
        plat::test::mouseButton(1, true);
        next(33);
      }
      break;
    case 33:
      release();
      next(34, 1);
      break;
    case 34: {
      out += " refund=" + std::to_string(KasaGracza->cash - cashBefore) +
             " left=" + std::to_string(fencesBefore - farma->plotki.size());
      const auto grid = farma->VA;
      farma->sprawdzVA();
      out += " grid=" + std::to_string(grid == farma->VA);
      // Leave the bulldozer; the stable in view, and a point of it where the fence's
      // mask meets a wall or a floor.
      plat::test::mouseButton(2, true);
      const auto& st = farma->stajnie.front();
      const auto rec = TStajnia::getById(st->id);
      centrujNaPozycje(st->x - 400, st->y - 300);
      const int left = st->x - rec->hx - viewX(), top = st->y - rec->hy - viewY();
      for (int y = std::max(top, 60); y < top + rec->wysokosc && !sx; y += 5)
        for (int x = std::max(left, 40); x < left + rec->szerokosc && !sx; x += 5)
          if (const int v = farma->VA[(x + viewX()) / 15 - 1][(y + viewY()) / 15 - 1];
              v == -1 || v == -8)
            sx = x, sy = y;
      next(35);
      break;
    }
    case 35:
      plat::test::mouseButton(2, false);
      plat::test::mouseMove(sx, sy);
      next(36, 1);
      break;
    case 36:
      // The last frame's picture of the stable without the tool.
      if (++waited == 3) {
        bare = plat::grabPixmap(sx - 25, sy - 40, 50, 50);
        next(40);
      }
      break;
    case 49:
      if (++waited == 3) {
        const auto red = plat::grabPixmap(sx - 25, sy - 40, 50, 50);
        int tinted = 0;
        for (int y = 0; red && bare && y < 50; ++y)
          for (int x = 0; x < 50; ++x) {
            const std::uint32_t a = bare->readPixel(x, y), b = red->readPixel(x, y);
            const int g0 = (a >> 8) & 255, g1 = (b >> 8) & 255;
            tinted += g0 >= 40 && g1 * 100 <= g0 * 65;
          }
        out += " refused=" + std::to_string(konstrukt->nieMoznaStawiac) +
               " red=" + std::to_string(tinted > 100);
        next(50);
      }
      break;
    default:
      gameprocess::quitFromFarmStep();
      break;
  }
}

TEST(BuildingFlow, APlayerLaysAFenceAndBulldozesAPieceForItsPrice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        gameprocess::markTutorialPlayed();
        std::exit(gameprocess::runFlow(GAME_BUILD_DIR, onFrame, [] { return out; }));
      },
      ::testing::ExitedWithCode(0),
      "flow: held=1 stopped=1 found=1 started=1 white=1 laid=3 paid=18 emptied=1 bulldozer=1 "
      "picked=1 refund=6 left=1 grid=1 refused=1 red=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace building_flow_gltest

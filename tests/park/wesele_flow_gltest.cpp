// A wedding party after the real start-up: on the pasture scenario two of the player's
// ponies marry at 16:00 with four invited guests; the ceremony ends with a click, the
// couple walks in, the gifts fly, the gift money is paid, the player selects a pony, fires
// rockets, throws confetti, walks it, drags the view, jumps it through the map window and
// leaves; everyone goes home. The disc jockey keeps his colour under the rockets of Space
// and after the jump, and dances there. The clock is stepped, the seed fixed and no quest
// or random event falls due. Runs in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine3d/entity.h"
#include "farm/efekty.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/sparks.h"
#include "foundation/route/cel_trasy.h"
#include "foundation/wallet/kasa.h"
#include "park/atrakcja.h"
#include "park/wedding_flow.h"
#include "park/wesele.h"
#include "park/wesele_gui.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "world/slub.h"
#include "world/world_time.h"

namespace wesele_flow_gltest {

namespace {

std::shared_ptr<TKucyk> A, B, still;
int stage = 0, waited = 0, frames = 0;
int cashBefore = 0, fun = 0, leaveFrames = 0;
int stillMapX = 0, stillMapY = 0, viewX = 0, viewY = 0;
std::string out;

void press(int x, int y) {
  plat::test::mouseMove(x, y);
  plat::test::mouseButton(1, true);
}
void release() { plat::test::mouseButton(1, false); }

// A screen point between the bars on a free cell of the party, far from every pony.
bool freeSpot(int& sx, int& sy) {
  const int vx = 128 * wesele->ox + wesele->osx, vy = 128 * wesele->oy + wesele->osy;
  for (int y = 120; y < 460; y += 15)
    for (int x = 60; x < 740; x += 15) {
      bool near = false;
      for (const auto& k : wesele->Kucyki)
        near = near || (std::abs(k->screenx - x) < 60 && std::abs(k->screeny - y) < 60);
      const int c = (x + vx) / 15, r = (y + vy) / 15;
      if (!near && wesele->VA[std::size_t(c)][std::size_t(r)] == 0) {
        sx = x;
        sy = y;
        return true;
      }
    }
  return false;
}

// The disc jockey seen on the last frame shown: the pixels around his ground point that
// change when he is left out of one frame, then how many of them are his purple and how
// many black. He is taken out for the frame after `look` and put back after `compare`.
struct DjPicture {
  std::vector<bool> mask;
  int pixels = 0, purple = 0, black = 0;
};
std::shared_ptr<plat::Pixmap> withDj;
std::shared_ptr<TEntity> keptDj;
int djX = 0, djY = 0;

void lookAtDj() {
  withDj = plat::grabPixmap(0, 0, 800, 600);
  const float x = wesele->Dj->EntityX(0), z = wesele->Dj->EntityZ(0);
  djX = static_cast<int>(x + 1000) * 800 / 2000;
  djY = 600 - static_cast<int>(z + 1450) * 600 / 2900;
  keptDj = wesele->Dj;
  wesele->Dj = nullptr;
}

DjPicture compareDj() {
  wesele->Dj = keptDj;
  keptDj = nullptr;
  DjPicture d;
  const auto without = plat::grabPixmap(0, 0, 800, 600);
  if (!withDj || !without) return d;
  d.mask.assign(800 * 600, false);
  for (int y = std::max(0, djY - 90); y < std::min(600, djY + 60); ++y)
    for (int x = std::max(0, djX - 110); x < std::min(800, djX + 110); ++x) {
      const std::uint32_t a = withDj->readPixel(x, y), b = without->readPixel(x, y);
      int most = 0;
      for (int shift = 0; shift <= 16; shift += 8)
        most = std::max(most, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
      if (most < 40) continue;
      d.mask[std::size_t(y) * 800 + std::size_t(x)] = true;
      ++d.pixels;
      const int r = int(a >> 16 & 0xff), g = int(a >> 8 & 0xff), bl = int(a & 0xff);
      d.purple += bl > g + 25 && r > g + 10;
      d.black += std::max({r, g, bl}) < 40;
    }
  withDj = nullptr;
  return d;
}

// Shown in his own colour: a figure's worth of pixels, nearly all purple, none black.
std::string djShown(const DjPicture& d) {
  return std::to_string(d.pixels > 600 && d.purple * 10 >= d.pixels * 9 && d.black == 0);
}

// The pixels that belong to one picture of him and not to the other.
int poseChange(const DjPicture& a, const DjPicture& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.mask.size() && i < b.mask.size(); ++i) n += a.mask[i] != b.mask[i];
  return n;
}

// Every frame of the ceremony, the party and the windows over it.
void partyFrame() {
  gameprocess::stepClock(16);
  ++frames;
  if (frames > 4500) {
    // Never stay: out of the party at once.
    wesele->fade = wesele->dFade = 1;
    wesele->celPoFade = 514;
    if (frames == 4501)
      out += " stuck=" + std::to_string(stage) + "/" + wesele->akcja + "/" + A->akcja + "/" +
             B->akcja + "/" + std::to_string(listaSerduszek.size());
    return;
  }
  const bool inParty = wesele->mlodyKucyk1 == A && !wesele->akcja.empty();
  switch (stage) {
    case 0:  // the ceremony: a click ends it
      if (++waited == 30) press(400, 300);
      if (waited == 31) release();
      if (inParty) {
        out += " start=" + std::to_string(wesele->akcja == "START" && !wesele->kucyk);
        out += " fun=" + std::to_string(wesele->FAJNOSC);
        stage = 1;
      }
      break;
    case 1:
      if (wesele->akcja == "PREZENTY") {
        out += " hearts=" + std::to_string(!listaSerduszek.empty());
        out += " sparks=" + std::to_string(SparkList.size() >= 200);
        stage = 2;
      }
      break;
    case 2:  // the gift window opens once the hearts are gone
      if (listaSerduszek.empty()) {
        waited = 0;
        stage = 3;
      }
      break;
    case 3:
      if (++waited == 10) press(230, 365);
      if (waited == 11) release();
      if (wesele->akcja == "GRAMY") {
        const int gift = KasaGracza->cash - cashBefore;
        out += " gifts=" + std::to_string(gift >= 4 * 300 && gift <= 4 * 800 && gift % 100 == 0);
        out += " absent=" + std::to_string(wesele->liczbaNieprzybylych);
        waited = 0;
        stage = 4;
      }
      break;
    case 4: {  // each click: the pointer moves a frame before the button goes down
      ++waited;
      const auto click = [](int at, int x, int y) {
        if (waited == at) plat::test::mouseMove(x, y);
        if (waited == at + 1) plat::test::mouseButton(1, true);
        if (waited == at + 2) release();
      };
      // Space at the first view, before a pony is selected (Space drops the selection):
      // rockets fly and the disc jockey keeps his colour.
      if (waited == 1) plat::test::keyEvent(32, true);
      if (waited == 2) plat::test::keyEvent(32, false);
      if (waited == 3) lookAtDj();
      if (waited == 4) {
        out += " djSpace=" + djShown(compareDj());
        out += " salvo=" + std::to_string(!listaRakiet.empty());
      }
      if (waited == 5) A->makeScreenCoords();
      click(5, A->screenx, A->screeny);
      if (waited == 9) {
        out += " selected=" + std::to_string(wesele->kucyk == A);
        fun = wesele->FAJNOSC;
      }
      click(9, 20, 535);  // rockets
      if (waited == 13) {
        out += " rockets=" + std::to_string(wesele->FAJNOSC - fun);
        fun = wesele->FAJNOSC;
      }
      click(13, 92, 534);  // confetti
      static int spotX = 0, spotY = 0;
      if (waited == 17) {
        out += " confetti=" + std::to_string(wesele->FAJNOSC - fun);
        if (!freeSpot(spotX, spotY)) out += " free=none";
        stillMapX = spotX + 128 * wesele->ox + wesele->osx;
        stillMapY = spotY + 128 * wesele->oy + wesele->osy;
      }
      click(17, spotX, spotY);
      if (waited == 21) {
        out += " walk=" + std::to_string(A->akcja == "goto");
        out += " marker=" + std::to_string(cel && cel->x == stillMapX && cel->y == stillMapY);
        // A guest that stands still keeps its map point while the view is dragged.
        still = nullptr;
        for (const auto& k : wesele->Kucyki)
          if (k != A && k != B && k->akcja == "noaction") still = k;
        if (!still) still = B;
        still->makeScreenCoords();
        stillMapX = still->mapx;
        stillMapY = still->mapy;
        plat::test::mouseMove(440, 300);
      }
      if (waited == 22) plat::test::mouseButton(1, true);
      if (waited == 23) plat::test::mouseMove(470, 310);
      if (waited == 24) plat::test::mouseMove(500, 320);
      if (waited == 25) release();
      if (waited == 27) {
        still->makeScreenCoords();
        out += " dragged=" + std::to_string(128 * wesele->ox + wesele->osx > 0);
        out += " kept=" + std::to_string(std::abs(still->mapx - stillMapX) <= 3 &&
                                         std::abs(still->mapy - stillMapY) <= 3);
        // The map window's jump: the view goes far, the ponies stay on their ground.
        stillMapX = still->mapx;
        stillMapY = still->mapy;
        viewX = 128 * wesele->ox + wesele->osx;
        viewY = 128 * wesele->oy + wesele->osy;
      }
      click(27, 490, 12);  // the top bar's Map; its window opens at the release
      if (waited == 30) plat::test::mouseMove(600, 480);
      if (waited == 31) plat::test::mouseButton(1, true);
      if (waited == 32) release();  // the window closes
      if (waited == 34) {
        still->makeScreenCoords();
        const int vx = 128 * wesele->ox + wesele->osx, vy = 128 * wesele->oy + wesele->osy;
        out += " jumped=" + std::to_string(std::abs(vx - viewX) + std::abs(vy - viewY) > 200);
        out += " jumpKept=" + std::to_string(std::abs(still->mapx - stillMapX) <= 3 &&
                                             std::abs(still->mapy - stillMapY) <= 3);
      }
      // The disc jockey after the jump and most of a second later.
      static DjPicture afterJump;
      if (waited == 36 || waited == 84) lookAtDj();
      if (waited == 37) afterJump = compareDj();
      if (waited == 85) {
        const DjPicture later = compareDj();
        out += " djJump=" + djShown(afterJump) + djShown(later);
        out += " djDances=" + std::to_string(poseChange(afterJump, later) * 10 > afterJump.pixels);
      }
      click(87, 140, 545);  // leave
      click(95, 230, 365);  // OK in the leave window
      if (waited == 98) stage = 5;
      break;
    }
    case 5:
      if (wesele->dFade == 1) ++leaveFrames;
      break;
    default:
      break;
  }
}

std::string play() {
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
    else if (guests.size() < 4)
      guests.push_back(k);
  }
  // The fourth invited guest stays away, so a pony made up for the list will do.
  if (guests.size() == 3) {
    auto away = std::make_shared<TKucyk>();
    away->obcy = 1;
    away->lokalizacja = "NIGDZIE";
    away->imie = "Faraway";
    listaKucykow.push_back(away);
    guests.push_back(away);
  }
  if (!A || !B || guests.size() < 4) {
    plat::setClockSource({});
    return "ponies=too few";
  }
  const auto w = weddingflow::bookTodaysWedding(A, B, guests);
  const float ax = A->x, az = A->z;
  cashBefore = KasaGracza->cash;
  farma->fade = farma->dFade = 1;
  farma->celPoFade = 4;
  mouse->fetchState();
  farma->UpdateWorld();

  const std::string printed = gameprocess::capturedStdout();
  out += " black=" + std::to_string(leaveFrames > 0 && leaveFrames <= 52);
  out += " ended=" + std::to_string(printed.find("koniec wesela") != std::string::npos);
  out += " farm=" + std::to_string(farma->fade == 0.95f && farma->dFade == 0);
  out += " home=" + std::to_string(A->lokalizacja == "FARMA" && B->lokalizacja == "FARMA" &&
                                   A->x == ax && A->z == az);
  // The guests who came: the first three of the list.
  int strangers = 0, strangersGone = 0;
  for (const auto& k : w->listaZaproszonych)
    if (k->obcy == 1) {
      ++strangers;
      strangersGone += k->lokalizacja == "NIGDZIE";
    }
  out += " strangers=" + std::to_string(strangers > 0 && strangersGone == strangers);
  out += " married=" + std::to_string(A->stanCywilny == 1 && B->stanCywilny == 1 &&
                                      !A->oswiadczyny && !B->oswiadczyny && w->zaliczony == 1);
  weddingflow::releaseInput();
  A.reset();
  B.reset();
  still.reset();
  return out.substr(1);
}

TEST(WeseleFlow, TheCoupleCelebratesIsGivenGiftsPlaysAndEveryoneGoesHome) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, play, partyFrame)),
              ::testing::ExitedWithCode(0),
              "flow: start=1 fun=3 hearts=1 sparks=1 gifts=1 absent=1 djSpace=1 salvo=1 selected=1 "
              "rockets=3 confetti=1 walk=1 marker=1 dragged=1 kept=1 jumped=1 jumpKept=1 "
              "djJump=11 djDances=1 black=1 ended=1 "
              "farm=1 home=1 "
              "strangers=1 married=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace wesele_flow_gltest

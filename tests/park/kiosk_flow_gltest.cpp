// The treats kiosk of each park after the real start-up, played as a player plays it: the
// player selects a pony, sends it to a park where strangers walk about, walks it by clicks
// to a spot north of the kiosk, south of it or further away, scrolls the kiosk into view
// and clicks its picture at the middle, on its upper word or on its lower word. The pointer
// shows the kiosk's tool before the press, the pony is sent to the kiosk, and the kiosk's
// window opens within a bounded number of frames with the pony at the counter in front of
// the picture. Each park runs in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "economy/katalog.h"
#include "economy/kiosk.h"
#include "economy/obiekt.h"
#include "economy/zakupy.h"
#include "farm/farma.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "park/park.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "shell/main_gui.h"
#include "shell/main_menu.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace kiosk_flow_gltest {

namespace {

// Frames for one walk.
constexpr int kBound = 1500;

// Where the pony starts, as map pixels from the kiosk's point.
struct Start {
  const char* name;
  int dx, dy;
};
constexpr Start kNorth{"north", 0, -150}, kSouth{"south", 10, 140}, kFar{"far", -420, -260};

// Where the player clicks, as fractions of the picture's width and height: the generator
// writes "Treats" and "kiosk" on two lines centred at 28 % and 72 % of the height.
struct Spot {
  const char* name;
  float fx, fy;
};
constexpr Spot kMiddle{"middle", 0.5f, 0.5f}, kUpper{"upper word", 0.3f, 0.28f},
    kLower{"lower word", 0.7f, 0.72f};

// Every spot from north and from south, and once from further away.
struct Run {
  Start start;
  Spot spot;
};
constexpr Run kRuns[] = {{kNorth, kMiddle}, {kNorth, kUpper}, {kNorth, kLower}, {kSouth, kMiddle},
                         {kSouth, kUpper},  {kSouth, kLower}, {kFar, kUpper}};
constexpr int kRunCount = static_cast<int>(std::size(kRuns));

enum Stage {
  kEntering,
  kToStart,
  kStartPress,
  kStartRelease,
  kStartCheck,
  kWalking,
  kAim,
  kPress,
  kRelease,
  kOrder,
  kWaiting,
  kClosed,
  kHome,
  kHomePress,
  kHomeRelease,
  kDone
};

int parkNumber = 0;
int fakeNow = 0;
Stage stage = kEntering;
int frames = 0;
int since = 0;
int run = 0;
int tries = 0;
int good = 0;
int longest = 0;
int strangers = 0;
std::string failures;
std::string result;
std::shared_ptr<TKucyk> pony;
std::shared_ptr<TObiekt> kiosk;
std::shared_ptr<plat::Image> picture;

const TMapaParku& shown() { return *park->mapa[static_cast<std::size_t>(park->numer)]; }
const Start& start() { return kRuns[run].start; }
const Spot& spot() { return kRuns[run].spot; }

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

// Scrolls the view, as far as the map's edges let it, so map point (x, y) is in the middle.
void centreOn(int x, int y) {
  const TMapaParku& m = shown();
  park->moveFarm(x - 400 - m.widokX(), y - 300 - m.widokY());
}

bool openGround(int sx, int sy) {
  const TMapaParku& m = shown();
  const int cx = (sx + m.widokX()) / 15, cy = (sy + m.widokY()) / 15;
  for (int x = cx - 1; x <= cx + 1; ++x)
    for (int y = cy - 1; y <= cy + 1; ++y)
      if (x < 0 || y < 0 || x >= TMapaParku::kVASize || y >= TMapaParku::kVASize ||
          m.VA[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != 0)
        return false;
  for (const auto& k : listaKucykow)
    if (k && k->lokalizacja == "PARK" && k->numerMiejsca == park->numer &&
        std::abs(sx - k->screenx) < 60 && std::abs(sy - k->screeny) < 60)
      return false;
  const int kx = kiosk->x - m.widokX(), ky = kiosk->y - m.widokY();
  return std::abs(sx - kx) > 45 || std::abs(sy - ky) > 45;
}

// The `skip`-th screen point of open ground between the bars nearest to (x0, y0).
bool findGround(int x0, int y0, int skip, int& sx, int& sy) {
  for (int r = 0; r < 300; r += 15)
    for (int dy = -r; dy <= r; dy += 15)
      for (int dx = -r; dx <= r; dx += 15) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const int x = x0 + dx, y = y0 + dy;
        if (x < 40 || x > 760 || y < 60 || y > 460 || !openGround(x, y)) continue;
        if (skip-- == 0) {
          sx = x;
          sy = y;
          return true;
        }
      }
  return false;
}

// Two strangers stand about the kiosk, one by its counter and one behind it, and walk
// about the park from there as idle strangers do.
void placeStrangers() {
  centreOn(kiosk->x, kiosk->y);
  const TMapaParku& m = shown();
  const int spots[2][2] = {{90, 100}, {-60, -120}};
  for (const auto& k : listaKucykow) {
    if (strangers == 2) break;
    if (!k || k->obcy != 1 || k->lokalizacja != "NIGDZIE") continue;
    int sx = 0, sy = 0;
    const auto& at = spots[strangers];
    if (!findGround(kiosk->x + at[0] - m.widokX(), kiosk->y + at[1] - m.widokY(), 0, sx, sy))
      continue;
    k->lokalizacja = "PARK";
    k->numerMiejsca = park->numer;
    k->akcja = k->akcja2 = "noaction";
    k->path.clear();
    k->x = static_cast<float>(k->screenX2WorldX(sx));
    k->z = static_cast<float>(k->screenY2WorldZ(sy));
    k->dX = static_cast<int>(k->x);
    k->dZ = static_cast<int>(k->z);
    k->updateWorldPosition();
    k->makeScreenCoords();
    ++strangers;
  }
}

void fail(const std::string& what) {
  failures += std::string(" [") + start().name + ", " + spot().name + ": " + what + "]";
}

void press() { plat::test::mouseButton(1, true); }
void release() { plat::test::mouseButton(1, false); }

// Each frame of the park and of the windows over it; input given here counts in the frame
// that follows at once.
void parkFrame() {
  fakeNow += 16;
  ++frames;
  if (stage == kWaiting && kupnoKiosk && kupnoKiosk->kucyk == pony) {
    const int walked = frames - since;
    longest = std::max(longest, walked);
    const int bottom = kiosk->y - static_cast<int>(picture->handleY()) + picture->height();
    const double off = std::hypot(pony->mapx - (kiosk->x + 60), pony->mapy - (kiosk->y + 60));
    if (pony->akcja2 != "kiosk")
      fail("opened while " + pony->akcja2);
    else if (pony->mapy <= bottom || off > 16)
      fail("opened with the pony at map (" + std::to_string(pony->mapx) + ", " +
           std::to_string(pony->mapy) + ")");
    else
      ++good;
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
    stage = kClosed;
    return;
  }
  switch (stage) {
    case kEntering:
      if (park->fade == 0 && !shown().specjalne.empty()) {
        kiosk = shown().specjalne.front();
        picture = TObrazek::getImgByID(listaScenerii, kiosk->id);
        if (!picture) {
          result = "no picture";
          stage = kHome;
          break;
        }
        placeStrangers();
        stage = kToStart;
      }
      break;
    case kToStart: {
      // The player scrolls to the spot and clicks open ground there.
      const TMapaParku& m = shown();
      const int tx = std::clamp(kiosk->x + start().dx, 200, m.szerokosc * 128 - 200);
      const int ty = std::clamp(kiosk->y + start().dy, 200, m.wysokosc * 128 - 200);
      centreOn(tx, ty);
      int sx = 0, sy = 0;
      if (tries > 20 || !findGround(tx - m.widokX(), ty - m.widokY(), tries, sx, sy)) {
        fail("no open ground to start from");
        stage = kAim;
        break;
      }
      plat::test::mouseMove(sx, sy);
      stage = kStartPress;
      break;
    }
    case kStartPress:
      if (mouse->nrWskaznika != 0) {
        // Something answers there after all: the next spot.
        ++tries;
        stage = kToStart;
        break;
      }
      press();
      stage = kStartRelease;
      break;
    case kStartRelease:
      release();
      stage = kStartCheck;
      break;
    case kStartCheck:
      if (pony->akcja != "goto") {
        ++tries;
        stage = kToStart;
        break;
      }
      since = frames;
      stage = kWalking;
      break;
    case kWalking:
      if (pony->akcja == "noaction" && pony->akcja2 == "noaction") {
        stage = kAim;
      } else if (frames - since > kBound) {
        fail("never reached its start");
        stage = kAim;
      }
      break;
    case kAim: {
      centreOn(kiosk->x, kiosk->y);
      const TMapaParku& m = shown();
      const float left = static_cast<float>(kiosk->x) - picture->handleX();
      const float top = static_cast<float>(kiosk->y) - picture->handleY();
      plat::test::mouseMove(
          static_cast<int>(left + spot().fx * static_cast<float>(picture->width())) - m.widokX(),
          static_cast<int>(top + spot().fy * static_cast<float>(picture->height())) - m.widokY());
      stage = kPress;
      break;
    }
    case kPress:
      if (mouse->nrWskaznika != 18) fail("pointer " + std::to_string(mouse->nrWskaznika));
      // The window's last pony, so that only a new opening counts.
      if (kupnoKiosk) kupnoKiosk->kucyk.reset();
      press();
      stage = kRelease;
      break;
    case kRelease:
      release();
      stage = kOrder;
      break;
    case kOrder:
      // A click is taken as the button comes up.
      if (pony->akcja2 != "idzieDoKiosku") {
        fail("order " + pony->akcja2);
        stage = kClosed;
        break;
      }
      since = frames;
      stage = kWaiting;
      break;
    case kWaiting:
      if (frames - since > kBound) {
        fail("no window after " + std::to_string(kBound) + " frames, the pony at map (" +
             std::to_string(pony->mapx) + ", " + std::to_string(pony->mapy) + ") with " +
             pony->akcja + "/" + pony->akcja2);
        stage = kClosed;
      }
      break;
    case kClosed:
      tries = 0;
      stage = ++run < kRunCount ? kToStart : kHome;
      break;
    case kHome:
      // The bar's return icon.
      plat::test::mouseMove(150, 560);
      stage = kHomePress;
      break;
    case kHomePress:
      press();
      stage = kHomeRelease;
      break;
    case kHomeRelease:
      release();
      stage = kDone;
      break;
    default:
      break;
  }
}

std::string play() {
  mainMenu->startNewGame("pastwisko.tsc", nullptr);
  plat::seedRandom(76 + parkNumber);
  fakeNow = plat::millis();
  // The clock moves by frames; a search the game bounds by the clock moves it too.
  plat::setClockSource([] {
    static int reads = 0;
    if (++reads % 1024 == 0) ++fakeNow;
    return fakeNow;
  });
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
  std::fprintf(stderr, "%d frames in the park; the longest walk to the kiosk took %d\n", frames,
               longest);
  std::string out = result.empty() ? "" : result + " ";
  out += "strangers=" + std::to_string(strangers) + " runs=" + std::to_string(run) +
         " good=" + std::to_string(good) + failures;
  plat::setClockSource({});
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
  pony.reset();
  kiosk.reset();
  picture.reset();
  return out;
}

}  // namespace

void expectEveryRunOpensTheWindow(int n) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  parkNumber = n;
  const std::string runs = std::to_string(kRunCount);
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, play, parkFrame)),
              ::testing::ExitedWithCode(0),
              "flow: strangers=2 runs=" + runs + " good=" + runs + " boxes=0 leaks=0\n");
}

TEST(KioskFlow, APlayersClickOnTheKioskOpensItsWindowInFrontOfItInTheMeadowPark) {
  expectEveryRunOpensTheWindow(0);
}

TEST(KioskFlow, APlayersClickOnTheKioskOpensItsWindowInFrontOfItInTheForestPark) {
  expectEveryRunOpensTheWindow(1);
}

TEST(KioskFlow, APlayersClickOnTheKioskOpensItsWindowInFrontOfItInTheLakePark) {
  expectEveryRunOpensTheWindow(2);
}

}  // namespace kiosk_flow_gltest

// A new game styled in the pony creator, as a player does it with the mouse and keyboard:
// New game, the chooser's first scenario, then in the creator a new mane in another
// colour, glasses, a scarf and a new name. The farm that follows holds the pony with
// those looks and draws them. Runs in a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "farm/farma.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "ponies/kucyk.h"
#include "ponies/manager_3d.h"
#include "ponies/tworzenie_kuca.h"
#include "shell/tutorial.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace creator_flow_gltest {

namespace {

using gameprocess::press;
using gameprocess::release;
using gameprocess::tap;

struct Rgb {
  int r, g, b;
};

// The mean colour of a picture's opaque pixels.
Rgb meanColour(const std::string& file) {
  auto pm = plat::loadPixmap(file);
  long long r = 0, g = 0, b = 0, n = 0;
  for (int y = 0; pm && y < pm->height(); ++y)
    for (int x = 0; x < pm->width(); ++x) {
      const std::uint32_t p = pm->readPixel(x, y);
      if ((p >> 24) < 128) continue;
      r += (p >> 16) & 255;
      g += (p >> 8) & 255;
      b += p & 255;
      ++n;
    }
  if (n == 0) return {-1000, -1000, -1000};
  return {int(r / n), int(g / n), int(b / n)};
}

Rgb rgb(std::uint32_t pixel) {
  return {int(pixel >> 16) & 255, int(pixel >> 8) & 255, int(pixel) & 255};
}

// Whether a pixel shows colour c under some light, dim or bright: the same shares of red,
// green and blue within a few hundredths. Pixels too dark to tell show nothing.
bool shows(Rgb p, Rgb c) {
  const int ps = p.r + p.g + p.b, cs = c.r + c.g + c.b;
  if (ps < 60 || cs <= 0 || ps * 10 < cs * 2 || ps * 10 > cs * 16) return false;
  const auto share = [](int v, int sum) { return double(v) / double(sum); };
  return std::abs(share(p.r, ps) - share(c.r, cs)) <= 0.045 &&
         std::abs(share(p.g, ps) - share(c.g, cs)) <= 0.045 &&
         std::abs(share(p.b, ps) - share(c.b, cs)) <= 0.045;
}

// Pixels of the pony in colour c: the frame with it shows c where the frame without it
// (the same place a frame later) does not, and not as the ground under its shadow.
int ponyPixels(const plat::Pixmap& with, const plat::Pixmap& without, Rgb c) {
  int n = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      const Rgb a = rgb(with.readPixel(x, y)), b = rgb(without.readPixel(x, y));
      n += shows(a, c) && !shows(b, c) && !shows(a, b);
    }
  return n;
}

// What the creator's copy of the pony shows, and which option group is open.
struct Look {
  int tab, mane, colour, glasses, scarf;
  bool operator==(const Look&) const = default;
  std::string text() const {
    return "tab=" + std::to_string(tab) + " mane=" + std::to_string(mane) +
           " colour=" + std::to_string(colour) + " glasses=" + std::to_string(glasses) +
           " scarf=" + std::to_string(scarf);
  }
};

Look creatorLook() {
  const auto& k = tworzenie->aktKuc;
  if (!k) return {-1, -1, -1, -1, -1};
  return {tworzenie->aktywnaOpcja, k->aktywneWlosy, k->aktywnaTexturaWlosow, k->aktywneOkulary,
          k->aktywnaChusta};
}

// A click at (x, y) and the change it makes to the look.
struct Click {
  const char* what;
  int x, y;
  void (*change)(Look&);
};

// The glasses buttons are none, then the three pairs: the fourth is the third pair (2 in
// the creator's copy, which counts them from 0).
const Click kCreatorClicks[] = {
    {"hair tab", 53, 40, [](Look& l) { l.tab = 1; }},
    {"next hair", 119, 60, [](Look& l) { l.mane = (l.mane + 1) % 5; }},
    {"hair colour 3", 754, 292, [](Look& l) { l.colour = 3; }},
    {"glasses tab", 53, 132, [](Look& l) { l.tab = 2; }},
    {"third pair", 732, 408, [](Look& l) { l.glasses = 2; }},
    {"outfit tab", 53, 500, [](Look& l) { l.tab = 6; }},
    {"scarf 4", 672, 147, [](Look& l) { l.scarf = 4; }},
};

constexpr int kSeed = 27;

int stage = 0;
int frames = 0;
int waited = 0;
int step = 0;
std::string typing;
std::string result = "not reached the creator";
std::shared_ptr<plat::Pixmap> withPony;
float savedX = 0;
int areaX = 0, areaY = 0;

Look expected;

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "flow: stopped: %s\n", why.c_str());
  std::_Exit(9);
}

// The farm's first pony against the creator's choices, and its picture.
std::string describeFarm(const plat::Pixmap& with, const plat::Pixmap& without) {
  const auto& k = listaKucykow.front();
  std::string out = "file=" + WorldTime->scenariuszFileName + " name=" + k->imie +
                    " maneAsChosen=" + std::to_string(k->aktywneWlosy == expected.mane) +
                    " maneColour=" + std::to_string(k->aktywnaTexturaWlosow) +
                    " glasses=" + std::to_string(k->aktywneOkulary) +
                    " scarf=" + std::to_string(k->aktywnaChusta) +
                    " parts=" + std::to_string(k->grzywa != nullptr && k->okulary != nullptr);
  const auto mean = [](const auto& table, int i) {
    return i >= 0 && std::size_t(i) < table.size() ? meanColour(table[std::size_t(i)])
                                                   : Rgb{-1000, -1000, -1000};
  };
  const Rgb mane = mean(c3d->wlosyTexFile, k->aktywnaTexturaWlosow);
  const Rgb scarf = mean(c3d->chustyTexFile, k->aktywnaChusta);
  // The looks the scenario drew for the rest of the pony must not pass for either colour.
  const Rgb others[] = {
      mean(c3d->ogonTexFile, k->aktywnaTexturaOgona), mean(c3d->bodyTexFile, k->aktywnaTexturaBody),
      mean(c3d->socksTexFile, k->aktywneSkarpety), mean(c3d->tatooTexFile, k->aktywnyTatuaz - 1)};
  bool distinct = !shows(mane, scarf) && !shows(scarf, mane);
  for (const Rgb& o : others)
    for (const Rgb& c : {mane, scarf}) distinct = distinct && !shows(o, c) && !shows(c, o);
  const int manePixels = ponyPixels(with, without, mane);
  const int scarfPixels = ponyPixels(with, without, scarf);
  // Told on failure: the pony standing on the farm shows over a hundred of each; a colour
  // it does not wear, a few dozen at most.
  std::fprintf(stderr, "mane pixels %d, scarf pixels %d\n", manePixels, scarfPixels);
  out += " distinct=" + std::to_string(distinct) +
         " maneShown=" + std::to_string(manePixels >= 50) +
         " scarfShown=" + std::to_string(scarfPixels >= 50);
  return out;
}

// The last frame around the pony's point (its body stands above it).
std::shared_ptr<plat::Pixmap> ponyArea() {
  return plat::grabPixmap(areaX - 70, areaY - 110, 140, 140);
}

void onFrame() {
  if (++frames > 6000) fail("stuck at stage " + std::to_string(stage));
  const bool creator = tworzenie && tworzenie->camera;
  // A tutorial tip over the farm: Enter closes it.
  if (!creator && tutorial && tutorial->fade > 0) {
    if (frames % 10 == 0) tap(13);
    return;
  }
  switch (stage) {
    case 0:
      // The scenario draws the looks the creator starts from: the same on every run.
      if (gameprocess::newGameStep([] { plat::seedRandom(kSeed); })) {
        if (!creator) fail("no creator");
        waited = 0;
        expected = creatorLook();
        stage = 10;
      }
      break;
    case 10:  // The creator: each click, then its effect.
      if (step == int(std::size(kCreatorClicks))) {
        waited = 0;
        stage = 20;
        break;
      }
      if (++waited == 3) press(kCreatorClicks[step].x, kCreatorClicks[step].y);
      if (waited == 4) release();
      if (waited == 7) {
        kCreatorClicks[step].change(expected);
        if (creatorLook() != expected)
          fail(std::string(kCreatorClicks[step].what) + ": " + creatorLook().text() + ", not " +
               expected.text());
        ++step;
        waited = 0;
      }
      break;
    case 20:  // The name under the pony's tab opens the name entry.
      if (++waited == 3) press(182, 130);
      if (waited == 4) {
        release();
        typing = std::string(tworzenie->aktKuc->kucyk->imie.size(), '\b') + "Mira\r";
      }
      if (waited > 8 && !typing.empty()) {
        // One character a frame, as the entry takes them.
        if (typing[0] == '\b' || typing[0] == '\r')
          tap(typing[0] == '\b' ? 8 : 13);
        else
          plat::test::charEvent(typing[0]);
        typing.erase(0, 1);
      }
      if (tworzenie->aktKuc->kucyk->imie == "Mira") {
        waited = 0;
        stage = 21;
      } else if (waited > 600) {
        fail("name entry: " + tworzenie->aktKuc->kucyk->imie);
      }
      break;
    case 21:  // The exit button.
      if (++waited == 3) press(406, 530);
      if (waited == 4) release();
      if (!creator) {
        // No illness notice opens over the frames the flow reads.
        WorldTime->choroba = -1;
        waited = 0;
        stage = 30;
      }
      break;
    case 30:  // The farm, faded in; the pointer away from the pony.
      if (farma && farma->wPetli == 1 && farma->fade == 0 && !listaKucykow.empty() &&
          ++waited == 10) {
        const auto& k = listaKucykow.front();
        plat::test::mouseMove(k->screenx < 400 ? 600 : 200, 300);
        stage = 31;
      }
      break;
    case 31: {  // The last frame with the pony; this one draws it far off the picture.
      const auto& k = listaKucykow.front();
      areaX = k->screenx;
      areaY = k->screeny;
      withPony = ponyArea();
      savedX = k->x;
      k->x += 5000;
      stage = 32;
      break;
    }
    case 32: {
      const auto& k = listaKucykow.front();
      k->x = savedX;
      auto without = ponyArea();
      if (withPony && without) result = describeFarm(*withPony, *without);
      withPony.reset();
      stage = 40;
      break;
    }
    case 40:
      gameprocess::quitFromFarmStep();
      break;
    default:
      break;
  }
}

TEST(CreatorFlow, LooksAndNameChosenInTheCreatorReachTheFarm) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    gameprocess::markTutorialPlayed();
    return gameprocess::runFlow(GAME_BUILD_DIR, onFrame, [] { return result; });
  };
  // Glasses and scarf as the pony record numbers them: the third pair is 3, as the
  // creator's first glasses button takes them off.
  EXPECT_EXIT(
      std::exit(run()), ::testing::ExitedWithCode(0),
      "flow: file=singielka.tsc name=Mira maneAsChosen=1 maneColour=3 glasses=3 scarf=4 parts=1 "
      "distinct=1 maneShown=1 scarfShown=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace creator_flow_gltest

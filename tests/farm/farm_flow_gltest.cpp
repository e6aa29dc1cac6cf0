// The farm on the starter data after the real start-up: a new game, frames of the world
// step and the farm's drawing; a pony's mesh over its shadow, the night shade with a lamp's
// glow, and a click on the marker of a pony in the park fading to the park and back.
// Runs in a process of its own (the start routine runs once per process).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "economy/katalog.h"
#include "economy/obiekt.h"
#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/windows/modal_loop.h"
#include "park/park.h"
#include "platform/app.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "shell/main_menu.h"
#include "shell/start.h"
#include "support/game_process.h"
#include "world/world_time.h"

namespace farm_flow_gltest {

namespace {

// The real park, left by the player at its first frame.
class CountingPark : public TPark {
 public:
  int start(const std::shared_ptr<TKucyk>& pony) override {
    ++runs;
    return TPark::start(pony);
  }
  int update() override {
    TPark::update();
    celPoFade = 1;
    dFade = 1;
    return 0;
  }
  int runs = 0;
};

// Mean of the three channels over a box, 0 to 255.
double brightness(const plat::Pixmap& pm, int x, int y, int w, int h) {
  double sum = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const std::uint32_t v = pm.readPixel(i, j);
      sum += ((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF);
    }
  return sum / (3.0 * w * h);
}

int changed(const plat::Pixmap& a, const plat::Pixmap& b, int x, int y, int w, int h) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += a.readPixel(i, j) != b.readPixel(i, j);
  return n;
}

// One farm frame as the farm loop runs it: the mouse, the world step, the picture.
std::shared_ptr<plat::Pixmap> frame() {
  delta = 1;
  mouse->fetchState();
  farma->UpdateWorld();
  farma->rysuj(1);
  return plat::grabPixmap(0, 0, 800, 600);
}

std::string playGame() {
  mainMenu->startNewGame("singielka.tsc", nullptr);
  // A farm laid out here while the scenario loader places nothing.
  if (farma->szerokosc == 0) {
    farma->szerokosc = 12;
    farma->wysokosc = 10;
    for (int c = 1; c <= 12; ++c)
      for (int r = 1; r <= 10; ++r) farma->trawa[c][r] = 1;
  }
  farma->ox = farma->oy = farma->osx = farma->osy = 0;
  farma->fade = farma->dFade = 0;
  farma->celPoFade = 0;
  auto lamp = std::make_shared<TObiekt>(3, 600, 450);
  lamp->OBJ = TDekor::getByID(3);
  farma->dekory.push_back(lamp);
  WorldTime->ustawDate(1, 1, 1, 12, 0);
  wyczyscKucyki();
  auto own = kucykManager->dodajKucyka(0.3f, -1500, 0, "FARMA");
  own->wiek = 30;
  own->imie = "Bella";
  own->plec = "K";
  own->akcja = own->akcja2 = "noaction";
  // Content and clean, and no illness day: no notice opens over the farm.
  for (auto& c : own->Cechy) c = 100;
  WorldTime->choroba = -1;

  auto empty = frame();  // the pony off the screen
  own->x = 0;            // its point at (400, 300)
  auto shadowImage = TKucykManager::cien;
  TKucykManager::cien.reset();
  auto noShadow = frame();
  TKucykManager::cien = shadowImage;
  auto day = frame();
  std::string out = "mesh=" + std::to_string(changed(*empty, *day, 370, 230, 60, 70) > 300);
  const double under = brightness(*day, 370, 305, 60, 20);
  out += " shadow=" + std::to_string(under < brightness(*noShadow, 370, 305, 60, 20) * 0.97 &&
                                     changed(*empty, *noShadow, 370, 230, 60, 70) > 300);

  WorldTime->g = 22;
  auto night = frame();
  const double grass = brightness(*night, 80, 420, 100, 100) / brightness(*day, 80, 420, 100, 100);
  const double glow = brightness(*night, 592, 320, 16, 16) / brightness(*day, 592, 320, 16, 16);
  char buf[64];
  std::snprintf(buf, sizeof buf, " night=%.1f", grass);
  out += buf;
  out += std::string(" lamp=") + (glow > grass + 0.1 ? "brighter" : "dark");

  WorldTime->g = 12;
  auto p = std::make_shared<CountingPark>();
  park = p;
  auto away = kucykManager->dodajKucyka(0.3f, 0, 0, "PARK");
  away->imie = "Nova";
  away->plec = "M";
  for (auto& c : away->Cechy) c = 100;
  plat::test::mouseMove(30, 60);
  frame();
  plat::test::mouseButton(1, true);
  frame();
  plat::test::mouseButton(1, false);
  frame();  // the click
  int frames = 0;
  std::shared_ptr<plat::Pixmap> last;
  while (p->runs == 0 && frames < 40) {
    auto pic = frame();
    ++frames;
    if (p->runs == 0) last = pic;
  }
  out += " toPark=" + std::to_string(frames) + " runs=" + std::to_string(p->runs);
  out += std::string(" black=") + (last && brightness(*last, 0, 0, 800, 600) < 10 ? "1" : "0");
  std::shared_ptr<plat::Pixmap> back;
  for (int i = 0; i < 25; ++i) back = frame();
  out += std::string(" back=") +
         (brightness(*back, 80, 420, 100, 100) > brightness(*day, 80, 420, 100, 100) * 0.95 ? "1"
                                                                                            : "0");
  out += " runsAfter=" + std::to_string(p->runs);
  wyczyscKucyki();
  park.reset();
  // The menu below must not see the farm's clicks.
  plat::test::mouseMove(0, 0);
  plat::flushMouse();
  mouse->clearMouse();
  return out;
}

TEST(FarmFlow, TheFarmShowsPoniesOverShadowsNightWithLampsAndFadesToThePark) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(gameprocess::runMenuPlay(GAME_BUILD_DIR, playGame, nullptr)),
              ::testing::ExitedWithCode(0),
              "flow: mesh=1 shadow=1 night=0\\.[67] lamp=brighter toPark=20 runs=1 black=1 "
              "back=1 runsAfter=1 boxes=0 leaks=0\n");
}

}  // namespace

}  // namespace farm_flow_gltest

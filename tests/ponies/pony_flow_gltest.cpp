// Ponies after the real start-up on the starter data: the shared meshes are loaded, and
// ponies made by the factory show in their colours, sized by age, heading 0 looking to the
// picture's right, walking on a camera set up as the farm's. Runs in a process of its own (the
// start routine runs once).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine3d/procedural.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "ponies/kucyk_manager.h"
#include "ponies/manager_3d.h"
#include "shell/main_menu.h"
#include "shell/save_question.h"
#include "shell/start.h"
#include "support/game_process.h"
#include "support/gl_fixture.h"
#include "world/world_time.h"

namespace pony_flow_gltest {

namespace {

std::string phase;
int menuFrames = 0, frames = 0;

void tap(int key) {
  plat::test::keyEvent(key, true);
  plat::test::keyEvent(key, false);
}

// The farm's view: a camera pitched 45 degrees, rendering orthographically, and its light.
std::shared_ptr<plat::Pixmap> drawPonies(const std::vector<std::shared_ptr<TKucyk>>& ponies) {
  static TCameraPtr cam;
  if (!cam) {
    cam = CreateCamera();
    CameraViewport(cam, 0, 0, 800, 600);
    RotateEntity(cam, 45, 0, 0);
    auto lite = CreateLight(2);
    TranslateEntity(lite, -1495, 1825, -2200);
    LightRange(lite, 3000);
    AmbientLight(120, 120, 120);
  }
  EnableStates();
  TGlobal::RenderCamAndLite(*cam, 0, 0);
  for (const auto& k : ponies) {
    k->updateWorldPosition();
    k->uaktualnijAnimacje();
    for (const auto& e : {k->mesh, k->ogon, k->grzywa, k->okulary})
      if (e) e->Update();
  }
  auto picture = plat::grabPixmap(0, 0, 800, 600);
  Use2D();
  return picture;
}

struct Seen {
  int top = 600, bottom = -1, left = 800, right = -1, topX = 0, r = 0, g = 0, b = 0, yellow = 0;
};

bool drawn(std::uint32_t v) { return ((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF) >= 20; }

// What of the picture a pony at screen column cx covers, and the colour of its legs.
Seen look(const plat::Pixmap& pm, int cx) {
  Seen s;
  const int x0 = std::max(0, cx - 120), x1 = std::min(800, cx + 120);
  for (int y = 0; y < 600; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t v = pm.readPixel(x, y);
      if (!drawn(v)) continue;
      if (y < s.top) s.topX = x;  // the ear tips
      s.top = std::min(s.top, y);
      s.bottom = std::max(s.bottom, y);
      s.left = std::min(s.left, x);
      s.right = std::max(s.right, x);
      const int r = int((v >> 16) & 0xFF), g = int((v >> 8) & 0xFF), b = int(v & 0xFF);
      // Yellow by its hue, lit or in shade: red and green both well above blue.
      if (r > 110 && g > 80 && r > b + 70 && g > b + 60) ++s.yellow;
    }
  for (int y = s.bottom - 12; y <= s.bottom - 5 && y >= 0; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t v = pm.readPixel(x, y);
      if (!drawn(v)) continue;
      s.r += int((v >> 16) & 0xFF);
      s.g += int((v >> 8) & 0xFF);
      s.b += int(v & 0xFF);
    }
  return s;
}

const char* dominant(const Seen& s) {
  if (s.b > s.r && s.b > s.g) return "blue";
  if (s.r > s.g && s.r > s.b) return s.g * 100 > s.r * 55 ? "pink" : "red";
  return "other";
}

void ponyScene() {
  int meshes = 0;
  for (const auto& e : {c3d->kucyk, c3d->dj}) meshes += e != nullptr;
  for (const auto& a : {c3d->wlosy, c3d->ogony})
    for (const auto& e : a) meshes += e != nullptr;
  for (const auto& e : c3d->okulary) meshes += e != nullptr;
  WorldTime->licznikCzasu = 1;
  delta = 1;

  struct Look {
    int age, body, glasses, scarf, x;
  } looks[] = {{5, 0, 0, 0, -250}, {15, 4, 1, 3, 0}, {30, 8, 0, 0, 250}};
  std::vector<std::shared_ptr<TKucyk>> ponies;
  for (const Look& l : looks) {
    auto k = kucykManager->dodajKucyka(0.3f, int(l.x * 2.5f), 0, "FARMA");
    k->wiek = l.age;
    k->aktywnaTexturaBody = l.body;
    k->aktywneOkulary = l.glasses;
    k->aktywnaChusta = l.scarf;
    k->zmienModeleITekstury();
    ponies.push_back(k);
  }
  auto still = drawPonies(ponies);
  Seen seen[3];
  for (int i = 0; i < 3; ++i) seen[i] = look(*still, 400 + looks[i].x);
  const float tall = float(seen[2].bottom - seen[2].top + 1);
  auto height = [&](int i) { return float(seen[i].bottom - seen[i].top + 1) / tall; };

  // Ten frames of walking move the adult's legs.
  auto adult = ponies[2];
  adult->szybkoscChodzenia = 8;
  for (int i = 0; i < 10; ++i)
    adult->animuj(0, float(adult->szybkoscChodzenia) / 10 * delta / WorldTime->licznikCzasu);
  auto walking = drawPonies(ponies);
  int moved = 0;
  for (int y = seen[2].bottom - 15; y <= seen[2].bottom; ++y)
    for (int x = 400 + looks[2].x - 120; x < 400 + looks[2].x + 120 && x < 800; ++x)
      moved += (still->readPixel(x, y) != walking->readPixel(x, y));

  std::fprintf(stderr,
               "ponies: meshes=%d colours=%s,%s,%s adult=%dpx faces=%s heights=%.2f:%.2f:1 "
               "scarf=%d glasses=%d legs=%s\n",
               meshes, dominant(seen[0]), dominant(seen[1]), dominant(seen[2]), int(tall),
               seen[2].topX > (seen[2].left + seen[2].right) / 2 ? "right" : "left", height(0),
               height(1), seen[1].yellow > 5 ? 1 : 0, ponies[1]->okulary ? 1 : 0,
               moved > 20 ? "moved" : "still");
  std::fflush(stderr);
  for (const auto& k : ponies) k->usunModel();
  wyczyscKucyki();
}

void onFrame() {
  if (++frames > 5000) std::_Exit(9);
  if (gameprocess::nameFirstProfile()) return;
  if (phase == "profileManager.check") {
    static int splash = 0;
    if (++splash == 3) tap(32);
  } else if (phase == "mainMenu.start") {
    if (++menuFrames == 1) ponyScene();
    // Escape, then Escape again to the save question. None while the menu fades out after
    // the answer: on fast frames that fade outlasts a few frames, and an Escape in it only
    // asks again.
    const bool leaving = mainMenu && mainMenu->dFade == 1 && !TOknoTakNie::otwarte;
    if (menuFrames % 3 == 0 && !leaving) tap(27);
  }
}

int runStartUp() {
  setStartStepObserver([](const std::string& name) { phase = name; });
  modal::frameHook = onFrame;
  plat::onEnd([] {
#if defined(__SANITIZE_ADDRESS__)
    // While the graphics libraries are loaded, so that a leak can be named; the check
    // does not run again at exit.
    closeLibrariesForLeakCheck();
    __lsan_do_leak_check();
#endif
    const char* home = std::getenv("HOME");
    std::error_code ec;
    if (home && std::string(home).find("/slt-home-") != std::string::npos)
      std::filesystem::remove_all(home, ec);
  });
  return plat::run([] {
    plat::changeDir(GAME_BUILD_DIR);
    plat::setFramePacing(false);
    return start();
  });
}

TEST(PonyFlow, StartedGameShowsPoniesInColourSizedByAgeAndWalking) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Ages 5, 15 and 30 scale 0.18, 0.25 and 0.3: 0.6 and 0.83 of the adult's height. The
  // starter pony, hooves to ear tips, is as tall as the portraits' frames hold its head:
  // about 44 pixels.
  EXPECT_EXIT(std::exit(runStartUp()), ::testing::ExitedWithCode(0),
              "ponies: meshes=15 colours=blue,pink,red adult=(4[0-9])px faces=right "
              "heights=0\\.(5[6-9]|6[0-4]):0\\.(79|8[0-7]):1 scarf=1 glasses=1 legs=moved\n");
}

}  // namespace

}  // namespace pony_flow_gltest

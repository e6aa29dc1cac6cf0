// Modal windows driven frame by frame: a temporary application folder with the button
// images, a fake clock stepping 20 ms a frame (delta 1 at 50 frames a second), the game's
// globals made fresh, and a script of input per frame. A loop that runs past its bound
// throws out of the frame hook, so no test can hang.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "farm/farma.h"
#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/gfx/switch2d.h"
#include "foundation/sound/global_snd.h"
#include "foundation/windows/modal_loop.h"
#include "foundation/xml/options.h"
#include "foundation/zbuffer/zbuffer.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "ponies/kucyk.h"
#include "support/gl_fixture.h"
#include "support/temp_dir.h"

namespace windowtest {

struct LoopBound : std::runtime_error {
  LoopBound() : std::runtime_error("window loop ran past its bound") {}
};

// Counts its frames and the ponies queued into layer 2 for each.
class CountingFarm : public TFarma {
 public:
  int rysuj(int flag) override {
    ++draws;
    flags.push_back(flag);
    queued.clear();
    for (const auto& it : *zBuffer->layers[2]) queued.push_back(it.obj);
    return TFarma::rysuj(flag);
  }
  int draws = 0;
  std::vector<int> flags;
  std::vector<std::shared_ptr<TKucyk>> queued;
};

class WindowTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    ASSERT_TRUE(plat::createDirs(dir.file("gfx/budowanie")));
    // Two 40 x 20 frames side by side: the buttons are 40 x 20.
    button("gfx/budowanie/but-ok-s.png", 0xFF00FF00u);
    button("gfx/budowanie/cancel-s.png", 0xFFFF0000u);
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));

    now = 1000;
    plat::setClockSource([this] { return now; });
    deltatime = TDeltaTime::Create(50);
    deltatime->OldTime = now;
    delta = 1;
    mouse = std::make_shared<TKucykiMouse>();
    zBuffer = std::make_shared<TZBuffer>();
    zBuffer->setup(7);
    farm = std::make_shared<CountingFarm>();
    farma = farm;
    options = std::make_shared<TOptions>();
    globalSnd = std::make_shared<TGlobalSnd>();
    wyczyscKucyki();
    plat::flushMouse();
    plat::flushKeys();
    // The X server's own pointer (moved by a flow run in a child process) must not move
    // the pointer a test injects.
    plat::test::onlyInjectedInput(true);
    plat::setMessageBoxHandler(
        [](const std::string& text, bool) { ADD_FAILURE() << "message box: " << text; });
    modal::clickWatcher = [this] { ++clicks; };
    modal::frameHook = [this] {
      now += frameMs;
      ++frames;
      if (frames > bound) throw LoopBound();
      auto it = script.find(frames);
      if (it != script.end()) it->second();
    };
  }

  void TearDown() override {
    modal::frameHook = nullptr;
    modal::clickWatcher = nullptr;
    plat::test::mouseButton(1, false);
    plat::test::mouseButton(2, false);
    plat::flushMouse();
    plat::flushKeys();
    plat::test::onlyInjectedInput(false);
    plat::setClockSource({});
    plat::setMessageBoxHandler(nullptr);
    wyczyscKucyki();
    farma.reset();
    zBuffer.reset();
    mouse.reset();
    deltatime.reset();
    globalSnd.reset();
    options.reset();
    resetSavedMatrices();
    plat::changeDir(oldDir);
  }

  void button(const std::string& rel, std::uint32_t colour) {
    auto pm = plat::createPixmap(80, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 80; ++x) pm->writePixel(x, y, x < 40 ? colour : 0xFF0000FFu);
    ASSERT_TRUE(plat::savePixmapPNG(*pm, dir.file(rel)));
  }

  // A click is a press in one frame and the release in the next.
  void clickAt(int frame, int x, int y) {
    script[frame] = [x, y] {
      plat::test::mouseMove(x, y);
      plat::test::mouseButton(1, true);
    };
    script[frame + 1] = [] { plat::test::mouseButton(1, false); };
  }
  void typeAt(int frame, const std::u32string& chars) {
    script[frame] = [chars] {
      for (char32_t c : chars) plat::test::charEvent(static_cast<int>(c));
    };
  }

  std::shared_ptr<TKucyk> pony(const std::string& place, int x, int y) {
    auto k = std::make_shared<TKucyk>();
    k->lokalizacja = place;
    k->screenx = x;
    k->screeny = y;
    listaKucykow.push_back(k);
    return k;
  }

  testutil::TempDir dir;
  std::string oldDir;
  int now = 0;
  int frames = 0;
  int bound = 300;
  // The clock's step a frame: 20 is delta 1, 40 delta 2.
  int frameMs = 20;
  int clicks = 0;
  std::map<int, std::function<void()>> script;
  std::shared_ptr<CountingFarm> farm;
};

}  // namespace windowtest

// Town window tests without a window: the bars' fixture with the windows' button pictures
// and texts in a temporary application folder, a frame counter on the modal loops that
// gives up after `frameLimit` frames (3000 unless a test sets it), and input for a frame.
#pragma once
#include <functional>
#include <stdexcept>

#include "foundation/text/teksty.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/windows/modal_loop.h"
#include "platform/input.h"
#include "shell/hud_fixture.h"

namespace towntest {

class TownTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    picture("gfx/budowanie/but-ok-s.png", 64, 32);
    picture("gfx/budowanie/cancel-s.png", 64, 32);
    Teksty = CreateTSCFile();
    modal::frameHook = [this] {
      ++frames;
      if (frames > frameLimit) throw std::runtime_error("the window did not close");
      // A click is the button down in one frame and up in the next.
      if (releaseNext) plat::test::mouseButton(1, false);
      releaseNext = false;
      if (onFrame) onFrame();
    };
    modal::clickWatcher = [this] { ++clicks; };
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    modal::clickWatcher = nullptr;
    plat::flushMouse();
    Teksty.reset();
    HudTest::TearDown();
  }
  void text(const std::string& group, const std::string& key, const std::string& value) {
    SetTSCStringKey(Teksty, group, key, value, 0, 0);
  }
  // A click at (x, y): the button goes down in the frame that is starting, up in the next.
  void click(int x, int y) {
    plat::test::mouseMove(x, y);
    plat::test::mouseButton(1, true);
    releaseNext = true;
  }
  // Clicks at (x, y) on each of the given frames.
  void clickOn(std::vector<int> at, int x, int y) {
    onFrame = [this, at, x, y] {
      for (int f : at)
        if (frames == f) click(x, y);
    };
  }

  std::function<void()> onFrame;
  int frames = 0;
  int frameLimit = 3000;
  int clicks = 0;
  bool releaseNext = false;
};

}  // namespace towntest

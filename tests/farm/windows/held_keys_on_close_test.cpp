// Windows that let go of the keys held down as they close: a key held as the pause, the
// storage window or the map closes reads as up on the screen they hand back to, its
// auto-repeats do nothing, and pressing it again counts. The pop-up message keeps it down.
#include <memory>
#include <stdexcept>
#include <string>

#include "farm/farm_fixture.h"
#include "farm/windows/magazyn.h"
#include "farm/windows/mini_map.h"
#include "farm/windows/popup.h"
#include "foundation/windows/modal_loop.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "shell/pause.h"
#include "support/temp_dir.h"

namespace held_keys_on_close_test {
namespace {

constexpr int kLeftKey = 37;
constexpr int kEscapeKey = 27;
// The window's frames: Left goes down in kPressAt and repeats every frame after it while
// held; the player closes the window in kCloseAt.
constexpr int kPressAt = 3;
constexpr int kCloseAt = 8;

class HeldKeysOnCloseTest : public farmdraw::FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    farm->szerokosc = farm->wysokosc = 20;
    // The buttons' two frames, 64 x 32 each: storage cancel at (600, 450), the map's and
    // the pop-up's OK at (730, 540) and (480, 330).
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    for (const char* rel :
         {"gfx/budowanie/cancel-s.png", "gfx/gui/sell.png", "gfx/budowanie/but-ok-s.png"}) {
      const std::string file = dir.file(rel);
      ASSERT_TRUE(plat::createDirs(plat::parentDir(file)));
      ASSERT_TRUE(plat::savePixmapPNG(*plat::createPixmap(128, 32), file));
    }
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    plat::test::focusEvent(true);
    plat::test::keyEvent(kLeftKey, false);
    plat::test::mouseButton(1, false);
    plat::flushKeys();
    plat::flushMouse();
    plat::changeDir(oldDir);
    FarmTest::TearDown();
  }

  testutil::TempDir dir;
  std::string oldDir;
};

enum class Window { kPause, kStorage, kMap, kPopUp };

// Runs the window until the player closes it.
void runUntilClosed(Window w) {
  switch (w) {
    case Window::kPause:
      plat::test::focusEvent(false);
      checkSusp();
      break;
    case Window::kStorage:
      std::make_shared<TMagazyn>()->start();
      break;
    case Window::kMap:
      TMiniMap().start("FARMA", 0);
      break;
    case Window::kPopUp:
      TPopUpWindow().start("FARMA", "Full.", "No room");
      break;
  }
}

TEST_F(HeldKeysOnCloseTest, AKeyHeldAsTheWindowClosesIsUpUntilPressedAgain) {
  struct Row {
    const char* name;
    Window window;
    bool click;  // closed by a left click at (x, y), else by Escape
    int x, y;
    bool letsGo;
  } rows[] = {
      {"pause, Escape", Window::kPause, false, 400, 300, true},
      {"pause, a click", Window::kPause, true, 400, 300, true},
      {"storage, Escape", Window::kStorage, false, 400, 560, true},
      {"storage, cancel", Window::kStorage, true, 620, 460, true},
      {"map, Escape", Window::kMap, false, 400, 300, true},
      {"map, OK", Window::kMap, true, 750, 550, true},
      // Closes through its fade as the storage does, and keeps held keys down.
      {"pop-up, Escape", Window::kPopUp, false, 400, 560, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    int frames = 0;
    bool heldInWindow = false;
    modal::frameHook = [&] {
      ++frames;
      if (frames == 1) {
        // The player is back at the game's window; the pause stays up until closed.
        if (plat::appSuspended()) plat::test::focusEvent(true);
        plat::test::mouseMove(r.x, r.y);
      }
      if (frames == kPressAt) plat::test::keyEvent(kLeftKey, true);
      if (frames > kPressAt) plat::test::keyEvent(kLeftKey, true, /*repeat=*/true);
      if (frames == kCloseAt) {
        heldInWindow = plat::keyDown(kLeftKey);
        if (r.click) {
          plat::test::mouseButton(1, true);
        } else {
          plat::test::keyEvent(kEscapeKey, true);
          plat::test::keyEvent(kEscapeKey, false);
        }
      }
      if (frames == kCloseAt + 1) plat::test::mouseButton(1, false);
      if (frames > kCloseAt + 40) throw std::runtime_error("the window stayed open");
    };
    runUntilClosed(r.window);
    modal::frameHook = nullptr;
    plat::test::mouseButton(1, false);
    ASSERT_GE(frames, kCloseAt) << "closed before the key was held";
    EXPECT_TRUE(heldInWindow);

    EXPECT_EQ(plat::keyDown(kLeftKey), !r.letsGo) << "as the window hands back";
    plat::test::keyEvent(kLeftKey, true, /*repeat=*/true);
    EXPECT_EQ(plat::keyDown(kLeftKey), !r.letsGo) << "after an auto-repeat";
    plat::test::keyEvent(kLeftKey, false);
    plat::test::keyEvent(kLeftKey, true);
    EXPECT_TRUE(plat::keyDown(kLeftKey)) << "after a fresh press";

    plat::test::keyEvent(kLeftKey, false);
    plat::flushKeys();
    plat::flushMouse();
  }
}

}  // namespace
}  // namespace held_keys_on_close_test

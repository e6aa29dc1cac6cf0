// A screen's frame that opens windows: what is struck in a window and left unread there is
// gone once the window hands back, what is struck on the screen itself is read, and keys
// and buttons held through the window stay down.
#include <gtest/gtest.h>

#include "foundation/windows/modal_loop.h"
#include "platform/input.h"

namespace modal_host_test {

namespace {

constexpr int kEsc = 27, kSpaceKey = 32;

class ModalHost : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::flushKeys();
    plat::flushMouse();
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    plat::test::mouseButton(1, false);
    plat::flushKeys();
    plat::flushMouse();
  }
  static void strike(int key) {
    plat::test::keyEvent(key, true);
    plat::test::keyEvent(key, false);
  }
  // A window's loop of `n` frames in which `during` runs on the first frame.
  static void window(int n, const std::function<void()>& during) {
    for (int i = 0; i < n; ++i) {
      modal::frameStart();
      if (i == 0 && during) during();
    }
  }
};

TEST_F(ModalHost, KeysAndClicksLeftUnreadInAWindowDoNotReachTheScreen) {
  modal::Host host;
  host.frameStart();
  window(3, [] {
    strike(kEsc);
    plat::test::keyEvent(kSpaceKey, true);
    plat::test::mouseButton(1, true);
    plat::test::mouseButton(2, true);
    plat::test::mouseButton(2, false);
  });
  EXPECT_EQ(host.keyHit(kEsc), 0);
  EXPECT_EQ(plat::mouseHit(1), 0);
  EXPECT_EQ(plat::mouseHit(2), 0);
  EXPECT_TRUE(plat::keyDown(kSpaceKey));
  EXPECT_TRUE(plat::mouseDown(1));

  // Struck on the screen after the window has handed back: read.
  strike(kEsc);
  EXPECT_EQ(host.keyHit(kEsc), 1);
  plat::test::keyEvent(kSpaceKey, false);
}

TEST_F(ModalHost, AScreensOwnKeysAreReadWhenNoWindowRan) {
  modal::Host host;
  for (int frame = 0; frame < 3; ++frame) {
    host.frameStart();
    strike(kEsc);
    EXPECT_EQ(host.keyHit(kEsc), 1) << frame;
  }
  // Struck late in one frame (at its flip), read in the next.
  host.frameStart();
  strike(kEsc);
  host.frameStart();
  EXPECT_EQ(host.keyHit(kEsc), 1);
}

// A window opened after the screen's last key read of a frame (the in-game menu, the pause)
// hands back at the top of the next frame; the input the frame hook brings for that frame
// stays.
TEST_F(ModalHost, AWindowAtTheEndOfAFrameHandsBackAtTheTopOfTheNext) {
  modal::Host host;
  host.frameStart();
  window(2, [] {
    strike(kEsc);
    plat::test::mouseButton(1, true);
    plat::test::mouseButton(1, false);
  });
  modal::frameHook = [] { strike(kSpaceKey); };
  host.frameStart();
  modal::frameHook = nullptr;
  EXPECT_EQ(plat::mouseHit(1), 0);
  EXPECT_EQ(host.keyHit(kEsc), 0);
  EXPECT_EQ(host.keyHit(kSpaceKey), 1);
}

// Two screens, one opened from the other's frame (the farm inside the main menu's): each
// hands back only what was struck in windows opened from its own frames.
TEST_F(ModalHost, AScreenInsideAnotherHandsBackToItsOwnFrame) {
  modal::Host outer, inner;
  outer.frameStart();
  inner.frameStart();
  strike(kEsc);
  EXPECT_EQ(inner.keyHit(kEsc), 1);
  window(2, [] { strike(kEsc); });
  EXPECT_EQ(inner.keyHit(kEsc), 0);
  strike(kEsc);
  EXPECT_EQ(outer.keyHit(kEsc), 0) << "struck on the inner screen, which has closed";
}

}  // namespace

}  // namespace modal_host_test

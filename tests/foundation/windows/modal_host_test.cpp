// A screen's frame that opens windows: what is struck in a window and left unread there is
// gone once the window hands back, what is struck on the screen itself is read, and keys
// and buttons held through the window stay down. A window that opens takes only what is
// struck while it is open.
#include <gtest/gtest.h>

#include "foundation/gfx/deltatime.h"
#include "foundation/gfx/kucyki_mouse.h"
#include "foundation/windows/modal_loop.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace modal_host_test {

namespace {

constexpr int kEsc = 27, kSpaceKey = 32;

void strike(int key) {
  plat::test::keyEvent(key, true);
  plat::test::keyEvent(key, false);
}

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

// ---------------------------------------------------------------- a window opens

constexpr int kLeftKey = 37;

class WindowOpens : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setClockSource([this] { return now; });
    plat::flushKeys();
    plat::flushMouse();
    plat::test::mouseMove(300, 200);
    delta = 1;
    kept = mouse;
    mouse = std::make_shared<TKucykiMouse>();
  }
  void TearDown() override {
    mouse = kept;
    plat::setClockSource({});
    plat::test::mouseButton(1, false);
    plat::test::mouseButton(2, false);
    plat::flushKeys();
    plat::flushMouse();
  }
  // One frame of a screen or window that takes the full snapshot, 100 ms after the last.
  void snapshot() {
    now += 100;
    mouse->fetchState();
  }
  static void strikeButton(int b) {
    plat::test::mouseButton(b, true);
    plat::test::mouseButton(b, false);
  }
  int now = 50000;
  std::shared_ptr<TKucykiMouse> kept;
};

TEST_F(WindowOpens, ClicksKeysAndLettersStruckBeforeAreDropped) {
  strikeButton(1);
  strikeButton(2);
  strike(kEsc);
  plat::test::charEvent('a');
  plat::test::mouseWheel(2);
  modal::dropEarlierInput();
  mouse->update();
  EXPECT_EQ(mouse->leftPressed, 0);
  EXPECT_EQ(mouse->rightPressed, 0);
  EXPECT_EQ(plat::keyHit(kEsc), 0);
  EXPECT_EQ(plat::getChar(), 0);
  EXPECT_EQ(plat::mouseZ(), 0);
  // Struck once the window is open: read.
  strikeButton(1);
  strike(kEsc);
  mouse->update();
  EXPECT_EQ(mouse->leftPressed, 1);
  EXPECT_EQ(plat::keyHit(kEsc), 1);
}

// The screen's last snapshot saw a click: a window that answers its buttons before its
// first snapshot of its own must not see it.
TEST_F(WindowOpens, TheScreensClickIsNotTheWindows) {
  mouse->leftPressed = 1;
  mouse->rightPressed = 1;
  mouse->leftHolded = 1;
  mouse->spacjaKlik = 1;
  modal::dropEarlierInput();
  EXPECT_EQ(mouse->leftPressed, 0);
  EXPECT_EQ(mouse->rightPressed, 0);
  EXPECT_EQ(mouse->leftHolded, 0);
  EXPECT_EQ(mouse->spacjaKlik, 0);
}

// A button pressed on the screen and still down as the window opens: up in both reads until
// it is pressed again, and its release is no click.
TEST_F(WindowOpens, AButtonDownAsItOpensIsUpUntilPressedAgain) {
  for (int button : {1, 2}) {
    SCOPED_TRACE(button);
    plat::test::mouseButton(button, true);
    snapshot();
    ASSERT_GT(mouse->buttonDownStart[button == 1 ? 0 : 2], 0) << "the screen timed the press";
    modal::dropEarlierInput();
    snapshot();
    EXPECT_EQ(button == 1 ? mouse->leftHolded : mouse->rightHolded, 0);
    mouse->update();
    EXPECT_EQ(button == 1 ? mouse->leftHolded : mouse->rightHolded, 0);
    plat::test::mouseButton(button, false);
    snapshot();
    EXPECT_EQ(mouse->leftPressed + mouse->rightPressed, 0) << "the release is no click";
    // Pressed again inside the window: held, and a click on its release.
    plat::test::mouseButton(button, true);
    snapshot();
    EXPECT_EQ(button == 1 ? mouse->leftHolded : mouse->rightHolded, 1);
    plat::test::mouseButton(button, false);
    snapshot();
    EXPECT_EQ(button == 1 ? mouse->leftPressed : mouse->rightPressed, 1);
    snapshot();
  }
}

// Space is the secondary button of the full snapshot; held as the window opens it is no
// button until it is struck again, while the key itself stays down.
TEST_F(WindowOpens, SpaceDownAsItOpensIsNoSecondaryButtonUntilStruckAgain) {
  plat::test::keyEvent(kSpaceKey, true);
  plat::test::keyEvent(kLeftKey, true);
  snapshot();
  ASSERT_EQ(mouse->rightHolded, 1);
  modal::dropEarlierInput();
  snapshot();
  EXPECT_EQ(mouse->rightHolded, 0);
  EXPECT_TRUE(plat::keyDown(kSpaceKey));
  EXPECT_TRUE(plat::keyDown(kLeftKey)) << "a key held stays down";
  plat::test::keyEvent(kSpaceKey, false);
  snapshot();
  EXPECT_EQ(mouse->rightPressed, 0);
  plat::test::keyEvent(kSpaceKey, true);
  snapshot();
  EXPECT_EQ(mouse->rightHolded, 1);
  plat::test::keyEvent(kSpaceKey, false);
  snapshot();
  EXPECT_EQ(mouse->rightPressed, 1);
  EXPECT_EQ(mouse->spacjaKlik, 1);
  plat::test::keyEvent(kLeftKey, false);
}

}  // namespace

}  // namespace modal_host_test

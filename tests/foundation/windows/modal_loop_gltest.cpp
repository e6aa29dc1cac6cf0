// A window opening over input still waiting in the window system's queue: a key struck
// during the set-up is read as the window opens, its press dropped, and the key itself
// stays down unless the window asks the held keys to go up.
#include "foundation/windows/modal_loop.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "window_fixture.h"

namespace modal_loop_gltest {

namespace {

constexpr int kLeftKey = 37;

using WindowOpensOverTheQueue = windowtest::WindowTest;

TEST_F(WindowOpensOverTheQueue, AKeyStruckBeforeIsNoPressAndStaysDownUnlessAskedUp) {
  struct Case {
    const char* name;
    modal::HeldKeys keys;
    bool queued;  // struck after the screen's last flip, else held since before it
    bool down;
  } cases[] = {
      {"held before, kept", modal::HeldKeys::kStayDown, false, true},
      {"queued, kept", modal::HeldKeys::kStayDown, true, true},
      {"held before, let go", modal::HeldKeys::kGoUp, false, false},
      {"queued, let go", modal::HeldKeys::kGoUp, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.queued) plat::test::keyEvent(kLeftKey, true);
    plat::flip(-1);
    if (c.queued) {
      ASSERT_TRUE(plat::test::queueKeyEvent(kLeftKey, true));
    }
    modal::dropEarlierInput(c.keys);
    plat::flip(-1);  // the window's first frame
    EXPECT_EQ(plat::keyHit(kLeftKey), 0);
    EXPECT_EQ(plat::keyDown(kLeftKey), c.down);
    plat::test::keyEvent(kLeftKey, false);
  }
}

}  // namespace

}  // namespace modal_loop_gltest

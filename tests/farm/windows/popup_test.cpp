// The pop-up message: it fades in over the farm with its title and text, and closes only
// through its fade after OK or Escape.
#include <map>

#include "farm/farm_fixture.h"
#include "farm/windows/popup.h"
#include "foundation/windows/modal_loop.h"
#include "platform/input.h"

namespace farmdraw {
namespace {

TEST_F(FarmTest, PopUpClosesTwentyFramesAfterEscapeOrSoonerWhileFadingIn) {
  struct Case {
    int escapeAt;
    int frames;
  } cases[] = {{25, 45}, {6, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escapeAt);
    int frames = 0;
    modal::frameHook = [&] {
      ++frames;
      if (frames == c.escapeAt) {
        plat::test::keyEvent(27, true);
        plat::test::keyEvent(27, false);
      }
      if (frames > 200) FAIL() << "the window stayed open";
    };
    draws.clear();
    TPopUpWindow w;
    w.start("FARMA", "The storage is full.", "No room");
    modal::frameHook = nullptr;
    // The fade steps 0.05 a frame; float steps may take one more.
    EXPECT_NEAR(frames, c.frames, 1);
    EXPECT_FLOAT_EQ(w.b, 0);
    bool title = false, text = false;
    for (const auto& d : draws) {
      title |= d.kind == plat::DrawRecord::kText && d.text.find("No room") == 0 && d.r == 255 && d.g == 255 &&
               d.b == 0;
      text |= d.kind == plat::DrawRecord::kText && d.text.find("storage is full") != std::string::npos;
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(text);
  }
}

}  // namespace
}  // namespace farmdraw

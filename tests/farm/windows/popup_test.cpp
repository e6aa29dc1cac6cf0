// The pop-up message: it fades in over the farm with its title and text, and closes only
// through its fade after OK or Escape.
#include <map>

#include "farm/farm_fixture.h"
#include "farm/windows/popup.h"
#include "foundation/windows/modal_loop.h"
#include "platform/fs.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "support/temp_dir.h"

namespace farmdraw {
namespace {

class PopUpTest : public FarmTest {
 protected:
  void SetUp() override {
    FarmTest::SetUp();
    // The OK button's two frames, 64 x 32 each, at (480, 330).
    oldDir = plat::currentDir();
    ASSERT_TRUE(plat::changeDir(dir.path()));
    auto pm = plat::createPixmap(128, 32);
    const std::string file = dir.file("gfx/budowanie/but-ok-s.png");
    ASSERT_TRUE(plat::createDirs(plat::parentDir(file)));
    ASSERT_TRUE(plat::savePixmapPNG(*pm, file));
  }
  void TearDown() override {
    modal::frameHook = nullptr;
    plat::test::mouseButton(1, false);
    plat::changeDir(oldDir);
    FarmTest::TearDown();
  }
  testutil::TempDir dir;
  std::string oldDir;
};

TEST_F(PopUpTest, ClosesTwentyFramesAfterOkOrEscapeOrSoonerWhileFadingIn) {
  enum Act { kEscape, kOk, kBeside };
  struct Case {
    const char* name;
    int at;  // frame of the key or the press
    Act act;
    int frames;
  } cases[] = {{"Escape when shown", 25, kEscape, 45},
               {"Escape while fading in", 6, kEscape, 12},
               {"OK when shown", 25, kOk, 45},
               // Closes nothing: the Escape ten frames later does.
               {"a click beside OK", 25, kBeside, 55}};
  const auto escape = [] {
    plat::test::keyEvent(27, true);
    plat::test::keyEvent(27, false);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int frames = 0;
    modal::frameHook = [&] {
      ++frames;
      if (frames == c.at) {
        if (c.act == kEscape) {
          escape();
        } else {
          plat::test::mouseMove(c.act == kOk ? 500 : 300, 340);
          plat::test::mouseButton(1, true);
        }
      }
      if (frames == c.at + 1) plat::test::mouseButton(1, false);
      if (c.act == kBeside && frames == c.at + 10) escape();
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

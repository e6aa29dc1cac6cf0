// A window over a registered place draws that place's scene behind itself; over a place
// nobody registered it draws only itself.
#include <functional>
#include <string>
#include <vector>

#include "foundation/places/places.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "foundation/windows/text_entry.h"
#include "foundation/windows/window_fixture.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"

namespace {

using windowtest::WindowTest;

constexpr const char* kPlace = "SCENE-TEST";

// Registers a scene that records the window kind of each call and paints a red square in the top
// left corner. The lists and pixel (50, 50) then tell whether a window reached its place.
class PlacesWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    places::Scene s;
    s.queue = [this](places::Window w) { queued.push_back(w); };
    s.draw = [this](places::Window w) {
      drawn.push_back(w);
      plat::setColor(255, 0, 0);
      plat::drawRect(0, 0, 100, 100);
      // The draw colour is shared, so red left here could tint the window drawn over the scene.
      plat::setColor(255, 255, 255);
    };
    places::add(kPlace, s);
  }
  void TearDown() override {
    // The scene's callbacks hold this, so they must leave the registry before the fixture is gone.
    places::remove(kPlace);
    WindowTest::TearDown();
  }
  std::vector<places::Window> queued;
  std::vector<places::Window> drawn;
};

TEST_F(PlacesWindowTest, WindowDrawsTheSceneOfARegisteredPlaceOnly) {
  // okX and okY name a point that is green once the window itself is drawn. It is probed with and
  // without a scene, so a missing scene cannot hide a missing window.
  struct Case {
    const char* name;
    places::Window kind;
    std::function<void(const std::string&)> draw;
    int okX, okY;
  } cases[] = {
      {"message", places::Window::Message,
       [](const std::string& place) {
         TInfo w;
         w.setup();
         w.miejsce = place;
         w.but->State();
         w.draw();
       },
       195, 360},
      {"question", places::Window::Question,
       [](const std::string& place) {
         TInfoYesOrNo w;
         w.setup();
         w.miejsce = place;
         w.but->State();
         w.draw();
       },
       560, 360},
      {"name entry", places::Window::NameEntry,
       [](const std::string& place) {
         TWprowadzanieTekstu w;
         w.lok = place;
         // Nothing but draw is called on this window, so its place and alpha are filled in by
         // hand.
         w.alpha = 1;
         w.butt->State();
         w.draw();
       },
       200, 360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    drawn.clear();
    plat::cls();
    c.draw(kPlace);
    EXPECT_EQ(drawn, std::vector<places::Window>{c.kind});
    EXPECT_TRUE(near(pixel(50, 50), 0xFF0000));
    EXPECT_TRUE(near(pixel(c.okX, c.okY), 0x00FF00));

    // Clearing both the list and the picture keeps the first draw from answering for the second.
    drawn.clear();
    plat::cls();
    c.draw("NOWHERE");
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(near(pixel(50, 50), 0x000000));
    EXPECT_TRUE(near(pixel(c.okX, c.okY), 0x00FF00));
  }
}

TEST_F(PlacesWindowTest, MessageAndQuestionQueueTheSceneEveryFrame) {
  // The click comes in frame 2, counted from 0, so the window runs three frames and queues its
  // scene three times.
  clickAt(2, 210, 365);
  TInfo info;
  ASSERT_NO_THROW(info.start(nullptr, "x", kPlace));
  EXPECT_EQ(queued, std::vector<places::Window>(3, places::Window::Message));

  queued.clear();
  // The next window needs a fresh script, a frame count of 0 and a new mouse, or the click that
  // closed the last one could carry over.
  script.clear();
  frames = 0;
  mouse = std::make_shared<TKucykiMouse>();
  clickAt(1, 575, 365);
  TInfoYesOrNo q;
  ASSERT_NO_THROW(q.start("?", kPlace, 1, 1));
  EXPECT_EQ(queued, std::vector<places::Window>(2, places::Window::Question));

  queued.clear();
  script.clear();
  frames = 0;
  mouse = std::make_shared<TKucykiMouse>();
  clickAt(1, 575, 365);
  TInfoYesOrNo nowhere;
  ASSERT_NO_THROW(nowhere.start("?", "NOWHERE", 1, 1));
  EXPECT_TRUE(queued.empty());
  // For an unregistered place, layer 2 of the shared draw queue must also be left empty.
  EXPECT_TRUE(zBuffer->layers[2]->empty());
}

}  // namespace

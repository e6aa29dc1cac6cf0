#include "contests/wyscigi.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/info.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "town/lista_wyjsc.h"
#include "window_fixture.h"

namespace {

using windowtest::LoopBound;
using windowtest::WindowTest;

class CountingTownMap : public TListaWyjsc {
 public:
  int draw(int flag) override {
    flags.push_back(flag);
    return 0;
  }
  std::vector<int> flags;
};

class CountingRace : public TWyscigi {
 public:
  int UpdateWorld(int flag) override {
    updates.push_back(flag);
    zBuffer->addObject(2, nullptr, 1, 1, 0);
    return 0;
  }
  int draw() override {
    ++draws;
    queuedAtDraw = static_cast<int>(zBuffer->layers[2]->size());
    return TWyscigi::draw();
  }
  std::vector<int> updates;
  int draws = 0;
  int queuedAtDraw = 0;
};

using InfoTest = WindowTest;

TEST_F(InfoTest, OkClosesTheMessageWithOneClickSound) {
  clickAt(3, 10, 10);    // beside the button: nothing happens
  clickAt(6, 210, 365);  // on OK at (190, 355)
  TInfo info;
  int result = -1;
  ASSERT_NO_THROW(result = info.start(nullptr, "Your brush is worn out.", "FARMA"));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(info.tresc, "Your brush is worn out.");
}

TEST_F(InfoTest, EmptyPlaceDrawsTheFarmWithItsPoniesEveryFrame) {
  auto home = pony("FARMA", 120, 340);
  pony("PARK", 5, 5);
  auto home2 = pony("FARMA", 1, 2);
  clickAt(4, 210, 365);
  TInfo info;
  ASSERT_NO_THROW(info.start(nullptr, "Hello", ""));
  EXPECT_EQ(info.miejsce, "FARMA");
  EXPECT_EQ(farm->draws, 5);
  EXPECT_EQ(farm->flags, std::vector<int>(5, 1));
  // Queued afresh every frame, because drawing the farm empties layer 2.
  EXPECT_EQ(farm->queued, (std::vector<std::shared_ptr<TKucyk>>{home, home2}));
  EXPECT_TRUE(zBuffer->layers[2]->empty());
  EXPECT_FLOAT_EQ(farm->fade, 0);
}

TEST_F(InfoTest, TownMapQueuesNoPonies) {
  auto map = std::make_shared<CountingTownMap>();
  Wyjscie = map;
  pony("MAPA", 1, 1);
  clickAt(2, 210, 365);
  TInfo info;
  ASSERT_NO_THROW(info.start(nullptr, "Closed today", "MAPA"));
  Wyjscie.reset();
  EXPECT_EQ(map->flags, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(farm->draws, 0);
  EXPECT_TRUE(zBuffer->layers[2]->empty());
}

// Pressed over OK after the screen's last flip, while the message was set up: the press
// still waits in the window system's queue as the window opens, and is let go inside it.
TEST_F(InfoTest, APressStillQueuedAsTheMessageOpensIsNoClick) {
  plat::test::mouseMove(210, 365);
  plat::flip(-1);
  ASSERT_TRUE(plat::test::queueMouseButton(1, true));
  script[3] = [] { plat::test::mouseButton(1, false); };
  clickAt(6, 210, 365);
  TInfo info;
  ASSERT_NO_THROW(info.start(nullptr, "x", "FARMA"));
  EXPECT_EQ(frames, 7) << "closed by the press from before it opened";
  EXPECT_EQ(clicks, 1);
}

TEST_F(InfoTest, ClosingClickDoesNotReachTheScreenBelow) {
  script[1] = [] { plat::test::mouseButton(2, true); };
  clickAt(3, 210, 365);
  TInfo info;
  ASSERT_NO_THROW(info.start(nullptr, "x", "FARMA"));
  EXPECT_EQ(mouse->leftPressed, 0);
  EXPECT_EQ(mouse->leftHolded, 0);
  EXPECT_EQ(mouse->rightPressed, 0);
  EXPECT_EQ(mouse->rightHolded, 0);
  EXPECT_EQ(mouse->x, 0);
  EXPECT_EQ(mouse->y, 0);
  // The right button was still down: the platform forgot it too.
  EXPECT_FALSE(plat::mouseDown(2));
  EXPECT_EQ(plat::mouseHit(1), 0);
}

TEST_F(InfoTest, YesOrNoAnswers) {
  struct Case {
    const char* name;
    int showOk, showCancel;
    std::vector<std::pair<int, int>> clicks;  // points clicked, 3 frames apart
    int result, frames;
  } cases[] = {
      {"ok", 1, 1, {{575, 365}}, 1, 2},
      {"cancel", 1, 1, {{515, 365}}, 0, 2},
      {"hidden cancel never answers", 1, 0, {{515, 365}, {575, 365}}, 1, 5},
      {"hidden ok never answers", 0, 1, {{575, 365}, {515, 365}}, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frames = 0;
    clicks = 0;
    script.clear();
    // A fresh pointer: the game's mouse ignores a press in the frame after a click.
    mouse = std::make_shared<TKucykiMouse>();
    for (std::size_t i = 0; i < c.clicks.size(); ++i)
      clickAt(1 + 3 * static_cast<int>(i), c.clicks[i].first, c.clicks[i].second);
    TInfoYesOrNo q;
    int result = -1;
    ASSERT_NO_THROW(result = q.start("Repair it for 50 $?", "FARMA", c.showOk, c.showCancel));
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(mouse->leftPressed, 0);
  }
}

TEST_F(InfoTest, RaceStaysHaltedBehindTheQuestion) {
  auto race = std::make_shared<CountingRace>();
  wyscigi = race;
  pony("WYSCIG", 1, 1);
  clickAt(2, 575, 365);
  TInfoYesOrNo q;
  ASSERT_NO_THROW(q.start("Leave the race?", "WYSCIG", 1, 1));
  wyscigi.reset();
  EXPECT_EQ(race->updates, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(race->draws, 3);
  // Only the runners the race queued, not the ponies of the place.
  EXPECT_EQ(race->queuedAtDraw, 1);
  EXPECT_EQ(farm->draws, 0);
}

TEST_F(InfoTest, WindowDrawsItsButtonsOverTheScene) {
  TInfoYesOrNo q;
  q.setup();
  q.miejsce = "PROFILE";
  q.tresc = "Delete this profile?";
  q.but->State();  // a button draws nothing before its first poll
  plat::setColor(255, 0, 0);
  q.draw();
  EXPECT_TRUE(near(pixel(560, 360), 0x00FF00));  // OK, first frame
  EXPECT_TRUE(near(pixel(500, 360), 0xFF0000));  // cancel
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1);

  plat::cls();
  TInfo info;
  info.setup();
  info.miejsce = "NOWHERE";
  info.tresc = "MMMM";
  info.but->State();
  info.draw();
  EXPECT_TRUE(near(pixel(195, 360), 0x00FF00));
  bool lit = false;
  auto shot = plat::grabPixmap(205, 240, 100, 30);
  for (int y = 0; y < 30 && !lit; ++y)
    for (int x = 0; x < 100 && !lit; ++x) lit = (shot->readPixel(x, y) & 0xFFFFFF) != 0;
  EXPECT_TRUE(lit);
}

TEST_F(InfoTest, BoundStopsAWindowNobodyCloses) {
  bound = 5;
  TInfoYesOrNo q;
  EXPECT_THROW(q.start("?", "FARMA", 0, 0), LoopBound);
}

}  // namespace

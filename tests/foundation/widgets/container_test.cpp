/*
 * Checks how a container files objects of different kinds under ids and passes draws, polls and
 * sound commands on to them. Add stores an object with an id and an optional rectangle; ids may
 * repeat, and the order of adding is kept. Typed getters stop at the first item with the id, while
 * Draw and Remove reach every item that shares it. Buttons that log their calls make the order
 * visible, and the sound test follows the channels that Play opens.
 */
#include "foundation/widgets/container.h"

#include <gtest/gtest.h>

#include "foundation/widgets/bitmap_font.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/dialog.h"
#include "foundation/widgets/frames.h"
#include "foundation/widgets/menu.h"
#include "foundation/widgets/text_edit.h"
#include "foundation/widgets/text_label.h"
#include "platform/audio.h"
#include "support/temp_dir.h"
#include "widget_fixture.h"

namespace {

// Buttons that write their name into a shared log when drawn or polled.
class LoggingButton : public TButton {
 public:
  // Keeps a reference to the caller's log, which must therefore outlive the button; here it is a
  // member of the fixture.
  LoggingButton(std::vector<std::string>& log, std::string name) : log_(log), name_(name) {}
  int Draw() override {
    log_.push_back("draw " + name_);
    return TButton::Draw();
  }
  int State() override {
    log_.push_back("poll " + name_);
    return TButton::State();
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class ContainerTest : public widgettest::WidgetTest {
 protected:
  std::shared_ptr<LoggingButton> logged(const std::string& name) {
    auto b = std::make_shared<LoggingButton>(log, name);
    b->dim = CreateDim(0, 0, 50, 50, 0, 1, 1, 0);
    // All logged buttons have the same id of their own, so the selection in these tests rests on
    // the id given to Add.
    b->id = 1;
    return b;
  }
  std::vector<std::string> log;
};

TEST_F(ContainerTest, TypedGettersLookAtTheFirstItemWithTheId) {
  TContainer c;
  auto memo = CreateMemo(nullptr, "m", nullptr, 0, 1);
  auto button = CreateSimpleButton(1, nullptr, CreateDim(0, 0, 1, 1, 0, 1, 1, 0));
  auto rect = CreateDim(1, 2, 3, 4, 0, 1, 1, 0);
  auto frame = CreateColorFrame(nullptr, nullptr, 0, nullptr, 1, 0);
  auto menu = CreateAdvancedMenu(widgettest::solidImage(2, 2, 0xFFFFFFFF), nullptr);
  auto editWindow = TEditWindow::Create(1, 2);
  c.Add(memo, 3, nullptr);
  c.Add(button, 3, nullptr);  // hidden behind the memo
  c.Add(button, 4, rect);
  c.Add(rect, 5, nullptr);
  c.Add(frame, 6, nullptr);
  c.Add(menu, 8, nullptr);
  c.Add(editWindow, 9, nullptr);
  // An empty object is stored and counted like the others, which makes eight items, and drawing or
  // polling it does nothing.
  c.Add(nullptr, 7, nullptr);

  // The first item with id 3 is the memo, so the lookup ends in null and does not go on to the
  // button behind it.
  EXPECT_EQ(c.GetButton(3), nullptr);
  EXPECT_EQ(c.GetMemo(3), memo);
  EXPECT_EQ(c.GetButton(4), button);
  EXPECT_EQ(c.GetDim(4), nullptr);  // the item's own rectangle is not the object
  EXPECT_EQ(c.Get(4)->dim, rect);
  EXPECT_EQ(c.GetDim(5), rect);
  EXPECT_EQ(c.GetFrame(6), frame);  // a subclass counts as its base
  EXPECT_EQ(c.GetMenu(8), menu);
  EXPECT_EQ(c.GetEditWindow(9), editWindow);
  EXPECT_EQ(c.GetQuestionWindow(9), nullptr);  // neither window is a kind of the other
  EXPECT_EQ(c.GetButton(80), nullptr);
  EXPECT_EQ(c.Get(80), nullptr);
  EXPECT_TRUE(c.GetObject(7).isNull());
  EXPECT_EQ(c.count(), 8);
  EXPECT_NO_FATAL_FAILURE(c.Draw(7));
  EXPECT_NO_FATAL_FAILURE(c.State(7));
}

TEST_F(ContainerTest, SharedIdsDrawInOrderAndRemoveTogether) {
  TContainer c;
  c.Add(logged("a"), 2, nullptr);
  c.Add(logged("b"), 3, nullptr);
  c.Add(logged("c"), 2, nullptr);
  c.Draw(2);
  EXPECT_EQ(log, (std::vector<std::string>{"draw a", "draw c"}));
  c.Remove(2);
  EXPECT_EQ(c.count(), 1);
  // Removing an id that is not there leaves the items alone.
  c.Remove(99);
  EXPECT_EQ(c.count(), 1);
  c.Clear();
  EXPECT_EQ(c.count(), 0);
}

TEST_F(ContainerTest, RangesGoByAscendingId) {
  TContainer c;
  c.Add(logged("4"), 4, nullptr);
  c.Add(logged("2"), 2, nullptr);
  c.Add(logged("3"), 3, nullptr);
  c.Add(logged("9"), 9, nullptr);
  // Both ends belong to the range, and a range whose first id is above its last is empty.
  struct Case {
    int first, last;
    std::vector<std::string> want;
  } cases[] = {
      {2, 4, {"draw 2", "draw 3", "draw 4"}},
      {3, 3, {"draw 3"}},
      {5, 3, {}},
  };
  for (const Case& r : cases) {
    log.clear();
    c.DrawRange(r.first, r.last);
    EXPECT_EQ(log, r.want) << r.first << ".." << r.last;
  }
  log.clear();
  c.StateRange(3, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"poll 3", "poll 4"}));
  log.clear();
  c.DrawAll();
  // DrawAll goes by order of adding, not by id, so 4 comes before 2.
  EXPECT_EQ(log, (std::vector<std::string>{"draw 4", "draw 2", "draw 3", "draw 9"}));
}

TEST_F(ContainerTest, ByKind) {
  TContainer c;
  c.Add(logged("button"), 1, nullptr);
  c.Add(CreateMemo(nullptr, "", nullptr, 0, 1), 2, nullptr);
  c.Add(logged("other"), 3, nullptr);
  c.DrawType(kKindButton);
  EXPECT_EQ(log, (std::vector<std::string>{"draw button", "draw other"}));
  log.clear();
  // Only buttons write to the log, so an empty log shows that neither another kind nor the unknown
  // numbers 10 and -1 reached one.
  for (int kind : {int(kKindMemo), int(kKindImage), 10, -1}) c.StateType(kind);
  c.DrawType(10);
  c.DrawType(-1);
  EXPECT_TRUE(log.empty());
  c.StateType(kKindButton);
  EXPECT_EQ(log, (std::vector<std::string>{"poll button", "poll other"}));
}

TEST_F(ContainerTest, PollingRunsTheButtonButAnswersZero) {
  TContainer c;
  auto b = CreateSimpleButton(80, nullptr, CreateDim(0, 0, 50, 50, 0, 1, 1, 0));
  c.Add(b, 80, nullptr);
  frame(10, 10, true);
  // The button's own id of 80 is not passed on as the answer; a caller finds the click in the
  // button's clicked flag.
  EXPECT_EQ(c.State(80), 0);
  EXPECT_EQ(b->clicked, 1);
  EXPECT_EQ(b->____state, 13);
}

TEST_F(ContainerTest, SoundEffectsPlayAndStop) {
  // This setting is global, so the last line of the test switches it off again.
  plat::test::forceSilentAudio(true);
  testutil::TempDir dir;
  const std::string path = dir.file("fx.ogg");
  ASSERT_TRUE(plat::saveOggVorbis(path, std::vector<short>(22050, 1000), 22050, 1));
  TContainer c;
  auto fx = CreateSFX(path, 1);
  ASSERT_NE(fx->sound, nullptr);
  EXPECT_EQ(fx->Loop, 1);
  EXPECT_EQ(fx->channel, nullptr);
  c.Add(fx, 1, nullptr);
  c.Add(CreateSimpleButton(1, nullptr, nullptr), 1, nullptr);  // not a sound: ignored
  c.Stop(1);                                                   // before any Play: nothing to stop
  c.Play(1);
  auto first = fx->channel;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->playing());
  // A second Play opens a new channel and the effect then refers only to that one. Stop reaches
  // just the newest, so the first plays on until it is stopped through the pointer kept here.
  c.Play(1);
  EXPECT_NE(fx->channel, first);
  c.Stop(1);
  EXPECT_FALSE(fx->channel->playing());
  EXPECT_TRUE(first->playing());
  first->stop();
  EXPECT_EQ(c.GetSFX(1), fx);

  auto missing = CreateSFX(dir.file("none.ogg"), 0);
  EXPECT_EQ(missing->sound, nullptr);
  // Without a loaded sound Play opens no channel, and Stop copes with having none.
  missing->Play();
  missing->Stop();
  EXPECT_EQ(missing->channel, nullptr);
  plat::test::forceSilentAudio(false);
}

}  // namespace

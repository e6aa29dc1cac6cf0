/*
 * Checks how a menu polls its buttons, picks the winner and draws them. State goes through the
 * buttons in the order they were added and stops at the first non-zero id, which it returns and
 * keeps in SelectedItem. The test button counts its polls, which shows how far State got. The
 * fixture's frame() has to run before State, and it makes a new press just when the mouse button
 * was up before.
 */
#include "foundation/widgets/menu.h"

#include <gtest/gtest.h>

#include "foundation/widgets/button.h"
#include "widget_fixture.h"

namespace {

// Counts its polls.
class CountingButton : public TButton {
 public:
  int State() override {
    ++polls;
    return TButton::State();
  }
  int polls = 0;
};

std::shared_ptr<CountingButton> button(int id, float x, float y, float w, float h) {
  auto b = std::make_shared<CountingButton>();
  b->id = id;
  b->dim = CreateDim(x, y, w, h, 0, 1, 1, 0);
  return b;
}

class MenuTest : public widgettest::WidgetTest {};

TEST_F(MenuTest, FirstAddedWinsWhenButtonsOverlap) {
  TMenu m;
  auto a = button(1, 0, 0, 100, 100);
  auto b = button(2, 50, 50, 100, 100);
  auto c = button(3, 300, 300, 10, 10);
  m.AddItem(a);
  m.AddItem(b);
  m.AddItem(c);
  // The point (75, 75) lies both in a, which spans 0 to 100, and in b, which spans 50 to 150.
  frame(75, 75, true);
  EXPECT_EQ(m.State(), 1);
  EXPECT_EQ(m.SelectedItem, 1);
  // The buttons after the winner are not polled in that frame.
  EXPECT_EQ(b->polls, 0);
  EXPECT_EQ(c->polls, 0);
  EXPECT_EQ(b->clicked, 0);

  // Without a click everyone is polled; the last answer stays selected.
  frame(75, 75, false);
  EXPECT_EQ(m.State(), 0);
  EXPECT_EQ(b->polls, 1);
  EXPECT_EQ(c->polls, 1);
  EXPECT_EQ(m.SelectedItem, 1);
}

// Zero also means "no click", so a clicked button with id 0 does not end the loop, and the next
// button under the pointer can still answer.
TEST_F(MenuTest, ClickedIdZeroLetsPollingGoOn) {
  TMenu m;
  auto zero = button(0, 0, 0, 100, 100);
  auto five = button(5, 0, 0, 100, 100);
  m.AddItem(zero);
  m.AddItem(five);
  frame(10, 10, true);
  EXPECT_EQ(m.State(), 5);
  EXPECT_EQ(zero->clicked, 1);
  EXPECT_EQ(m.SelectedItem, 5);

  TMenu only;
  only.AddItem(button(0, 0, 0, 100, 100));
  // The mouse button is still held from the press above; letting it go first makes the next frame
  // a new press.
  frame(10, 10, false);
  frame(10, 10, true);
  EXPECT_EQ(only.State(), 0);
  EXPECT_EQ(only.SelectedItem, 0);
}

TEST_F(MenuTest, SwitchedOffMenuPollsNothing) {
  struct Case {
    int enable, visible;
  } cases[] = {{0, 1}, {1, 0}, {0, 0}};
  for (const Case& c : cases) {
    TMenu m;
    auto b = button(4, 0, 0, 100, 100);
    m.AddItem(b);
    // Press once while the menu is on, so that the button is in its pressed state, 13, before the
    // menu is switched off.
    frame(10, 10, false);
    frame(10, 10, true);
    m.State();
    ASSERT_EQ(b->____state, 13);
    m.setstate(c.enable, c.visible);
    // Released elsewhere and pressed again on the button: a menu that still polled would return 4
    // and count a second poll.
    frame(500, 500, false);
    frame(10, 10, true);
    EXPECT_EQ(m.State(), 0);
    // The held button keeps its pressed look.
    EXPECT_EQ(b->____state, 13);
    EXPECT_EQ(b->polls, 1);
  }
}

TEST_F(MenuTest, DrawLeavesAlphaAtOneUnlessHidden) {
  TMenu m;
  auto b = button(1, 0, 0, 10, 10);
  b->alpha = 0.2f;
  m.AddItem(b);
  plat::setAlpha(0.4f);
  m.Draw(0.7f);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1.0f);

  m.visible = 0;
  plat::setAlpha(0.4f);
  m.Draw(0.7f);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 0.4f);
}

TEST_F(MenuTest, GetItemFindsTheFirstWithTheId) {
  TMenu m;
  auto a = button(2, 0, 0, 1, 1);
  auto b = button(2, 0, 0, 1, 1);
  m.AddItem(a);
  m.AddItem(b);
  EXPECT_EQ(m.GetItem(2), a);
  EXPECT_EQ(m.GetItem(3), nullptr);
}

TEST_F(MenuTest, AdvancedMenuKeepsItsRectangleAndLoadsItsImage) {
  // The size is 0 on purpose, to show that the 30 x 40 image does not fill it in.
  auto dim = CreateDim(10, 20, 0, 0, 0, 1, 1, 0);
  auto m = CreateAdvancedMenu(widgettest::solidImage(30, 40, 0xFFFFFFFF), dim);
  EXPECT_EQ(m->dim, dim);
  ASSERT_NE(m->image, nullptr);
  EXPECT_EQ(dim->width, 0);  // not sized from the image
  auto missing = CreateAdvancedMenu(std::string("no/such/file.png"), dim);
  EXPECT_EQ(missing->image, nullptr);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "Image does not exists: no/such/file.png");
}

}  // namespace

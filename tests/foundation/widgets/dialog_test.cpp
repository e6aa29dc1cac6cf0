/*
 * Checks where question and edit windows put their lines, field and buttons, and what State
 * answers. A window gets its centre first, then text, buttons and an optional frame or field, and
 * is laid out by Build or by the next Draw. The expected numbers come from fixed sizes: fonts
 * whose "W" is 50 wide and buttons of given width and height. The click test moves the shared
 * mouse with the fixture's frame() before it calls State.
 */
#include "foundation/widgets/dialog.h"

#include <gtest/gtest.h>

#include "foundation/widgets/bitmap_font.h"
#include "foundation/widgets/button.h"
#include "foundation/widgets/frames.h"
#include "foundation/widgets/menu.h"
#include "foundation/widgets/text_edit.h"
#include "foundation/widgets/text_label.h"
#include "widget_fixture.h"

namespace {

// A bitmap font of band height `size` whose letter "W" is 50 pixels wide.
std::shared_ptr<TFont> wideFont(int size) {
  auto pm = plat::createPixmap(60, size);
  for (int x = 0; x < 50; ++x) pm->writePixel(x, 0, 0xFFFFFFFF);
  return CreateFont(pm, "W", float(size));
}

// There is no image to take a size from, so the rectangle gives it; x and y stay 0 until the
// window places the button.
std::shared_ptr<TButton> sized(int id, float w, float h) {
  return CreateSimpleButton(id, nullptr, CreateDim(0, 0, w, h, 0, 1, 1, 0));
}

class DialogTest : public widgettest::WidgetTest {};

// The height is 5 + 20 + 30 + 40 + 5 = 100: margin, line, gap above the buttons, tallest button,
// margin. Centred on 300, this puts the top at 250. The button row is 100 + 20 + 80 = 200 wide, as
// wide as the line, and the margins make it 210.
TEST_F(DialogTest, QuestionWindowLayout) {
  auto w = TQuestionWindow::Create(400, 300);
  w->AddText("WWWW", wideFont(20));  // 200 x 20
  auto b1 = sized(1, 100, 40), b2 = sized(2, 80, 30);
  w->AddButton(b1);
  w->AddButton(b2);
  // The local name hides the fixture's frame() in this test.
  auto frame = CreateColorFrame(nullptr, TColor::Create(-1), 0, nullptr, 1, 0);
  w->AddFrame(frame);
  w->Draw();
  EXPECT_EQ(w->done, 1);
  const auto& line = w->text.front();
  EXPECT_FLOAT_EQ(line->dim->x, 300);
  EXPECT_FLOAT_EQ(line->dim->y, 255);
  EXPECT_FLOAT_EQ(b1->dim->x, 300);
  EXPECT_FLOAT_EQ(b1->dim->y, 305);
  EXPECT_FLOAT_EQ(b2->dim->x, 420);
  EXPECT_FLOAT_EQ(b2->dim->y, 305);
  ASSERT_NE(w->dim, nullptr);
  EXPECT_FLOAT_EQ(w->dim->x, 295);
  EXPECT_FLOAT_EQ(w->dim->y, 250);
  EXPECT_FLOAT_EQ(w->dim->width, 210);
  EXPECT_FLOAT_EQ(w->dim->height, 100);
  EXPECT_EQ(frame->dim, w->dim);  // the frame follows the window
}

// The field adds a separator of 5 and its own 16 to the question layout: 5 + 20 + 5 + 16 + 30 + 40
// + 5 = 121, so the top is 300 - 60.5 = 239.5.
TEST_F(DialogTest, EditWindowLayout) {
  auto w = TEditWindow::Create(400, 300);
  w->AddText("WWWW", wideFont(20));
  auto b1 = sized(1, 100, 40), b2 = sized(2, 80, 30);
  w->AddButton(b1);
  w->AddButton(b2);
  w->CreateEdit("name", wideFont(16));
  EXPECT_EQ(w->edit->focus, 1);
  EXPECT_EQ(w->edit->text, "name");
  w->Draw();
  EXPECT_FLOAT_EQ(w->text.front()->dim->y, 244.5f);
  EXPECT_FLOAT_EQ(w->edit->dim->x, 300);
  EXPECT_FLOAT_EQ(w->edit->dim->y, 269.5f);
  EXPECT_FLOAT_EQ(w->edit->dim->width, 200);
  EXPECT_FLOAT_EQ(w->edit->dim->height, 16);
  EXPECT_FLOAT_EQ(b1->dim->y, 315.5f);
  EXPECT_FLOAT_EQ(b2->dim->x, 420);
  EXPECT_FLOAT_EQ(w->dim->y, 239.5f);
  EXPECT_FLOAT_EQ(w->dim->height, 121);
}

TEST_F(DialogTest, WindowWithoutLinesAndWithAWideButtonRow) {
  auto w = TQuestionWindow::Create(400, 300);
  auto b = sized(1, 60, 30);
  w->AddButton(b);
  w->Build();
  EXPECT_FLOAT_EQ(w->dim->height, 30 + 35);  // Ht is minus one separator
  EXPECT_FLOAT_EQ(w->dim->width, 70);
  EXPECT_FLOAT_EQ(b->dim->x, 400 - 30);  // centred
  EXPECT_FLOAT_EQ(b->dim->y, w->dim->y + w->dim->height - 5 - 30);

  // Lines narrower than the buttons are centred on the widest line, from the left margin.
  auto v = TQuestionWindow::Create(400, 300);
  // The lines are 100 and 50 wide, so the second is shifted by (100 - 50) / 2 = 25. The window
  // takes its width from the button row, 150 + 20 + 150 = 320.
  v->AddText("WW", wideFont(10));
  v->AddText("W", wideFont(10));
  v->AddButton(sized(1, 150, 20));
  v->AddButton(sized(2, 150, 20));
  v->Build();
  const float L = v->dim->x;
  EXPECT_FLOAT_EQ(v->dim->width, 10 + 320);
  EXPECT_FLOAT_EQ(v->text.front()->dim->x, L + 5);
  EXPECT_FLOAT_EQ(v->text.back()->dim->x, L + 5 + 25);
  EXPECT_FLOAT_EQ(v->text.back()->dim->y, v->text.front()->dim->y + 15);

  // An edit window without lines puts its field at the top margin.
  auto e = TEditWindow::Create(400, 300);
  e->AddButton(sized(1, 60, 30));
  e->CreateEdit("", wideFont(16));
  e->Build();
  EXPECT_FLOAT_EQ(e->edit->dim->y, e->dim->y + 5);
  EXPECT_FLOAT_EQ(e->dim->height, 5 + 16 + 30 + 30 + 5);
}

// The new line adds 12 plus a separator of 5. The centre stays, so the 17 is split: the top goes
// up by 8.5 and the button down by 8.5.
TEST_F(DialogTest, AddingALineRelaysTheWindowOutOnTheNextDraw) {
  auto w = TQuestionWindow::Create(400, 300);
  w->AddText("W", wideFont(20));
  auto b = sized(1, 60, 30);
  w->AddButton(b);
  w->Draw();
  const float top = w->dim->y, height = w->dim->height, buttonY = b->dim->y;
  w->AddText("W", wideFont(12));
  EXPECT_EQ(w->done, 0);
  w->Draw();
  EXPECT_FLOAT_EQ(w->dim->height, height + 17);
  EXPECT_FLOAT_EQ(w->dim->y, top - 8.5f);
  EXPECT_FLOAT_EQ(b->dim->y, buttonY + 8.5f);

  // Moving the centre alone does not relay it out.
  w->x = 100;
  // done is still 1 here, so Draw keeps the old rectangles around 400.
  w->Draw();
  EXPECT_FLOAT_EQ(w->dim->x + w->dim->width / 2, 400);
}

TEST_F(DialogTest, StateAnswersTheClickedButtonAndFeedsTheEditEveryFrame) {
  auto w = TEditWindow::Create(400, 300);
  w->AddButton(sized(4, 60, 30));
  w->CreateEdit("", wideFont(16));
  w->Draw();
  plat::test::charEvent('k');
  // No button is clicked, yet State still passes the typed character to the field, which has had
  // the focus since CreateEdit.
  frame(0, 0, false);
  EXPECT_EQ(w->State(), 0);
  EXPECT_EQ(w->edit->text, "k");
  auto b = w->menu->GetItem(4);
  plat::test::charEvent('o');
  // Ten pixels in from the corner lies inside the 60 x 30 button.
  frame(int(b->dim->x) + 10, int(b->dim->y) + 10, true);
  EXPECT_EQ(w->State(), 4);
  EXPECT_EQ(w->edit->text, "ko");

  // Without buttons or a field nothing fails.
  TQuestionWindow empty;
  EXPECT_EQ(empty.State(), 0);
  EXPECT_NO_FATAL_FAILURE(empty.Draw());
  EXPECT_NO_FATAL_FAILURE(TEditWindow().Draw());
}

}  // namespace

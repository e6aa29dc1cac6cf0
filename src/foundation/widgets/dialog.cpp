/*
 * Lays out and runs a window with text lines above a row of buttons and, in an edit window, an
 * edit line between them. Adding content only stores it and clears done; the next Draw then runs
 * Build, which measures everything and writes positions into the rectangles of the labels, the
 * edit field and the buttons. The edit hooks do nothing in the base class, so one Build, Draw and
 * State serve both kinds of window. After changing a margin, a separator or the centre directly,
 * call Build or clear done, since Draw does not notice.
 */
#include "foundation/widgets/dialog.h"

#include <algorithm>

#include "foundation/widgets/button.h"
#include "foundation/widgets/frames.h"
#include "foundation/widgets/menu.h"
#include "foundation/widgets/text_edit.h"
#include "foundation/widgets/text_label.h"
#include "platform/draw2d.h"

int TDialogWindow::AddButton(std::shared_ptr<TButton> button) {
  done = 0;
  if (!menu) menu = std::make_shared<TMenu>();
  menu->AddItem(std::move(button));
  return 0;
}

int TDialogWindow::AddText(const std::string& line, const GuiObject& font) {
  done = 0;
  // The empty rectangle is a placeholder whose position Build fills in.
  text.push_back(CreateText(line, CreateDim(0, 0, 0, 0, 0, 1, 1, 0), font, 1.0f, 0, 0, 0));
  return 0;
}

int TDialogWindow::AddFrame(const GuiObject& frame) {
  done = 0;
  Frame = frame;
  return 0;
}

int TDialogWindow::Build() {
  // A window without buttons lays out an empty row.
  std::list<std::shared_ptr<TButton>> none;
  const auto& buttons = menu ? menu->items : none;
  const float B = float(buttons.size()), T = float(text.size());

  float Wb = 0, Hb = 0;
  for (const auto& b : buttons) {
    if (!b || !b->dim) continue;
    Wb += b->dim->width;
    Hb = std::max(Hb, b->dim->height);
  }
  // Gaps lie only between buttons: widths 80 and 100 with a separator of 20 make 200. An empty row
  // comes out negative, and the text width then wins below.
  Wb += (B - 1) * float(buttonSeparator);

  float Wt = 0, Ht = 0;
  for (const auto& t : text) {
    Wt = std::max(Wt, t->width());
    Ht += t->height();
  }
  const bool withEdit = hasEditLine();
  const float textH = withEdit ? editLineHeight() : 0.0f;
  // The edit field counts as one more line, so every text line has a gap after it. Two lines of
  // 16, an edit line of 18 and a separator of 5 make 32 + 10 + 18 = 60.
  if (withEdit)
    Ht += T * float(lineSeparator) + textH;
  else
    Ht += (T - 1) * float(lineSeparator);

  float H = float(topMargin) + Ht;
  H += float(buttonTextSeparator);
  H += Hb;
  H += float(bottomMargin);
  const float W = float(leftMargin + rightMargin) + (Wb <= Wt ? Wt : Wb);
  // x and y are the centre: a width of 210 at x 400 puts the left edge at 295.
  const float L = x - W / 2, Tt = y - H / 2;

  float lineY = Tt + float(topMargin);
  for (const auto& t : text) {
    const float h = t->height(), w = t->width();
    if (t->dim) {
      t->dim->y = lineY;
      t->dim->x = L + float(leftMargin) + (Wt - w) / 2;
    }
    lineY += h + float(lineSeparator);
  }
  // Ht already includes the edit line, so taking its height off the end of the text block gives
  // its top.
  if (withEdit)
    placeEditLine(L + float(leftMargin), Tt + float(topMargin) + Ht - textH,
                  W - float(leftMargin) - float(rightMargin), textH);

  const float X0 = L + (W - Wb) / 2, Y0 = Tt + H - float(bottomMargin) - Hb;
  std::shared_ptr<TDim> prev;
  for (const auto& b : buttons) {
    if (!b || !b->dim) continue;
    b->dim->x = prev ? prev->Right() + float(buttonSeparator) : X0;
    b->dim->y = Y0;
    prev = b->dim;
  }

  dim = CreateDim(L, Tt, W, H, 0, 1, 1, 0);
  // The frame shares the window's rectangle. Each Build makes a new one, so a pointer kept from an
  // earlier layout no longer follows the window.
  if (auto f = Frame.as<TFrame>()) f->dim = dim;
  done = 1;
  return 0;
}

int TDialogWindow::TestFrame() {
  if (!dim) return 0;
  plat::setColor(255, 0, 0);
  plat::setAlpha(0.4f);
  const float l = dim->Left(), t = dim->Top(), r = dim->Right(), b = dim->Bottom();
  plat::drawLine(l, t, r, t);
  plat::drawLine(l, b, r, b);
  plat::drawLine(l, t, l, b);
  plat::drawLine(r, t, r, b);
  plat::setAlpha(1.0f);
  plat::setColor(255, 255, 255);
  return 0;
}

int TDialogWindow::Draw() {
  // Must come first, because the image branch reads dim, which Build makes.
  if (!done) Build();
  if (auto f = Frame.as<TFrame>())
    f->Draw();
  else if (auto img = Frame.image())
    plat::drawImage(img, dim->x, dim->y, 0);
  for (const auto& t : text) t->Draw();
  drawEditLine();
  if (menu) menu->Draw(1.0f);
  return 0;
}

int TDialogWindow::State() {
  // The edit field is polled even without a menu, but only the menu's answer is returned. Polling
  // does not lay out, so new buttons reach their places only with the next Draw or Build.
  pollEditLine();
  return menu ? menu->State() : 0;
}

std::shared_ptr<TQuestionWindow> TQuestionWindow::Create(float x, float y) {
  auto w = std::make_shared<TQuestionWindow>();
  w->x = x;
  w->y = y;
  return w;
}

std::shared_ptr<TEditWindow> TEditWindow::Create(float x, float y) {
  auto w = std::make_shared<TEditWindow>();
  w->x = x;
  w->y = y;
  return w;
}

int TEditWindow::CreateEdit(const std::string& startText, const GuiObject& font) {
  done = 0;
  edit = TEdit::Create(CreateDim(0, 0, 0, 0, 0, 1, 1, 0), font, startText);
  edit->focus = 1;
  return 0;
}

// Uses edit unchecked; Build calls this and placeEditLine only after hasEditLine has answered
// true. The draw and poll hooks are called regardless and test for themselves.
float TEditWindow::editLineHeight() { return edit->TextH(); }

void TEditWindow::placeEditLine(float left, float top, float width, float textH) {
  edit->dim->x = left;
  edit->dim->y = top;
  edit->dim->width = width;
  edit->dim->height = textH;
}

void TEditWindow::drawEditLine() {
  if (edit) edit->Draw();
}

void TEditWindow::pollEditLine() {
  if (edit) edit->State();
}

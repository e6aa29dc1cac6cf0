/*
 * Runs a one-line text field: each poll takes in outside changes to the text and then, when the
 * field has the focus, moves the cursor and applies what was typed. pollText drives this for both
 * fields, passing keys through UpdateText to InsertChar or EraseChar, which keep `text` and
 * `position` in step. Text is stored as UTF-8 and edited as decoded code points, so one index is
 * one character. Drawing places the cursor line after the widths of the characters up to
 * `position`.
 */
#include "foundation/widgets/text_edit.h"

#include "foundation/widgets/bitmap_font.h"
#include "foundation/widgets/frames.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/text.h"

namespace {

using plat::keys::kBackspace;
using plat::keys::kDelete;
using plat::keys::kLeft;
using plat::keys::kRight;

bool allowedChar(int ch, bool textEmpty) {
  if (ch >= 'A' && ch <= 'Z') return true;
  if (ch >= 'a' && ch <= 'z') return true;
  if (ch >= '0' && ch <= '9') return true;
  if (ch == '.' || ch == '/' || ch == '-' || ch == '_') return true;
  return ch == ' ' && !textEmpty;
}

void setColor(const std::shared_ptr<TColor>& c) {
  if (c)
    plat::setColor(c->r, c->g, c->b);
  else
    plat::setColor(255, 255, 255);
}

}  // namespace

int TEditBase::Chars() { return plat::charCount(text); }

int TEditBase::TextTrim() {
  if (Chars() > maxChars) text = plat::left(text, maxChars < 0 ? 0 : maxChars);
  return 0;
}

int TEditBase::InsertChar(int ch) {
  const int n = Chars();
  if (n >= maxChars) return 0;
  if (ch == '\\') ch = '/';
  if (ch < 32 || ch == 127) return 0;
  if (!allowedChar(ch, text.empty())) return 0;
  // An owner may have left the cursor outside the text; keep the insert inside it.
  if (position < -1) position = -1;
  if (position > n - 1) position = n - 1;
  std::u32string u = plat::utf8Decode(text);
  // The insert index runs from 0 to n: in "ab" with position 0, an x goes in at index 1, giving
  // "axb" and position 1.
  u.insert(u.begin() + (position + 1), char32_t(ch));
  text = plat::utf8Encode(u);
  ++position;
  return 0;
}

// The step back happens even when `pos` is out of range; the Delete key in UpdateText counts on
// that.
int TEditBase::EraseChar(int pos) {
  if (text.empty() || position < 0) return 0;
  std::u32string u = plat::utf8Decode(text);
  if (pos >= 0 && pos < int(u.size())) {
    u.erase(u.begin() + pos);
    text = plat::utf8Encode(u);
  }
  --position;
  return 0;
}

int TEditBase::UpdateText() {
  const int code = plat::getChar();
  if (plat::keyHit(kDelete) && !text.empty()) {
    // Delete steps forward and lets EraseChar step back: in "abc" with position 0 it erases index
    // 1 and ends at 0 again. At the end, position 2 becomes 3, nothing is erased and it returns to
    // 2. On an empty text EraseChar would return before stepping back, hence the test above.
    ++position;
    EraseChar(position);
  }
  if (code == kBackspace)
    EraseChar(position);
  else
    InsertChar(code);
  return 0;
}

bool TEditBase::pollText(bool focused) {
  const bool changed = text != text2;
  if (changed) {
    TextTrim();
    // A focused field keeps its cursor, so the player's own typing does not throw it to the end.
    if (focus == 0) position = Chars() - 1;
    // Taken before the typing below, so a typed character counts as a change in the next poll.
    text2 = text;
  }
  if (focused) {
    if (plat::keyHit(kLeft) && position > 0) --position;
    if (plat::keyHit(kRight) && position < Chars() - 1) ++position;
    UpdateText();
  }
  return changed;
}

// ---- TEdit ----

TEdit::TEdit() {
  dim = TDim::Create(0, 0, 0, 0, 0, 1, 1, 0);
  textColorFocus = TColor::Create(int(0xFFFFC8C8u));
  Frame = CreateColorFrame(dim, frameColor, 1, backgroundColor, 0.3f, 0);
}

std::shared_ptr<TEdit> TEdit::Create(std::shared_ptr<TDim> dim, GuiObject font,
                                     const std::string& text) {
  auto e = std::make_shared<TEdit>();
  e->dim = dim;
  e->text = text;
  e->text2 = text;
  e->font = std::move(font);
  // Field and frame share one rectangle, so moving it moves both.
  e->Frame->dim = std::move(dim);
  return e;
}

float TEdit::TextH() {
  if (auto f = font.as<TFont>()) return f->Size;
  return float(plat::textHeight(text));
}

float TEdit::TextW() {
  if (auto f = font.as<TFont>()) return bitmapTextWidth(*f, text);
  return float(plat::textWidth(text));
}

int TEdit::State() {
  if (!enabled) return 0;
  // Typing needs focus to be exactly 1 here, while TEditE accepts any non-zero value.
  pollText(focus == 1);
  return 0;
}

int TEdit::Draw() {
  if (!visible) return 0;
  if (Frame) {
    Frame->alpha = focus == 1 ? 0.5f : 0.3f;
    Frame->Draw();
  }
  if (!dim) return 0;
  if (font.as<TFont>())
    DrawTFont();
  else
    DrawTTFont();  // an image font, or the default one when none is set
  if (focus == 1) DrawCursor();
  return 0;
}

int TEdit::DrawTTFont() {
  setColor(focus == 1 ? textColorFocus : textColor);
  plat::setAlpha(alpha);
  plat::setImageFont(font.imageFont());
  plat::setScale(dim->scalex, dim->scaley);
  plat::drawText(text, dim->Left(), dim->Top());
  plat::setAlpha(1);
  plat::setScale(1, 1);
  setColor(textColor);
  return 0;
}

int TEdit::DrawTFont() {
  auto f = font.as<TFont>();
  if (!f) return 0;
  setColor(focus == 1 ? textColorFocus : textColor);
  // Centres the font's band in the box: height 40 and size 24 give 8.
  const int v = int((dim->height - f->Size) / 2);
  drawBitmapText(*f, text, dim->Left(), dim->Top() + float(v), alpha, dim->scalex, dim->scaley);
  setColor(textColor);
  return 0;
}

int TEdit::DrawCursor() {
  if (!dim) return 0;
  int cx = 0, cy = 0;
  const std::vector<std::string> chars = splitChars(text);
  auto f = font.as<TFont>();
  // Adds the widths of characters 0 to `position`: with widths of 10 and position 1, cx is 20. At
  // -1 the loop does not run and the line stands at the left edge. The second test covers a
  // position left past the end of the text.
  for (int i = 0; i <= position && i < int(chars.size()); ++i) {
    if (f) {
      auto l = f->GetLetter(chars[i]);
      if (l && l->dim) cx = int(float(cx) + l->dim->width);
      cy = int((dim->height - f->Size) / 2);
    } else {
      cx += plat::textWidth(chars[i]);
      cy = int((dim->height - float(plat::textHeight(chars[i]))) / 2);
    }
  }
  plat::setColor(250, 200, 200);
  plat::setAlpha(0.8f);
  const float x = dim->Left() + float(cx), y = dim->Top() + float(cy);
  plat::drawLine(x, y, x, y + TextH());
  plat::setAlpha(1);
  plat::setColor(250, 250, 250);
  return 0;
}

// ---- TEditE ----

TEditE::TEditE() { textColorFocus = TColor::Create(int(0xFFFFFFFFu)); }

std::shared_ptr<TEditE> TEditE::Create(std::shared_ptr<TDim> dim, const std::string& text) {
  auto e = std::make_shared<TEditE>();
  e->dim = std::move(dim);
  e->text = text;
  e->text2 = text;
  return e;
}

float TEditE::TextH() { return float(plat::textHeight(text)); }
float TEditE::TextW() { return float(plat::textWidth(text)); }

int TEditE::State() {
  if (!enabled) return 0;
  const bool changed = pollText(focus != 0);
  return changed || focus != 0 ? 1 : 0;
}

int TEditE::Draw() {
  if (!visible || !dim) return 0;
  DrawTTFont();
  if (focus != 0) DrawCursor();
  return 0;
}

int TEditE::DrawTTFont() {
  setColor(focus == 1 ? textColorFocus : textColor);
  plat::setAlpha(alpha);
  plat::setScale(dim->scalex, dim->scaley);
  plat::drawText(text, dim->x + 15, dim->y);
  plat::setAlpha(1);
  plat::setScale(1, 1);
  setColor(textColor);
  return 0;
}

int TEditE::DrawCursor() {
  float cx = 0;
  const std::vector<std::string> chars = splitChars(text);
  for (int i = 0; i <= position && i < int(chars.size()); ++i)
    cx += float(plat::textWidth(chars[i]));
  plat::setColor(220, 220, 220);
  plat::setAlpha(0.8f);
  // The 15 must match the inset in DrawTTFont, or the cursor drifts off the text.
  const float x = dim->x + 15 + cx;
  plat::drawLine(x, dim->y, x, dim->y + TextH());
  plat::setAlpha(1);
  plat::setColor(250, 250, 250);
  return 0;
}

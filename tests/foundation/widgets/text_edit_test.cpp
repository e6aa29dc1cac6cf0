/*
 * Drives text fields with injected keys and characters and checks their text, cursor and drawing
 * state. position is the index of the character just before the cursor, so -1 means in front of
 * the first and Chars() - 1 behind the last. Characters wait in a queue of their own, apart from
 * the cursor and Delete keys, and an enabled, focused State takes one of them per call. State also
 * compares text with text2, its remembered copy, to notice a text set from outside.
 */
#include "foundation/widgets/text_edit.h"

#include <gtest/gtest.h>

#include "foundation/widgets/frames.h"
#include "platform/keys.h"
#include "widget_fixture.h"

namespace {

using plat::keys::kDelete;
using plat::keys::kLeft;
using plat::keys::kRight;

// Press and release go together, so that the key is not left held for the next step.
void hit(int key) {
  plat::test::keyEvent(key, true);
  plat::test::keyEvent(key, false);
}

// Backspace comes this way too, as character 8, while Delete is a key and goes through hit().
void type(int ch) { plat::test::charEvent(ch); }

// Sets focus and cursor by hand, so no click or earlier State is needed. position has to lie
// between -1 and the index of the last character.
std::shared_ptr<TEdit> focused(const std::string& text, int position) {
  auto e = TEdit::Create(CreateDim(0, 0, 100, 20, 0, 1, 1, 0), nullptr, text);
  e->focus = 1;
  e->position = position;
  return e;
}

class TextEditTest : public widgettest::WidgetTest {};

// The frame holds the same rectangle and colour objects as the edit, not copies, so moving the
// edit's rectangle moves its frame.
TEST_F(TextEditTest, NewEditDefaultsAndSharedFrame) {
  auto dim = CreateDim(1, 2, 3, 4, 0, 1, 1, 0);
  auto e = TEdit::Create(dim, nullptr, "abc");
  EXPECT_EQ(e->dim, dim);
  EXPECT_EQ(e->Frame->dim, dim);
  EXPECT_EQ(e->Frame->color, e->frameColor);
  EXPECT_EQ(e->Frame->bgcolor, e->backgroundColor);
  EXPECT_EQ(e->Frame->background, 1);
  EXPECT_EQ(e->text2, "abc");
  EXPECT_EQ(e->position, -1);
  EXPECT_EQ(e->maxChars, 30);
  EXPECT_EQ(e->textColorFocus->g, 200);
  EXPECT_EQ(e->backgroundColor->argb, int(0xFF000000u));
}

TEST_F(TextEditTest, CursorKeysStopBehindTheFirstAndTheLastCharacter) {
  auto e = focused("abc", -1);
  std::vector<int> seen;
  // From -1, Right steps to 0 and the two Lefts stay there; the four Rights then give 1, 2, 2, 2,
  // as 2 is the last index of "abc".
  for (int key : {kRight, kLeft, kLeft, kRight, kRight, kRight, kRight}) {
    hit(key);
    e->State();
    seen.push_back(e->position);
  }
  // Left never goes back in front of the first character.
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 1, 2, 2, 2}));
}

TEST_F(TextEditTest, TypingFollowsTheFilter) {
  struct Case {
    const char* name;
    std::string start;
    int ch;
    std::string want;
  } cases[] = {
      {"letter", "ab", 'c', "abc"},
      {"digit", "ab", '7', "ab7"},
      {"punctuation", "ab", '_', "ab_"},
      {"backslash becomes slash", "ab", '\\', "ab/"},
      {"space after text", "ab", ' ', "ab "},
      {"space first", "", ' ', ""},
      {"accented letter", "ab", 0xE9, "ab"},
      {"enter", "ab", 13, "ab"},
      {"tab", "ab", 9, "ab"},
      {"escape", "ab", 27, "ab"},
      {"delete character", "ab", 127, "ab"},
      {"control character", "ab", 1, "ab"},
      {"other punctuation", "ab", '!', "ab"},
  };
  for (const Case& c : cases) {
    // The start texts are plain ASCII, so bytes equal characters here; the empty text gives -1.
    auto e = focused(c.start, int(c.start.size()) - 1);
    type(c.ch);
    e->State();
    EXPECT_EQ(e->text, c.want) << c.name;
    EXPECT_EQ(e->position, e->Chars() - 1) << c.name;
  }
}

// InsertChar is called without State here, so the refusal has to be its own and cannot come from a
// check made before it.
TEST_F(TextEditTest, ControlCharactersNeverEnterEvenCalledDirectly) {
  auto e = focused("ab", 1);
  for (int ch = 0; ch < 32; ++ch) e->InsertChar(ch);
  e->InsertChar(127);
  EXPECT_EQ(e->text, "ab");
  EXPECT_EQ(e->position, 1);
}

TEST_F(TextEditTest, InsertsAtTheCursorAndErasesAroundIt) {
  // Cursor 0 stands behind the "a", so the "b" lands at index 1 and the cursor moves there.
  auto e = focused("ace", 0);
  type('b');
  e->State();
  EXPECT_EQ(e->text, "abce");
  EXPECT_EQ(e->position, 1);

  type(8);  // Backspace: the character in front of the cursor
  e->State();
  EXPECT_EQ(e->text, "ace");
  EXPECT_EQ(e->position, 0);

  hit(kDelete);  // Delete: the character behind it
  e->State();
  EXPECT_EQ(e->text, "ae");
  EXPECT_EQ(e->position, 0);
}

// In "ab", -1 leaves nothing in front for Backspace and 1 leaves nothing behind for Delete. The
// cursor has to stay put as well as the text.
TEST_F(TextEditTest, RefusedErasesChangeNothing) {
  struct Case {
    const char* name;
    std::string start;
    int position;
    bool backspace;
  } cases[] = {
      {"backspace in front of the first", "ab", -1, true},
      {"delete behind the last", "ab", 1, false},
      {"delete in an empty field", "", -1, false},
      {"backspace in an empty field", "", -1, true},
  };
  for (const Case& c : cases) {
    auto e = focused(c.start, c.position);
    if (c.backspace)
      type(8);
    else
      hit(kDelete);
    e->State();
    EXPECT_EQ(e->text, c.start) << c.name;
    EXPECT_EQ(e->position, c.position) << c.name;
  }
}

// Delete takes the "a" and leaves "bc" with the cursor at -1; the "x" then goes in at index 0. In
// the other order the full field would refuse the "x" and end as "bc".
TEST_F(TextEditTest, DeleteIsHandledBeforeTheCharacterTypedInTheSameFrame) {
  // A full field: the Delete makes room for the character of the same frame.
  auto e = focused("abc", -1);
  e->maxChars = 3;
  hit(kDelete);
  type('x');
  e->State();
  EXPECT_EQ(e->text, "xbc");
  EXPECT_EQ(e->position, 0);
}

TEST_F(TextEditTest, LengthLimit) {
  auto full = focused(std::string(30, 'a'), 29);
  type('b');
  full->State();
  EXPECT_EQ(full->Chars(), 30);

  // Given to Create, a long text stays whole until it changes.
  auto e = TEdit::Create(CreateDim(0, 0, 0, 0, 0, 1, 1, 0), nullptr, std::string(40, 'c'));
  // text and text2 are equal after Create, so this State sees no change and does not trim.
  e->State();
  EXPECT_EQ(e->Chars(), 40);
  e->text = std::string(40, 'd');
  e->State();
  EXPECT_EQ(e->text, std::string(30, 'd'));
  EXPECT_EQ(e->text2, e->text);
}

// The five characters of the new text put the cursor at index 4.
TEST_F(TextEditTest, UnfocusedEditPutsItsCursorBehindAChangedText) {
  auto e = TEdit::Create(CreateDim(0, 0, 0, 0, 0, 1, 1, 0), nullptr, "ab");
  e->text = "hello";
  e->State();
  EXPECT_EQ(e->position, 4);
}

TEST_F(TextEditTest, InputWaitsUntilTheEditIsEnabledAndFocused) {
  auto e = TEdit::Create(CreateDim(0, 0, 0, 0, 0, 1, 1, 0), nullptr, "");
  // Characters stay queued while the edit is unfocused or disabled, so these two come out later,
  // in order.
  type('a');
  type('b');
  hit(kRight);
  e->State();  // no focus: nothing is asked
  e->focus = 1;
  e->enabled = 0;
  // Longer than the limit of 30, so a trim would show.
  e->text = std::string(40, 'z');
  e->State();  // disabled: not even trimmed
  EXPECT_EQ(e->Chars(), 40);
  e->text = "";
  e->enabled = 1;
  e->State();
  EXPECT_EQ(e->text, "a");
  e->State();
  EXPECT_EQ(e->text, "ab");            // one character a frame
  EXPECT_EQ(plat::keyHit(kRight), 0);  // the waiting Right was used up by the first State
}

// The three letters take two bytes each in UTF-8, so a byte count would give 6. Backspace leaves
// the cursor at 1, Left moves it to 0, and the "x" goes in between the two remaining letters.
TEST_F(TextEditTest, CountsCharactersNotBytes) {
  auto e = focused("", -1);
  e->text = "żół";
  e->focus = 0;
  e->State();
  EXPECT_EQ(e->Chars(), 3);
  EXPECT_EQ(e->position, 2);
  e->focus = 1;
  type(8);
  e->State();
  EXPECT_EQ(e->text, "żó");
  hit(kLeft);
  e->State();
  type('x');
  e->State();
  EXPECT_EQ(e->text, "żxó");
}

TEST_F(TextEditTest, DrawLeavesTheTextColourAndResetsAlphaAndScale) {
  auto e = focused("ab", 0);
  e->textColor = TColor::Create(int(0xFF102030u));
  plat::setAlpha(0.2f);
  plat::setScale(2, 2);
  e->Draw();
  EXPECT_FLOAT_EQ(e->Frame->alpha, 0.5f);
  int r, g, b;
  plat::getColor(r, g, b);
  EXPECT_EQ(r, 250);  // the cursor's closing colour
  EXPECT_EQ(g, 250);
  EXPECT_FLOAT_EQ(plat::getAlpha(), 1.0f);
  float sx, sy;
  plat::getScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1.0f);

  e->focus = 0;
  e->Draw();
  EXPECT_FLOAT_EQ(e->Frame->alpha, 0.3f);
  plat::getColor(r, g, b);
  // Without focus no cursor is drawn over the text, so the text's own colour is what remains.
  EXPECT_EQ(r, 0x10);
  EXPECT_EQ(b, 0x30);
}

TEST_F(TextEditTest, FramelessEditAnswersWhileFocusedOrChanged) {
  auto e = TEditE::Create(CreateDim(0, 0, 0, 0, 0, 1, 1, 0), "ab");
  EXPECT_EQ(e->State(), 0);
  // A changed text answers 1 once; State then remembers it, and the next call answers 0.
  e->text = "abc";
  EXPECT_EQ(e->State(), 1);
  EXPECT_EQ(e->position, 2);
  EXPECT_EQ(e->State(), 0);
  e->focus = 2;  // any non-zero value is focus here
  EXPECT_EQ(e->State(), 1);
  type('d');
  EXPECT_EQ(e->State(), 1);
  EXPECT_EQ(e->text, "abcd");
  EXPECT_EQ(e->textColorFocus->g, 255);
}

}  // namespace

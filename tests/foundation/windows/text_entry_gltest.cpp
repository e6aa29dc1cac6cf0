/*
 * Drives the name entry window through its own loop and checks the text it builds, what may
 * confirm it and how long it takes to close. Each test fills the fixture's script with characters,
 * clicks or samples keyed by frame number, then start() runs until the window closes and hands
 * back the text. Scripted steps run in the frame hook, before the window reads that frame's input,
 * so a sample shows what the previous frame left.
 */
#include "foundation/widgets/button.h"
#include "foundation/widgets/menu.h"
#include "foundation/windows/text_entry.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

class TextEntryTest : public WindowTest {
 protected:
  void SetUp() override {
    // The base must come first: it writes the button images and changes into the temporary folder,
    // where the window's constructor looks for them.
    WindowTest::SetUp();
    entry = std::make_unique<TWprowadzanieTekstu>();  // loads its button from the folder
  }
  // Runs the window; false when it did not close within the bound.
  bool run(const std::string& lok, const std::shared_ptr<TKucyk>& pony, const std::string& name) {
    try {
      result = entry->start(lok, pony, name);
      return true;
    } catch (const windowtest::LoopBound&) {
      return false;
    }
  }
  // A frame holds one script step, so this replaces whatever typeAt or clickAt put there; clickAt
  // also takes the frame after its own.
  void recordAt(int frame) {
    script[frame] = [this] { seen.push_back(entry->wpis); };
  }
  std::unique_ptr<TWprowadzanieTekstu> entry;
  std::string result;
  std::vector<std::string> seen;
};

TEST_F(TextEntryTest, TypedCharactersArriveOnePerFrameInOrder) {
  typeAt(1, U"abc");
  recordAt(2);
  recordAt(3);
  recordAt(4);
  typeAt(5, U"\r");
  ASSERT_TRUE(run("TWORZENIE", nullptr, ""));
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "abc"}));
  EXPECT_EQ(result, "abc");
}

// The long name has 13 characters, so x is refused; a backspace leaves 12, which still refuses y;
// the next leaves 11 and z fits.
TEST_F(TextEntryTest, EditingCases) {
  struct Case {
    const char* name;
    std::string start;
    std::u32string typed;
    // The expected digits sit in a literal of their own, because a hex escape directly before them
    // would swallow them.
    std::string result;
  } cases[] = {
      {"appends to the name passed in", "Bo", U"b\r", "Bob"},
      {"twelve characters at most", "", U"abcdefghijklmn\r", "abcdefghijkl"},
      {"a long name is kept but takes nothing until shortened", "ABCDEFGHIJKLM", U"x\by\bz\r",
       "ABCDEFGHIJKz"},
      {"backspace on nothing", "", U"\b\bQ\r", "Q"},
      {"control characters never enter", "", U"A\tB\x1b\x7f\x85\x01 C\r", "AB C"},
      {"quotes, backslashes and letters beyond ASCII do", "", U"'\"\\\u017c\u00e9\r",
       "'\"\\\xC5\xBC\xC3\xA9"},
      {"counts characters, not bytes", "\xC5\xBC\xC5\xBC\xC5\xBC\xC5\xBC\xC5\xBC", U"1234567\r",
       "\xC5\xBC\xC5\xBC\xC5\xBC\xC5\xBC\xC5\xBC"
       "1234567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Script steps are keyed by this count and the loop's bound is measured against it, so each
    // case has to start from 0.
    frames = 0;
    script.clear();
    plat::flushKeys();
    typeAt(1, c.typed);
    TWprowadzanieTekstu e;
    std::string got;
    ASSERT_NO_THROW(got = e.start("TWORZENIE", nullptr, c.start));
    EXPECT_EQ(got, c.result);
  }
}

// With a pony given, the typed name goes to the pony and start() returns an empty string. The four
// backspaces clear the initial "Mama", not the pony's old name.
TEST_F(TextEntryTest, NamesThePonyAndReturnsNothing) {
  auto foal = pony("FARMA", 0, 0);
  foal->imie = "old";
  typeAt(1, U"\b\b\b\bFoal\r");
  ASSERT_TRUE(run("NARODZINY", foal, "Mama"));
  EXPECT_EQ(result, "");
  EXPECT_EQ(foal->imie, "Foal");
  EXPECT_EQ(entry->imie, "Mama");
}

TEST_F(TextEntryTest, EnterClosesFiftyOneFramesLater) {
  typeAt(60, U"\r");
  ASSERT_TRUE(run("FARMA", nullptr, "Star"));
  EXPECT_EQ(frames, 111);
  EXPECT_EQ(result, "Star");
  EXPECT_FLOAT_EQ(entry->alpha, 0);
  // The farm is drawn behind the window every frame.
  EXPECT_EQ(farm->draws, 111);
}

// Enter struck after the screen's last flip, while the window was set up, still waits in
// the window system's queue as it opens: it confirms nothing.
TEST_F(TextEntryTest, EnterStillQueuedAsItOpensConfirmsNothing) {
  // This flip takes in what was waiting, so the two key events queued next are still unread when
  // the window opens.
  plat::flip(-1);
  ASSERT_TRUE(plat::test::queueKeyEvent(13, true));
  ASSERT_TRUE(plat::test::queueKeyEvent(13, false));
  typeAt(60, U"\r");
  ASSERT_TRUE(run("FARMA", nullptr, "Star"));
  EXPECT_EQ(frames, 111) << "confirmed by the Enter from before it opened";
  EXPECT_EQ(result, "Star");
}

// Neither Enter nor OK closes the window while the text is empty; the sample at frame 40 proves it
// is still open.
TEST_F(TextEntryTest, EmptyNameCannotBeConfirmed) {
  typeAt(1, U"\r");
  clickAt(10, 213, 364);  // OK at (193, 354)
  recordAt(40);
  typeAt(60, U"Q");
  clickAt(70, 213, 364);
  ASSERT_TRUE(run("TWORZENIE", nullptr, ""));
  EXPECT_EQ(seen, std::vector<std::string>{""});
  EXPECT_EQ(result, "Q");
  // The click of frames 70-71 answers at frame 72 (the poll reads the previous
  // frame's snapshot); the window closes 51 frames later.
  EXPECT_EQ(frames, 72 + 51);
}

// Emptiness is checked only on confirming: backspaces at frames 61 and 62 still edit the text, yet
// the close stays at 60 + 51 = 111.
TEST_F(TextEntryTest, DeletingEverythingWhileClosingStillCloses) {
  typeAt(60, U"\r");
  typeAt(61, U"\b\b");
  ASSERT_TRUE(run("TWORZENIE", nullptr, "Ab"));
  EXPECT_EQ(result, "");
  EXPECT_EQ(frames, 111);
}

TEST_F(TextEntryTest, CursorBlinksEveryTwentyFrames) {
  std::vector<int> shown;
  for (int f = 2; f <= 62; f += 10) script[f] = [&] { shown.push_back(entry->kursorTak); };
  typeAt(63, U"\r");
  ASSERT_TRUE(run("TWORZENIE", nullptr, "x"));
  // Hidden for frames 1-19, shown from frame 20, hidden again from 40, shown from 60.
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 0, 0, 1}));
}

TEST_F(TextEntryTest, OkButtonFadesWithTheWindow) {
  // The button draws nothing until it has been polled once.
  entry->butt->State();
  entry->lok = "NOWHERE";
  entry->alpha = 1;
  entry->draw();
  EXPECT_TRUE(near(pixel(200, 360), 0x00FF00));
  plat::cls();
  plat::setBlend(plat::kBlendAlpha);
  // Half of 0xFF over the cleared black gives about 0x80 green; the tolerance of 3 absorbs
  // rounding.
  entry->alpha = 0.5f;
  entry->draw();
  EXPECT_TRUE(near(pixel(200, 360), 0x008000, 3));
}

}  // namespace

// The yes/no windows over the main menu, driven with injected input.
#include "shell/save_question.h"
#include "shell_fixture.h"

namespace save_question_gltest {

namespace {

using SaveQuestionTest = shelltest::ShellTest;

// Button centres: yes (530, 295), no (220, 295), each 40 x 20.
constexpr int kYesX = 550, kNoX = 240, kY = 305;

TEST_F(SaveQuestionTest, ConfirmationKeepsItsFirstAnswer) {
  struct Case {
    const char* name;
    std::function<void()> input;
    int result;
  } cases[] = {
      {"yes", [this] { clickAt(2, kYesX, kY); }, 1},
      {"no", [this] { clickAt(2, kNoX, kY); }, 0},
      {"enter", [this] { keyAt(2, 13); }, 1},
      {"escape", [this] { keyAt(2, 27); }, 0},
      {"yes, then no while fading",
       [this] {
         clickAt(2, kYesX, kY);
         // Frames 6 and 9 fall inside the fade that follows the yes of frame 2, so a window still
         // listening then would end with 0 instead of 1.
         clickAt(6, kNoX, kY);
         keyAt(9, 27);
       },
       1},
      {"escape and enter in one frame",
       [this] {
         // Escape goes in first, yet 1 is expected: keys struck within one frame are settled by
         // yes taking precedence, not by order of arrival.
         script[2] = [] {
           plat::test::keyEvent(27, true);
           plat::test::keyEvent(13, true);
           plat::test::keyEvent(27, false);
           plat::test::keyEvent(13, false);
         };
       },
       1},
      {"clicks beside the buttons and the right button do nothing",
       [this] {
         clickAt(2, 400, 500);
         // A right click on yes that counted would make the first answer 1, so the expected 0 has
         // to come from the left click on no at frame 8.
         script[5] = [] {
           plat::test::mouseMove(kYesX, kY);
           plat::test::mouseButton(2, true);
         };
         script[6] = [] { plat::test::mouseButton(2, false); };
         clickAt(8, kNoX, kY);
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Script entries are keyed by frame number, so the counter and the old entries must go before
    // this case lays down its input.
    frames = 0;
    script.clear();
    c.input();
    TPotwierdzenie window;
    int result = -1;
    ASSERT_NO_THROW(result = window.start());
    EXPECT_EQ(result, c.result);
    EXPECT_FLOAT_EQ(window.fade, 0);
    // Answers given while it faded do not reach the screen below.
    EXPECT_EQ(plat::keyHit(27), 0);
    EXPECT_EQ(plat::keyHit(13), 0);
  }
}

TEST_F(SaveQuestionTest, ClosesTwentyFramesAfterTheAnswer) {
  clickAt(3, kNoX, kY);
  TPytanie window;
  ASSERT_NO_THROW(EXPECT_EQ(window.start(), 0));
  // The click on frame 3 plus 20 frames of fade gives 23.
  EXPECT_EQ(frames, 23);
}

}  // namespace

}  // namespace save_question_gltest

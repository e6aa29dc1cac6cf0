// The first-answer rule of the yes/no windows.
#include <gtest/gtest.h>

#include <vector>

#include "shell/save_question.h"

namespace {

TEST(YesNoAnswerTest, OnlyTheFirstAnswerCounts) {
  struct Frame {
    bool yes, no;
  };
  struct Case {
    const char* name;
    std::vector<Frame> frames;
    int answer;
  } cases[] = {
      {"nothing yet", {{false, false}, {false, false}}, -1},
      {"yes", {{false, false}, {true, false}}, 1},
      {"no", {{false, true}}, 0},
      {"yes and no in one frame: yes", {{true, true}}, 1},
      {"no after yes is ignored", {{true, false}, {false, true}}, 1},
      {"yes after no is ignored", {{false, true}, {true, false}, {true, true}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object for each case, since an answer sticks once given; "nothing yet" also relies on
    // it starting at -1.
    TOdpowiedz a;
    int taken = 0;
    for (const auto& f : c.frames) taken += a.take(f.yes, f.no) ? 1 : 0;
    EXPECT_EQ(a.answer, c.answer);
    // take() must return true on the answering frame alone: no, then yes, then both leaves answer
    // 0 with one frame taken.
    EXPECT_EQ(taken, c.answer < 0 ? 0 : 1);
  }
}

}  // namespace

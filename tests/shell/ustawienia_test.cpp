// The settings screen's volume steps clamp only at the end they move toward.
#include <gtest/gtest.h>

#include "shell/ustawienia.h"

namespace {

TEST(SettingsStepTest, StepsClampAtTheEndTheyMoveToward) {
  struct Case {
    int from, up, down;
  } cases[] = {{0, 1, 0}, {4, 5, 3}, {10, 10, 9}, {15, 10, 14}, {-3, -2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    TUstawienia s;
    s.glosnoscMuzyki = s.glosnoscDzwieku = c.from;
    s.muzykaGlosniej();
    s.dzwiekGlosniej();
    EXPECT_EQ(s.glosnoscMuzyki, c.up);
    EXPECT_EQ(s.glosnoscDzwieku, c.up);
    s.glosnoscMuzyki = s.glosnoscDzwieku = c.from;
    s.muzykaCiszej();
    s.dzwiekCiszej();
    EXPECT_EQ(s.glosnoscMuzyki, c.down);
    EXPECT_EQ(s.glosnoscDzwieku, c.down);
  }
}

}  // namespace

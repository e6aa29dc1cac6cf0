// Growing up on the clock: the notice comes once, to an own pony going from 25 to 26.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

using GrowingUpTest = worldtest::WorldTest;

TEST_F(GrowingUpTest, OnlyAnOwnPonyGoingFromTwentyFiveToTwentySixGetsTheNotice) {
  clock->live = true;
  pony("Nine", 0, "FARMA", 9);
  pony("Twenty-five", 0, "PARK", 25);
  pony("Stranger", 1, "FARMA", 25);
  pony("Twenty-six", 0, "FARMA", 26);
  pony("Also twenty-five", 0, "SZPITAL", 25);
  clock->ustawDate(4, 2, 1, 23, 59);
  take();
  clock->addMinute("SEN", 0);
  std::vector<std::string> notices;
  for (const auto& s : take())
    if (s.rfind("dorosly", 0) == 0) notices.push_back(s);
  EXPECT_EQ(notices,
            (std::vector<std::string>{"dorosly Twenty-five", "dorosly Also twenty-five"}));
}

}  // namespace

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ClockTest, ReadingsStartAt60AndStayPositive) {
  constexpr std::int64_t k31 = 1LL << 31, k30 = 1LL << 30;
  struct Case {
    std::int64_t now, first;
    int want;
  } cases[] = {
      {0, 0, 60},  // the first read right after boot
      {10, 10, 70},
      {5000, 5000, 5000},  // uptime passes unchanged
      {6000, 5000, 6000},
      {k31 + 3, k31 + 3, 63},       // uptime past 2^31 ms
      {k31 - 1, k31 - 1, k30 - 1},  // close to the wrap: moved 12 days away from it
      {k30 + 10, k30 + 10, 70},
      {k31, 5000, 1},               // the wrap itself never reads 0
      {k31 + 5, 5000, 5},           // then counts on from the bottom
      {3LL * k31 + 700, 700, 700},  // long uptimes
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::clockReading(c.now, c.first), c.want) << c.now << " first " << c.first;
}

TEST(ClockTest, RealClockAdvances) {
  int a = plat::millis();
  EXPECT_GE(a, 60);
  plat::sleepMs(30);
  int b = plat::millis();
  EXPECT_GE(b - a, 30);
  EXPECT_LT(b - a, 5000);
}

TEST(ClockTest, SourceHookReplacesAndRestores) {
  int fake = 1234;
  plat::setClockSource([&] { return fake; });
  EXPECT_EQ(plat::millis(), 1234);
  fake = 1300;
  EXPECT_EQ(plat::millis(), 1300);
  plat::setClockSource({});
  int real = plat::millis();
  EXPECT_GE(real, 60);
  EXPECT_NE(real, 1300);
}

}  // namespace

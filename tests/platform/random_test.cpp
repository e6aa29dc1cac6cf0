#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

namespace {

std::vector<int> draws(int n, int a, int b) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(plat::randInt(a, b));
  return v;
}

TEST(RandomTest, IntRangesReachBothEndsAndNothingOutside) {
  struct Case {
    int a, b, lo, hi;
  } cases[] = {
      {1, 6, 1, 6},   {0, 1, 0, 1},     {1, 0, 0, 1},
      {1, -5, -5, 1}, {-3, -3, -3, -3}, {0, 1000, 0, 1000},
  };
  plat::seedRandom(12345);
  for (const Case& c : cases) {
    std::map<int, int> seen;
    for (int v : draws(20000, c.a, c.b)) {
      ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
      ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
      ++seen[v];
    }
    EXPECT_TRUE(seen.count(c.lo) && seen.count(c.hi)) << c.a << ".." << c.b;
  }
}

TEST(RandomTest, IntIsRoughlyUniform) {
  plat::seedRandom(7);
  int counts[6] = {};
  const int n = 60000;
  for (int v : draws(n, 1, 6)) ++counts[v - 1];
  for (int c : counts) EXPECT_NEAR(c, n / 6, n / 60);
}

TEST(RandomTest, WholeIntRangeDoesNotOverflow) {
  plat::seedRandom(3);
  bool negative = false, positive = false;
  for (int v : draws(200, INT_MIN, INT_MAX)) (v < 0 ? negative : positive) = true;
  EXPECT_TRUE(negative && positive);
  for (int v : draws(200, INT_MAX - 1, INT_MAX)) EXPECT_GE(v, INT_MAX - 1);
}

TEST(RandomTest, FloatStaysBelowUpperEnd) {
  plat::seedRandom(99);
  double lo = 1.0, hi = 0.0, sum = 0.0;
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    double v = plat::randFloat(0.0, 1.0);
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    sum += v;
  }
  EXPECT_LT(lo, 0.001);
  EXPECT_GT(hi, 0.999);
  EXPECT_NEAR(sum / n, 0.5, 0.01);
  // A range one step wide can only give its lower end.
  const double a = 1.0, b = std::nextafter(1.0, 2.0);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(plat::randFloat(a, b), a);
  for (int i = 0; i < 1000; ++i) {
    double v = plat::randFloat(-10.0, -5.0);
    ASSERT_GE(v, -10.0);
    ASSERT_LT(v, -5.0);
  }
}

TEST(RandomTest, SameSeedSameSequence) {
  plat::seedRandom(2024);
  std::vector<int> first = draws(50, 0, 1000);
  double f1 = plat::randFloat(0, 1);
  plat::seedRandom(2024);
  EXPECT_EQ(draws(50, 0, 1000), first);
  EXPECT_EQ(plat::randFloat(0, 1), f1);
  plat::seedRandom(2025);
  EXPECT_NE(draws(50, 0, 1000), first);
}

TEST(RandomTest, StateCanBeSavedAndRestored) {
  plat::seedRandom(5);
  std::uint64_t s = plat::randState();
  std::vector<int> a = draws(20, 0, 99);
  plat::setRandState(s);
  EXPECT_EQ(draws(20, 0, 99), a);
}

// The generator is part of the game's behaviour: these values pin the algorithm, so a
// change shows up here before it changes every seeded test of the game.
TEST(RandomTest, PinnedSequences) {
  plat::seedRandom(42);
  EXPECT_EQ(draws(8, 1, 100), (std::vector<int>{77, 42, 45, 27, 96, 41, 80, 84}));
}

// Before any seeding the generator starts from the same fixed state in every run. The
// check runs in a freshly started copy of this program.
void exitWithUnseededCheck() {
  const std::vector<int> expected = {9, 25, 76, 68, 41, 63, 23, 92};
  std::exit(draws(8, 1, 100) == expected ? 0 : 1);
}

TEST(RandomTest, UnseededStartIsFixed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(exitWithUnseededCheck(), ::testing::ExitedWithCode(0), "");
}

}  // namespace

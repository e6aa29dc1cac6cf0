/*
 * Checks that the trigonometric functions take and return angles in degrees, against values known
 * exactly.
 */
#include "platform/mathdeg.h"

#include <gtest/gtest.h>

namespace {

TEST(MathDegTest, AnglesInDegrees) {
  struct Case {
    const char* name;
    double got, want;
  } cases[] = {
      {"sin 30", plat::sinDeg(30), 0.5},
      {"sin -90", plat::sinDeg(-90), -1.0},
      {"cos 60", plat::cosDeg(60), 0.5},
      {"cos 180", plat::cosDeg(180), -1.0},
      {"tan 45", plat::tanDeg(45), 1.0},
      {"asin 1", plat::asinDeg(1), 90.0},
      {"acos 0", plat::acosDeg(0), 90.0},
      {"acos -1", plat::acosDeg(-1), 180.0},
      {"atan 1", plat::atanDeg(1), 45.0},
      {"atan2 1,1", plat::atan2Deg(1, 1), 45.0},
      {"atan2 -1,0", plat::atan2Deg(-1, 0), -90.0},
      {"atan2 0,-1", plat::atan2Deg(0, -1), 180.0},
  };
  // Converting through pi rounds, so a result such as cos 60 may miss 0.5 in its last bits; an
  // exact comparison could fail.
  for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, 1e-12) << c.name;
}

}  // namespace

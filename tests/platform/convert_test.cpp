/*
 * Pins the exact results of turning numbers into text, text into numbers, and of the 32-bit
 * cutting and wrapping arithmetic that goes with them. Most tests walk a table of inputs and
 * expected values, so a new edge case is one more row. Text with no number at its start gives 0,
 * and reading stops quietly at the first character that does not fit. The tests share only the
 * process-wide C locale, which the last one changes and puts back.
 */
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Nine significant digits are enough to tell any two floats apart, so 0.8f shows its stored value,
// 0.800000012. Trailing zeros and the point stay, even with nothing after it (123456792.). A value
// of 1e10 needs eleven digits before the point, so it turns to exponent form.
TEST(ConvertTest, FloatToTextKeepsNineDigitsAndPoint) {
  struct Case {
    float in;
    const char* out;
  } cases[] = {
      {5.0f, "5.00000000"},      {0.5f, "0.500000000"},        {0.8f, "0.800000012"},
      {120.0f, "120.000000"},    {2500.0f, "2500.00000"},      {-250.0f, "-250.000000"},
      {0.0f, "0.00000000"},      {10.0f, "10.0000000"},        {0.1f, "0.100000001"},
      {1e10f, "1.00000000e+10"}, {123456789.0f, "123456792."},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::toText(c.in), c.out) << c.in;
}

TEST(ConvertTest, IntToTextIsPlainDecimal) {
  EXPECT_EQ(plat::toText(0), "0");
  EXPECT_EQ(plat::toText(-42), "-42");
  EXPECT_EQ(plat::toText(INT_MIN), "-2147483648");
}

// After blanks and an optional sign, $ starts hexadecimal digits and % binary ones: %102 reads 1
// and 0, stops at the 2 and gives 2. Nothing may stand between sign and number. Values too large
// wrap modulo 2^32, so 4294967297 gives 1.
TEST(ConvertTest, TextToInt) {
  struct Case {
    const char* in;
    int out;
  } cases[] = {
      {" 7x", 7},
      {"$1F", 31},
      {"$ff", 255},
      {"%101", 5},
      {"%102", 2},
      {"-$10", -16},
      {"+5", 5},
      {"-12", -12},
      {"", 0},
      {"-", 0},
      {"abc", 0},
      {"$G", 0},
      {"- 5", 0},
      {"12abc", 12},
      {"3.7", 3},
      {"565834.000", 565834},
      {"\t\r\n 42", 42},
      {"2147483647", 2147483647},
      {"2147483648", INT_MIN},
      {"4294967297", 1},
      {"-2147483648", INT_MIN},
      // Only the blank and the codes 9 to 13 are skipped; any other control character is
      // no digit.
      {"\x01" "7", 0},
      {"\x08" "7", 0},
      {"\t7", 7},
      {"\v\f7", 7},
      {"\r7", 7},
      {"\x0e" "7", 0},
      {"\x1f" "7", 0},
      {" 7", 7},
      {"\x7f" "7", 0},
      {"\n-7", -7},
      {"\x01-7", 0},
      {"-\t7", 0},
      {"\t$1F", 31},
      {"\x01$1F", 0},
      {"\r%101", 5},
      {"\x1f%101", 0},
      {" \x01 7", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::textToInt(c.in), c.out) << '"' << c.in << '"';
  // The explicit length 2 keeps the leading zero byte, where a plain literal would end at once and
  // test empty text. The literal is split because "\07" would be one octal escape.
  EXPECT_EQ(plat::textToInt(std::string("\0" "7", 2)), 0);
}

// Blanks, a sign, then decimal digits only: the base marks are no digits.
TEST(ConvertTest, DecimalToIntKnowsNoOtherBase) {
  struct Case {
    const char* in;
    int out;
  } cases[] = {
      {"$10", 0},        {"%11", 0},  {"-$1F", 0}, {"10$", 10}, {" \t+12.9x", 12},
      {"-7", -7},        {"- 7", 0},  {"", 0},     {"abc", 0},  {"2147483647", 2147483647},
      {"4294967297", 1}, {"0x1F", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::decimalToInt(c.in), c.out) << '"' << c.in << '"';
}

// The expected values are all exact in binary, so plain equality is enough. A comma ends the
// number: 3,5 gives 3.
TEST(ConvertTest, TextToFloat) {
  struct Case {
    const char* in;
    double out;
  } cases[] = {
      {"0.5", 0.5}, {" -1.25e2x", -125.0}, {".5", 0.5}, {"3,5", 3.0}, {"abc", 0.0}, {"", 0.0},
      {"7", 7.0},   {"+2.5", 2.5},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::textToFloat(c.in), c.out) << '"' << c.in << '"';
}

// Out-of-range values stop at the nearest limit here, whereas textToInt wraps: 2147483648 gives
// 2147483647 here and INT_MIN there. A plain cast of such values, or of NaN, is undefined in C++.
TEST(ConvertTest, Trunc32CutsTowardZeroAndSaturates) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double in;
    int out;
  } cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {2147483646.5, 2147483646},
      {2147483647.0, 2147483647},
      {2147483648.0, 2147483647},
      {-2147483648.0, INT_MIN},
      {-2147483647.5, -2147483647},
      {-2147483649.0, INT_MIN},
      {1e32, 2147483647},
      {double(1e32f), 2147483647},
      {-1e32, INT_MIN},
      {inf, 2147483647},
      {-inf, INT_MIN},
      {std::nan(""), 0},
      {-std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::trunc32(c.in), c.out) << c.in;
}

// Signed overflow is undefined in C++, so the wrapped results are spelled out. For example
// 2147482648 is 2^31 - 1000; times 1000 the 2^31 part is a multiple of 2^32 and drops out, leaving
// -1000000.
TEST(ConvertTest, WholeNumberSumsWrapAtThirtyTwoBits) {
  struct Case {
    int a, b, sum, difference, product;
  } cases[] = {
      {2, 3, 5, -1, 6},
      {INT_MAX, 1, INT_MIN, INT_MAX - 1, INT_MAX},
      {2147482648, 1000, INT_MIN, 2147481648, -1000000},
      {2147483008, 1000, -2147483288, 2147482008, -640000},
      {INT_MIN, -1, INT_MAX, -2147483647, INT_MIN},
      {INT_MIN, INT_MIN, 0, 0, 0},
      {INT_MIN, 1, -2147483647, INT_MAX, INT_MIN},
      {INT_MAX, -1, 2147483646, INT_MIN, -2147483647},
      {-5, 800, 795, -805, -4000},
      {-444306269, 800, -444305469, -444307069, 1037270368},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    EXPECT_EQ(plat::add32(c.a, c.b), c.sum);
    EXPECT_EQ(plat::sub32(c.a, c.b), c.difference);
    EXPECT_EQ(plat::mul32(c.a, c.b), c.product);
  }
}

// A desktop locale with a decimal comma must not change the file formats.

TEST(ConvertTest, CommaLocaleStillUsesPoint) {
  // Systems spell the same locale differently, and setlocale returns null for one not installed,
  // leaving the current locale as it was.
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  const char* set = nullptr;
  for (const char* n : names)
    if ((set = std::setlocale(LC_ALL, n))) break;
  if (!set) GTEST_SKIP() << "no locale with a decimal comma installed";
  std::string formatted = plat::toText(0.5f);
  double parsed = plat::textToFloat("2.25");
  double commaParsed = plat::textToFloat("2,25");
  // Restored before the checks, so neither their messages nor later tests run under the comma
  // locale.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(formatted, "0.500000000");
  EXPECT_EQ(parsed, 2.25);
  EXPECT_EQ(commaParsed, 2.0);
}

}  // namespace

// Number <-> text conversions, independent of the C locale.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

std::string toText(int v);
// C's "%#.9g" of the float widened to double: 5 -> "5.00000000".
std::string toText(float v);
std::string toText(double v);
// The white space a number may start with: the blank, tab, line feed, vertical tab, form
// feed and carriage return (codes 9 to 13). No other control character.
bool isNumberSpace(char c);
// The index of the first character of `s` that is no such white space.
std::size_t skipNumberSpace(std::string_view s);
// Skips leading white space (isNumberSpace), optional sign, then "$" hex, "%" binary or
// decimal digits; stops at the first character that does not fit; 0 when there are no
// digits, so "\x01" "7" reads 0; wraps at 32 bits.
int textToInt(std::string_view s);
// The same with decimal digits only: "$10" and "%11" read 0, as does any text whose
// digits do not follow the blanks and sign at once.
int decimalToInt(std::string_view s);
// C's atof with "." as the decimal point whatever the locale; it skips the same white space.
double textToFloat(std::string_view s);
// Truncates toward zero; values beyond int32 saturate at its ends and NaN gives 0. Every
// real number that a file (a save or a data file), the console or play can push past the
// int range becomes a whole number through this (a plain cast of such a value is undefined).
inline int trunc32(double v) {
  if (v != v) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}
// Whole-number sums in 32 bits: past the int range they wrap around, as the game's stamps
// and keys do (a plain int sum there would be undefined).
inline int add32(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline int sub32(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline int mul32(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace plat

// Number <-> text conversions, independent of the C locale.
#pragma once
#include <string>
#include <string_view>

namespace plat {

std::string toText(int v);
// C's "%#.9g" of the float widened to double: 5 -> "5.00000000".
std::string toText(float v);
std::string toText(double v);
// Skips leading white space, optional sign, then "$" hex, "%" binary or decimal digits;
// stops at the first character that does not fit; 0 when there are no digits; wraps at 32 bits.
int textToInt(std::string_view s);
// C's atof with "." as the decimal point whatever the locale.
double textToFloat(std::string_view s);
// Truncates toward zero; NaN, infinities and values outside int32 give INT_MIN.
int floatToInt(double v);

}  // namespace plat

// Number <-> text conversions. Formatting and parsing run under the "C" locale so a
// German or French desktop still reads and writes "0.5".
#include "platform/convert.h"

#include <locale.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace plat {

namespace {

locale_t cLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return loc;
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

std::string toText(int v) { return std::to_string(v); }

std::string toText(float v) { return toText(static_cast<double>(v)); }

std::string toText(double v) {
  char buf[64];
  locale_t old = uselocale(cLocale());
  std::snprintf(buf, sizeof buf, "%#.9g", v);
  uselocale(old);
  return buf;
}

bool isNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::size_t skipNumberSpace(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && isNumberSpace(s[i])) ++i;
  return i;
}

namespace {

int leadingInt(std::string_view s, bool basePrefixes) {
  std::size_t i = skipNumberSpace(s);
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  unsigned base = 10;
  if (basePrefixes && i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (basePrefixes && i < s.size() && s[i] == '%') {
    base = 2;
    ++i;
  }
  // Unsigned arithmetic gives the 32-bit wrap-around without overflow.
  std::uint32_t acc = 0;
  for (; i < s.size(); ++i) {
    int d = digitValue(s[i]);
    if (d >= static_cast<int>(base)) break;
    acc = acc * base + static_cast<std::uint32_t>(d);
  }
  if (negative) acc = 0u - acc;
  return static_cast<int>(acc);
}

}  // namespace

int textToInt(std::string_view s) { return leadingInt(s, true); }

int decimalToInt(std::string_view s) { return leadingInt(s, false); }

double textToFloat(std::string_view s) {
  std::string z(s);  // strtod needs a terminated string
  return strtod_l(z.c_str(), nullptr, cLocale());
}

}  // namespace plat

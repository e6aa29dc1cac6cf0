// UTF-8 text helpers: character counting and slicing by 1-based character positions.
#include "platform/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace plat {

// Converts between UTF-8, code points and Latin-1, and measures, cuts, searches and wraps text by
// character. utf8At is the one decoder: utf8Decode, charCount, byteOffset and findText each
// advance by the length it returns, so they agree on where characters start even in malformed
// text. mid turns character positions into byte offsets through byteOffset, and left and right are
// built on mid. wrapLines decodes first, works on code points and encodes the result again. The
// functions share no state.
int utf8At(std::string_view s, std::size_t i, char32_t& cp) {
  auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  int len = 0;
  char32_t c = 0;
  char32_t min = 0;
  // C0 and C1 could only begin overlong forms of ASCII, and F5 upward would pass U+10FFFF, so
  // these bytes leave len at 0, as a stray continuation byte does.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    c = b0 & 0x1F;
    min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    c = b0 & 0x0F;
    min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    c = b0 & 0x07;
    min = 0x10000;
  }
  // A sequence cut off by the end of the text also counts as a single byte, so callers still move
  // forward.
  if (len == 0 || i + len > s.size()) {
    cp = b0;
    return 1;
  }
  for (int k = 1; k < len; ++k) {
    auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      cp = b0;
      return 1;
    }
    c = (c << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past the range: E0 80 80 gives 0, below min
  // 0x800, and ED A0 80 gives 0xD800.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    cp = b0;
    return 1;
  }
  cp = c;
  return len;
}

std::size_t asciiPrefix(std::string_view s) {
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  std::size_t i = 0;
  for (std::uint64_t w; i + 8 <= s.size(); i += 8) {
    std::memcpy(&w, s.data() + i, 8);
    // The mask tests the top bit of all eight bytes, so byte order does not matter. The break
    // leaves i at the start of the word, and the byte loop below finds the exact place.
    if (w & kHigh) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

namespace {

// Byte offset of the character with 0-based index `idx` (size() when past the end).
std::size_t byteOffset(std::string_view s, int idx) {
  std::size_t i = 0;
  char32_t cp;
  while (idx > 0 && i < s.size()) {
    i += utf8At(s, i, cp);
    --idx;
  }
  return i;
}

char upperByte(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char lowerByte(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

}  // namespace

std::u32string utf8Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  char32_t cp;
  for (std::size_t i = 0; i < s.size();) {
    i += utf8At(s, i, cp);
    out.push_back(cp);
  }
  return out;
}

void utf8Append(std::string& out, char32_t c) {
  // Surrogates and values past U+10FFFF have no UTF-8 form, so U+FFFD is written instead.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // U+00E9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string utf8Encode(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) utf8Append(out, c);
  return out;
}

std::string latin1ToUtf8(std::string_view bytes) {
  const std::size_t n = bytes.size();
  const char* p = bytes.data();
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  std::size_t high = 0, at = 0;
  // The bytes from 0x80 up, eight at a time: their top bits summed by one multiplication.
  for (std::uint64_t w; at + 8 <= n; at += 8) {
    std::memcpy(&w, p + at, 8);
    // Each byte is reduced to 0 or 1 and the product gathers their sum in the top byte. The sum is
    // at most 8, so nothing carries.
    high += (((w & kHigh) >> 7) * 0x0101010101010101ull) >> 56;
  }
  for (; at < n; ++at) high += static_cast<unsigned char>(p[at]) >> 7;
  // Appended, not written over a string set to zeros first: runs of ASCII whole, and each
  // word with a high byte made in a small buffer.
  std::string out;
  // This is the exact final size, since each high byte becomes two.
  out.reserve(n + high);
  for (std::size_t i = 0; i < n;) {
    std::size_t run = i;
    for (std::uint64_t w; run + 8 <= n; run += 8) {
      std::memcpy(&w, p + run, 8);
      if (w & kHigh) break;
    }
    out.append(p + i, run - i);
    i = run;
    // One byte of room past the end: every byte writes two and keeps what it needs, with
    // no branch on the byte, which in a text of mixed bytes would be a guess missed often.
    char made[17];
    char* o = made;
    for (const std::size_t end = std::min(i + 8, n); i < end; ++i) {
      const auto b = static_cast<unsigned char>(p[i]);
      const unsigned top = b >> 7;
      o[0] = static_cast<char>(top ? 0xC0 | (b >> 6) : b);
      // Written for ASCII too, but then o moves by one, so the next byte overwrites it or the
      // append leaves it out.
      o[1] = static_cast<char>(0x80 | (b & 0x3F));
      o += 1 + top;
    }
    out.append(made, static_cast<std::size_t>(o - made));
  }
  return out;
}

int charCount(std::string_view s) {
  int n = 0;
  char32_t cp;
  for (std::size_t i = 0; i < s.size(); ++n) i += utf8At(s, i, cp);
  return n;
}

std::string mid(std::string_view s, int pos, int n) {
  // A start before the text eats into the count, as if the text were padded in front.
  if (pos < 1) {
    // With pos -1 and n 4, 4 - 1 - 1 = 2 characters remain, taken from position 1. The sum is made
    // in long long because it can pass the range of int.
    long long adjusted = static_cast<long long>(n) + pos - 1;
    n = static_cast<int>(std::max(0LL, adjusted));
    pos = 1;
  }
  if (n <= 0) return {};
  std::size_t from = byteOffset(s, pos - 1);
  // The second walk starts at `from`, so its result is relative and must be added.
  std::size_t to = from + byteOffset(s.substr(from), n);
  return std::string(s.substr(from, to - from));
}

std::string left(std::string_view s, int n) { return mid(s, 1, n); }

std::string right(std::string_view s, int n) {
  if (n <= 0) return {};
  int count = charCount(s);
  if (n >= count) return std::string(s);
  // For five characters and n 2 the start is 5 - 2 + 1 = 4.
  return mid(s, count - n + 1, n);
}

int findText(std::string_view s, std::string_view needle, int from) {
  if (from < 1) from = 1;
  std::size_t i = 0;
  int idx = 1;
  char32_t cp;
  for (; idx < from; ++idx) {
    if (i >= s.size()) return 0;
    i += utf8At(s, i, cp);
  }
  for (;; ++idx) {
    // Compared only at character starts, and before the end test, so an empty needle is found even
    // just past the last character.
    if (s.substr(i).starts_with(needle)) return idx;
    if (i >= s.size()) return 0;
    i += utf8At(s, i, cp);
  }
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty `from` would match without advancing i, and the loop would never end.
  if (from.empty()) return std::string(s);
  std::string out;
  std::size_t i = 0;
  while (true) {
    std::size_t hit = s.find(from, i);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(i, hit - i));
    out.append(to);
    // Resumes behind the match in the source, so inserted text is not searched: "aaa" with "aa" to
    // "b" gives "ba".
    i = hit + from.size();
  }
  out.append(s.substr(i));
  return out;
}

std::string trimCtl(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return std::string(s.substr(b, e - b));
}

std::string upperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = upperByte(c);
  return out;
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = lowerByte(c);
  return out;
}

bool equalsNoCaseAscii(std::string_view a, std::string_view b) {
  // Changing ASCII case keeps the length, so different sizes can't match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerByte(a[i]) != lowerByte(b[i])) return false;
  return true;
}

namespace {

// One line of wrapLines, appended to `out`.
void wrapLine(std::u32string_view line, std::size_t width, std::u32string& out) {
  std::u32string current;
  const auto flush = [&] {
    if (current.empty()) return;
    if (!out.empty() && out.back() != U'\n') out += U'\n';
    out += current;
    current.clear();
  };
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(U' ', at), line.size());
    std::u32string_view word = line.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    // The 1 is the blank that joins the word to a line already begun.
    if (current.size() + (current.empty() ? 0 : 1) + word.size() <= width) {
      if (!current.empty()) current += U' ';
      current += word;
      continue;
    }
    flush();
    while (word.size() > width) {
      // Searching back from width - 1 keeps the slash within the line. At width 7, "maps/forest"
      // has it at index 4, so cut is 5 and "forest" remains. A slash at index 0 is ignored, as it
      // would leave a line of only "/".
      const std::size_t slash = word.rfind(U'/', width - 1);
      const std::size_t cut = slash == std::u32string_view::npos || slash == 0 ? width : slash + 1;
      current = word.substr(0, cut);
      flush();
      word.remove_prefix(cut);
    }
    // The remainder, never empty, opens a line that later words may still join.
    current = word;
  }
  flush();
}

}  // namespace

std::string wrapLines(std::string_view text, int width) {
  // At least 1, because a width of 0 would give a cut of 0 in wrapLine and a long word would never
  // shrink.
  const std::size_t w = static_cast<std::size_t>(std::max(width, 1));
  const std::u32string all = utf8Decode(text);
  std::u32string out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t nl = std::min(all.find(U'\n', start), all.size());
    std::u32string lines;
    wrapLine(std::u32string_view(all).substr(start, nl - start), w, lines);
    out += lines;
    // Tested before the feed is added, so a feed is written only where the text had one, including
    // a final one.
    if (nl == all.size()) break;
    out += U'\n';
    start = nl + 1;
  }
  return utf8Encode(out);
}

}  // namespace plat

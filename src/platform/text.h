// UTF-8 text helpers. Game text is UTF-8 in std::string; where the game counts or
// cuts text by position it counts characters (code points), and positions start at 1.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// Decodes UTF-8 to code points; a malformed byte decodes as itself (Latin-1), never throws.
std::u32string utf8Decode(std::string_view s);
std::string utf8Encode(std::u32string_view s);
void utf8Append(std::string& out, char32_t c);
// The character that starts at byte `i` (< s.size()) into `cp`; returns its length in
// bytes. A byte that does not start a well-formed sequence is one character, its Latin-1
// value, as in utf8Decode.
int utf8At(std::string_view s, std::size_t i, char32_t& cp);
// Bytes before the first one of 0x80 or above (s.size() when there is none).
std::size_t asciiPrefix(std::string_view s);
// Each byte is one character (ISO 8859-1).
std::string latin1ToUtf8(std::string_view bytes);

// Number of characters.
int charCount(std::string_view s);
// Characters from 1-based position `pos`, at most `n` of them (clamped to the text).
std::string mid(std::string_view s, int pos, int n = 0x7fffffff);
std::string left(std::string_view s, int n);
std::string right(std::string_view s, int n);
// 1-based character position of the first `needle` at or after character `from`; 0 when absent.
int findText(std::string_view s, std::string_view needle, int from = 1);
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
// Removes every character <= 32 at both ends.
std::string trimCtl(std::string_view s);
// Change only a-z / A-Z.
std::string upperAscii(std::string_view s);
std::string lowerAscii(std::string_view s);
bool equalsNoCaseAscii(std::string_view a, std::string_view b);

// The text broken into lines of at most `width` characters for a box that does not wrap:
// between words, and a word longer than a line after one of its '/' (else at the width).
// Line feeds in the text stay; runs of blanks become one.
std::string wrapLines(std::string_view text, int width);

}  // namespace plat

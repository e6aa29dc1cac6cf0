#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

// "é" is two bytes and "€" three, so byte and character positions differ.
const std::string kWord =
    "a\xC3\xA9\xE2\x82\xAC"
    "b";  // a é € b

TEST(TextTest, CountsCharactersNotBytes) {
  EXPECT_EQ(plat::charCount(kWord), 4);
  EXPECT_EQ(plat::charCount(""), 0);
  // Malformed bytes count one each.
  EXPECT_EQ(plat::charCount("\xC3(\xFF"), 3);
}

TEST(TextTest, SlicesByCharacterPositions) {
  struct Case {
    int pos, n;
    std::string out;
  } cases[] = {
      {1, 1, "a"},
      {2, 2, "\xC3\xA9\xE2\x82\xAC"},
      {3, 100,
       "\xE2\x82\xAC"
       "b"},
      {4, 1, "b"},
      {5, 1, ""},
      {2, 0, ""},
      {0, 2, "a"},  // a start before the text eats into the count
      {-5, 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::mid(kWord, c.pos, c.n), c.out) << c.pos << "," << c.n;
  EXPECT_EQ(plat::mid(kWord, 2),
            "\xC3\xA9\xE2\x82\xAC"
            "b");
  EXPECT_EQ(plat::left(kWord, 2), "a\xC3\xA9");
  EXPECT_EQ(plat::left(kWord, 9), kWord);
  EXPECT_EQ(plat::right(kWord, 2),
            "\xE2\x82\xAC"
            "b");
  EXPECT_EQ(plat::right(kWord, 0), "");
  EXPECT_EQ(plat::right(kWord, 9), kWord);
}

TEST(TextTest, FindReturnsCharacterPosition) {
  EXPECT_EQ(plat::findText(kWord, "b"), 4);
  EXPECT_EQ(plat::findText(kWord, "\xE2\x82\xAC"), 3);
  EXPECT_EQ(plat::findText("abab", "ab", 2), 3);
  EXPECT_EQ(plat::findText("abab", "ab", 4), 0);
  EXPECT_EQ(plat::findText("abab", "x"), 0);
  EXPECT_EQ(plat::findText("abab", "AB"), 0);  // case matters
  EXPECT_EQ(plat::findText("", "a"), 0);
}

TEST(TextTest, Utf8RoundTripAndMalformedBytes) {
  std::u32string cps = {U'a', 0xE9, 0x20AC, 0x1F600};
  EXPECT_EQ(plat::utf8Decode(plat::utf8Encode(cps)), cps);
  // A stray continuation byte, an overlong "/" and a truncated sequence decode byte by byte.
  EXPECT_EQ(plat::utf8Decode("\x80"
                             "\xC0\xAF"
                             "\xE2\x82"),
            (std::u32string{0x80, 0xC0, 0xAF, 0xE2, 0x82}));
  // An encoded surrogate (ED A0 80) is not a character.
  EXPECT_EQ(plat::utf8Decode("\xED\xA0\x80"), (std::u32string{0xED, 0xA0, 0x80}));
  EXPECT_EQ(plat::latin1ToUtf8("caf\xE9"), "caf\xC3\xA9");
}

TEST(TextTest, TrimAndCase) {
  EXPECT_EQ(plat::trimCtl("\x01\t  x y \r\n\x1F"), "x y");
  EXPECT_EQ(plat::trimCtl(" \t "), "");
  EXPECT_EQ(plat::upperAscii("ab\xC3\xA9z"), "AB\xC3\xA9Z");  // é left alone
  EXPECT_EQ(plat::lowerAscii("AbC\xC3\x89"), "abc\xC3\x89");
  EXPECT_TRUE(plat::equalsNoCaseAscii("Farma::Trawa", "FARMA::trawa"));
  EXPECT_FALSE(plat::equalsNoCaseAscii("\xC3\xA9", "\xC3\x89"));
  EXPECT_FALSE(plat::equalsNoCaseAscii("ab", "abc"));
}

// Boxes that do not wrap: lines of at most the width, words kept whole where they fit, a
// longer word (a path) broken after a '/', else at the width; line feeds kept.
TEST(TextTest, WrapLinesFitsTheWidth) {
  struct Case {
    const char* text;
    int width;
    const char* lines;
  } cases[] = {
      {"one two three", 20, "one two three"},
      {"one two three", 7, "one two\nthree"},
      {"one two three", 5, "one\ntwo\nthree"},
      {"one two three", 3, "one\ntwo\nthr\nee"},
      {"a  b   c", 20, "a b c"},
      {"lock /home/ann/.local/share/x.lock, so", 12,
       "lock\n/home/ann/\n.local/\nshare/\nx.lock, so"},
      {"abcdefghij", 4, "abcd\nefgh\nij"},
      {"/abcdefgh", 4, "/abc\ndefg\nh"},
      {"first line\nsecond line", 6, "first\nline\nsecond\nline"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9", 4, "\xC3\xA9\xC3\xA9\xC3\xA9\n\xC3\xA9"},
      {"", 10, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(plat::wrapLines(c.text, c.width), c.lines);
  }
}

TEST(TextTest, ReplaceAll) {
  EXPECT_EQ(plat::replaceAll("a::b::c", "::", "/"), "a/b/c");
  EXPECT_EQ(plat::replaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(plat::replaceAll("abc", "", "x"), "abc");
}

}  // namespace

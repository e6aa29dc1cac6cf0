#include "foundation/text/text_draw.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "ponies/kucyk.h"

namespace {

// Every character 10 pixels wide, lines 16 pixels apart.
int tenEach(const std::string& s) { return plat::charCount(s) * 10; }
constexpr int kLine = 16;

struct L {
  std::string text;
  float x, y;
};

void expectLines(const std::vector<TextLine>& got, const std::vector<L>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].text, want[i].text) << i;
    EXPECT_FLOAT_EQ(got[i].x, want[i].x) << i;
    EXPECT_FLOAT_EQ(got[i].y, want[i].y) << i;
  }
}

TEST(WrapTest, LeftAligned) {
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::vector<L> lines;
  } cases[] = {
      {"all fits", "ab cd ef", 1000, {{"ab cd ef ", 5, 7}}},
      // "ab cd " is 60 wide: exactly the width still fits, with its trailing space.
      {"break before third", "ab cd ef", 60, {{"ab cd ", 5, 7}, {"ef ", 5, 23}}},
      // "ab cd" alone is 50 but the space makes 60 > 59.
      {"space counts", "ab cd", 59, {{"ab ", 5, 7}, {"cd ", 5, 23}}},
      {"first word too wide",
       "abcdefgh ij",
       50,
       {{"", 5, 7}, {"abcdefgh ", 5, 23}, {"ij ", 5, 39}}},
      {"double space kept", "ab  cd", 1000, {{"ab  cd ", 5, 7}}},
      {"trailing space", "ab ", 1000, {{"ab  ", 5, 7}}},
      {"line feed is a letter", "ab\ncd ef", 1000, {{"ab\ncd ef ", 5, 7}}},
      {"empty text", "", 100, {{"", 5, 7}}},
      {"zero width", "a b", 0, {{"", 5, 7}, {"a ", 5, 23}, {"b ", 5, 39}}},
      // An empty word that does not fit starts the next line with a space.
      {"spaces break too", "abcd  e", 50, {{"abcd ", 5, 7}, {" e ", 5, 23}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectLines(layoutText(c.text, 5, 7, c.width, 0, tenEach, kLine), c.lines);
  }
}

TEST(WrapTest, CentredLinesCountTheirTrailingSpace) {
  // Centre line 100 + 91 / 2 = 145; "ab cd " is 60 wide, "efg " 40.
  expectLines(layoutText("ab cd efg", 100, 0, 91, 1, tenEach, kLine),
              {{"ab cd ", 115, 0}, {"efg ", 125, 16}});
  // Odd widths halve toward zero: "" measures 1 (half 0), "abc " 21 (half 10).
  auto odd = [](const std::string& s) { return plat::charCount(s) * 5 + 1; };
  expectLines(layoutText("abc", 0, 0, 10, 1, odd, kLine), {{"", 5, 0}, {"abc ", -5, 16}});
}

// A path in a message: broken after a '/' only where the column needs it, so the wrapper
// lays it into the width with no blank showing inside it.
TEST(WrapTest, APathBreaksAfterItsSlashesWhereTheColumnEnds) {
  struct Case {
    const char* path;
    int width;
    const char* laid;
  } cases[] = {
      {"~/a/b", 100, "~/a/b"},
      {"~/.local/share/Saddlebrook/profiles", 200, "~/.local/share/ Saddlebrook/ profiles"},
      {"/home/ann/.local/share/Saddlebrook-Lustrine/profiles", 250,
       "/home/ann/.local/share/ Saddlebrook-Lustrine/ profiles"},
      // A piece between two slashes wider than a line stays whole.
      {"/a/averyveryverylongname/b", 100, "/a/ averyveryverylongname/ b"},
      {"no-slash-but-too-long", 100, "no-slash-but-too-long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string laid = breakablePath(c.path, c.width - 10, tenEach);
    EXPECT_EQ(laid, c.laid);
    const auto lines =
        layoutText("The file is kept in " + laid + ".", 0, 0, c.width, 0, tenEach, kLine);
    std::string joined;
    for (const auto& l : lines) {
      if (l.text.find('/') != std::string::npos &&
          l.text.find("averyveryverylongname") == std::string::npos) {
        EXPECT_LE(tenEach(l.text), c.width) << l.text;
      }
      joined += l.text.substr(0, l.text.size() - (l.text.ends_with(' ') ? 1 : 0));
    }
    EXPECT_NE(joined.find(std::string(c.path) + "."), std::string::npos) << joined;
  }
}

// A name too wide for its room keeps its start and its end, whole characters, no wider
// than the room; one that fits stays as it is.
TEST(WrapTest, CutMiddleKeepsBothEndsWithinTheWidth) {
  struct Case {
    const char* text;
    int width;
    const char* cut;
  } cases[] = {
      {"Ann.prof", 80, "Ann.prof"},
      {"abcdefghij.prof", 100, "abcd...rof"},
      {"abcdefghij.prof", 110, "abcd...prof"},
      {"\xC5\x81\xC5\x81\xC5\x81\xC5\x81\xC5\x81\xC5\x81", 50, "\xC5\x81...\xC5\x81"},
      {"abcdef", 20, "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(cutMiddle(c.text, c.width, tenEach), c.cut);
  }
}

TEST(WrapTest, ScaledBreaksOnTheZoomedWidth) {
  // Scale 2, width 200: a line may hold 100 unscaled pixels.
  expectLines(layoutScaledText("abcd efghi jklmn", 1.5f, 2, 200, 2, tenEach, kLine),
              {{"abcd ", 1.5f, 2}, {"efghi ", 1.5f, 34}, {"jklmn ", 1.5f, 66}});
  // Exactly equal is not wider.
  expectLines(layoutScaledText("abcd efghi", 0, 0, 220, 2, tenEach, kLine),
              {{"abcd efghi ", 0, 0}});
  expectLines(layoutScaledText("abc", 0, 0, 20, 1.5f, tenEach, kLine),
              {{"", 0, 0}, {"abc ", 0, 24}});
}

TEST(ShortenTest, Cases) {
  struct Case {
    std::string text;
    int width;
    std::string want;
  } cases[] = {
      {"abc", 100, "abc"},   // "abc..." = 60 < 100
      {"abc", 60, "ab..."},  // equality is too wide, even for the last letter
      {"abc", 61, "abc"},
      {"abcdefgh", 65, "abc..."},
      {"abc", 40, "..."},  // not even one letter fits
      {"abc", 0, "..."},
      {"", 0, ""},
      {"\xC5\xBC\xC3\xB3\xC5\x82w", 61, "\xC5\xBC\xC3\xB3\xC5\x82..."},  // cut by characters
  };
  for (const auto& c : cases)
    EXPECT_EQ(skrocTekst(c.text, c.width, tenEach), c.want) << c.text << " " << c.width;
}

TEST(PlaceholderTest, Cases) {
  TKucyk pony;
  pony.imie = "Daisy";
  struct Case {
    std::string text, want;
  } cases[] = {
      {"Hello #PONYNAME# there", " Hello Daisy there"},
      {"", ""},
      {"#PONYNAME#, hi", " #PONYNAME#, hi"},  // joined to punctuation: not a word of its own
      {"#ponyname#", " #ponyname#"},
      {"a  b", " a  b"},
      {"#PONYNAME#", " Daisy"},
  };
  for (const auto& c : cases) EXPECT_EQ(przetworz(c.text, pony), c.want) << c.text;
}

}  // namespace

// The word-search word file: line cutting, trimming, upper case and the byte-order marks;
// and the shipped list, which must fill every board.
#include "world/krzyzowka.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace krzyzowka_test {

namespace {

using Words = std::list<std::string>;

Words read(const std::string& bytes) {
  testutil::TempDir dir;
  testutil::writeFile(dir.file("slowa.tsc"), bytes);
  return wczytajSlowa(dir.file("slowa.tsc"));
}

TEST(WordFile, LinesAreTrimmedUpperCasedAndEmptyOnesSkipped) {
  struct Case {
    const char* name;
    std::string bytes;
    Words words;
  };
  const Case cases[] = {
      {"plain", "cat\n  Dog\r\n\nx-ray\n", {"CAT", "DOG", "X-RAY"}},
      {"no final line feed", "cat\ndog", {"CAT"}},
      {"blank lines", " \t\r\n\x01\n", {}},
      {"inner spaces stay", "ice cream\n", {"ICE CREAM"}},
      {"repeats stay", "cat\ncat\n", {"CAT", "CAT"}},
      {"utf-8 mark", "\xEF\xBB\xBFstra\xC3\x9F" "e\n", {"STRA\xC3\x9F" "E"}},
      {"utf-16le mark", std::string("\xFF\xFE" "a\0b\0\n\0", 8), {"AB"}},
      {"utf-16be mark", std::string("\xFE\xFF\0o\0k\0\n", 8), {"OK"}},
      // Without a mark every byte is one character: two for each UTF-8 letter.
      {"no mark", "stra\xC3\x9F" "e\n", {"STRA\xC3\x83\xC2\x9F" "E"}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.bytes), c.words) << c.name;
}

TEST(WordFile, AMissingFileIsAStreamError) {
  EXPECT_THROW(wczytajSlowa("/nonexistent/slowa.tsc"), plat::StreamError);
}

TEST(WordFile, TheShippedListFillsEveryBoard) {
  const auto words = wczytajSlowa(std::string(TEST_SOURCE_DIR) + "/../data/dane/lang/eng/slowa.tsc");
  EXPECT_EQ(words.size(), 60u);
  int fitting = 0;
  for (const auto& w : words) {
    const auto n = plat::utf8Decode(w).size();
    EXPECT_GE(n, 3u) << w;
    if (n <= 14) ++fitting;
    for (char c : w) EXPECT_TRUE(c >= 'A' && c <= 'Z') << w;
  }
  // The largest board hides 18 words, the smallest grid is 14 cells wide.
  EXPECT_GE(fitting, 18);
}

}  // namespace

}  // namespace krzyzowka_test

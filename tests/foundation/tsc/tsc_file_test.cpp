#include "foundation/tsc/tsc_file.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_test_util.h"
#include "platform/app.h"
#include "platform/textfile.h"
#include "support/alloc_count.h"
#include "support/cpu_time.h"
#include "support/temp_dir.h"

namespace tsc_file_test {

namespace {

using tsctest::printedBy;

std::vector<std::string> names(const TTSCFile& f) {
  std::vector<std::string> out;
  for (const auto& k : f.KeyList) out.push_back(k->Name);
  return out;
}

// Saving the game switches every later set to look its key up first; these tests start
// from the switch's state at start-up.
class TscFile : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = TTSCFile::_Testing;
    TTSCFile::_Testing = 0;
  }
  void TearDown() override { TTSCFile::_Testing = saved; }
  int saved = 0;
};

TEST_F(TscFile, LookUpFoldsOnlyAtoZ) {
  TTSCFile f;
  f.loadFromText("Farma { Trawa { ilosc = 3 } }");
  struct Case {
    const char* path;
    const char* name;
    const char* want;
  };
  const Case cases[] = {
      {"Farma::Trawa", "ilosc", "3"}, {"fARMA::tRAWA", "ILOSC", "3"},
      {"farma::trawa", "IlOsC", "3"}, {"Farma", "ilosc", ""},
      {"Farma::Trawa", "ilos", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(f.GetStringKey(c.path, c.name, 0), c.want) << c.path;

  // A miss names the key as the caller wrote it.
  auto printed = printedBy([&] { EXPECT_EQ(f.GetNumberKey("FARMA::Ziemia", "Ilosc", 0), 0.0f); });
  EXPECT_EQ(printed, (std::vector<std::string>{"The key FARMA::Ziemia::Ilosc does not exist"}));

  // Only A to Z fold: a capital and a small Polish letter differ.
  f.SetStringKey("p", "\xc5\x81\xc4\x85ka", "meadow", 0, 0);
  EXPECT_EQ(f.GetStringKey("P", "\xc5\x81\xc4\x85KA", 0), "meadow");
  printed = printedBy([&] { EXPECT_EQ(f.GetStringKey("p", "\xc5\x82\xc4\x85ka", 0), ""); });
  EXPECT_EQ(printed.size(), 1u);
}

TEST_F(TscFile, SortIsStableByteOrderAndIndexFindsEveryCase) {
  TTSCFile f;
  f.loadFromText("g { b = 1 a = 2 _x = 3 B = 4 b = 6 }");
  f.SetStringKey("g", "1", "5", 0, 0);
  f.optimizeKeys();
  EXPECT_EQ(names(f), (std::vector<std::string>{"1", "B", "_x", "a", "b", "b"}));
  auto it = std::next(f.KeyList.begin(), 4);
  EXPECT_EQ((*it)->Values[0], "1");
  EXPECT_EQ((*std::next(it))->Values[0], "6");
  // The first key in sorted order wins: the capital spelling, then the first in the text.
  EXPECT_EQ(f.GetStringKey("g", "b", 0), "4");
  EXPECT_EQ(f.GetStringKey("g", "B", 0), "4");
  EXPECT_EQ(f.GetStringKey("g", "A", 0), "2");
  EXPECT_EQ(f.GetStringKey("g", "_X", 0), "3");
  EXPECT_EQ(f.GetStringKey("g", "1", 0), "5");
  // The index-free look-up agrees.
  for (const char* n : {"b", "B", "a", "_x", "1", "zz"})
    EXPECT_EQ(f.ResolveKey("G", n), f._ResolveKey("G", n)) << n;
}

TEST_F(TscFile, LongNamesSortByEveryByteAndStayStable) {
  TTSCFile f;
  const char* set[] = {"abcdefghZ", "abcdefgh",         "abcdefghA", "abcdefg",
                       "abcdefgh",  "abcdefgh\xc5\x82", "abcdefghZ"};
  for (int i = 0; i < 7; ++i) f.SetNumberKey("g", set[i], static_cast<float>(i), 0, 0);
  f.optimizeKeys();
  std::vector<std::string> got;
  for (const auto& k : f.KeyList) got.push_back(k->Name + "/" + k->Values[0].substr(0, 1));
  // Equal names keep their list order: each key set under a known initial went
  // directly after that initial's first key, so 4 stood before 1.
  EXPECT_EQ(got, (std::vector<std::string>{"abcdefg/3", "abcdefgh/4", "abcdefgh/1", "abcdefghA/2",
                                           "abcdefghZ/0", "abcdefghZ/6", "abcdefgh\xc5\x82/5"}));
}

TEST_F(TscFile, DuplicateKeysInTextFirstWins) {
  TTSCFile f;
  f.loadFromText("g { k = 1 k = 2 }");
  EXPECT_EQ(f.GetStringKey("g", "k", 0), "1");
}

// A group opened again later in the text, in another spelling: its keys join the first
// one's, for look-ups, lists and the first key's win alike.
TEST_F(TscFile, AGroupOpenedAgainIsOneGroup) {
  TTSCFile f;
  f.loadFromText("g { s { a = 1 k = 1 } } other { x = 0 } G { S { b = 2 k = 2 } }");
  EXPECT_EQ(f.GetStringKey("g::s", "b", 0), "2");
  EXPECT_EQ(f.GetStringKey("G::S", "a", 0), "1");
  EXPECT_EQ(f.GetStringKey("g::s", "k", 0), "1");
  std::vector<std::string> names;
  for (const auto& k : f.GetKeyList("g::s")) names.push_back(k->Name + "=" + k->Values[0]);
  // By name, and in the text's order within a name.
  EXPECT_EQ(names, (std::vector<std::string>{"a=1", "b=2", "k=1", "k=2"}));
}

TEST_F(TscFile, SetIntoLoadedObject) {
  TTSCFile f;
  f.loadFromText("g { apple = 1 zebra = 2 }");
  f.SetStringKey("g", "Avocado", "x", 0, 0);
  f.SetStringKey("g", "moose", "y", 0, 0);
  EXPECT_EQ(f.GetStringKey("g", "avocado", 0), "x");
  EXPECT_EQ(f.GetStringKey("g", "MOOSE", 0), "y");
  EXPECT_EQ(f.GetStringKey("g", "apple", 0), "1");
  // A new initial goes to the end; a known one right after that initial's first key.
  EXPECT_EQ(names(f), (std::vector<std::string>{"apple", "Avocado", "zebra", "moose"}));
}

TEST_F(TscFile, SettingTwiceWithoutLookUpMakesTwoKeys) {
  TTSCFile f;
  f.SetNumberKey("g", "k", 1, 0, 0);
  f.SetNumberKey("g", "k", 2, 0, 0);
  EXPECT_EQ(f.KeyList.size(), 2u);
  // The first one set holds the initial's slot.
  EXPECT_EQ(f.GetNumberKey("g", "k", 0), 1.0f);

  TTSCFile h;
  h.SetNumberKey("g", "ka", 0, 0, 0);
  h.SetNumberKey("g", "k", 1, 0, 0);
  h.SetNumberKey("g", "k", 2, 0, 0);
  // Each new key goes directly after the slot's key, so the newest is met first.
  EXPECT_EQ(h.GetNumberKey("g", "k", 0), 2.0f);

  // With lookUp (or a later index) the key is found and changed in place.
  h.SetNumberKey("g", "k", 3, 0, 1);
  h.SetNumberKey("g", "k", 4, 1, 0);
  EXPECT_EQ(h.KeyList.size(), 3u);
  EXPECT_EQ(h.GetNumberKey("g", "k", 0), 3.0f);
  EXPECT_EQ(h.GetNumberKey("g", "k", 1), 4.0f);
}

TEST_F(TscFile, TestingFlagForcesLookUp) {
  TTSCFile f;
  TTSCFile::_Testing = 1;
  f.SetStringKey("g", "k", "a", 0, 0);
  f.SetStringKey("g", "K", "b", 0, 0);
  TTSCFile::_Testing = 0;
  EXPECT_EQ(f.KeyList.size(), 1u);
  EXPECT_EQ(f.GetStringKey("g", "k", 0), "b");
}

TEST_F(TscFile, SparseIndicesAndValuesPastTheCount) {
  TTSCFile f;
  f.SetNumberKey("g", "k", 7, 3, 0);
  auto k = f.ResolveKey("g", "k");
  ASSERT_TRUE(k);
  EXPECT_EQ(k->ValueCount, 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(k->value(i), "");
    EXPECT_EQ(k->valueType(i), 0);
  }
  EXPECT_EQ(k->valueType(3), 1);
  EXPECT_EQ(f.GetStringKey("g", "k", 3), "7.00000000");
  EXPECT_EQ(f.GetStringKey("g", "k", 999), "");
  EXPECT_EQ(f.GetNumberKey("g", "k", 500), 0.0f);
}

TEST_F(TscFile, IndicesOutsideTheArraysAreRefused) {
  TTSCFile f;
  f.SetStringKey("g", "k", "a", 0, 0);
  auto printed = printedBy([&] {
    f.SetStringKey("g", "k", "b", 1000, 0);
    f.SetNumberKey("g", "k", 1, -1, 0);
    EXPECT_EQ(f.GetStringKey("g", "k", 1000), "");
    EXPECT_EQ(f.GetNumberKey("g", "k", -5), 0.0f);
  });
  EXPECT_EQ(printed.size(), 4u);
  EXPECT_EQ(printed[0], "ERROR: Value index 1000 is outside 0 to 999 for the key g::k");
  EXPECT_EQ(f.ResolveKey("g", "k")->ValueCount, 1);
  EXPECT_EQ(f.KeyList.size(), 1u);
}

TEST_F(TscFile, NumberFormatsAndConversion) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {5.0f, "5.00000000"},         {0.5f, "0.500000000"},     {100.0f, "100.000000"},
      {60.0f, "60.0000000"},        {0.1f, "0.100000001"},     {-2.0f, "-2.00000000"},
      {123456792.0f, "123456792."}, {1e10f, "1.00000000e+10"}, {1e-5f, "9.99999975e-06"}};
  TTSCFile f;
  for (const Case& c : cases) {
    f.SetNumberKey("g", "n", c.value, 0, 1);
    EXPECT_EQ(f.GetStringKey("g", "n", 0), c.text);
    EXPECT_EQ(f.GetNumberKey("g", "n", 0), c.value) << c.text;
  }
  // Reading converts like atof, whatever the type.
  f.SetStringKey("g", "s", "  12abc", 0, 0);
  f.SetStringKey("g", "t", "abc", 0, 0);
  EXPECT_EQ(f.GetNumberKey("g", "s", 0), 12.0f);
  EXPECT_EQ(f.GetNumberKey("g", "t", 0), 0.0f);
}

TEST_F(TscFile, EmptyAndWideInitialsGetSlots) {
  TTSCFile f;
  f.SetStringKey("g", "", "empty", 0, 0);
  f.SetStringKey("g",
                 "\xc4\x85"
                 "a",
                 "1", 0, 0);  // ąa
  f.SetStringKey("g", "zz", "2", 0, 0);
  f.SetStringKey("g",
                 "\xc4\x85"
                 "b",
                 "3", 0, 0);                    // ąb
  f.SetStringKey("g", "\xc4\x99x", "4", 0, 0);  // ęx
  f.SetStringKey("g", "\xc3\xa9t", "5", 0, 0);  // ét, initial below 256
  EXPECT_EQ(f.GetStringKey("g", "", 0), "empty");
  EXPECT_EQ(f.GetStringKey("G",
                           "\xc4\x85"
                           "A",
                           0),
            "1");
  EXPECT_EQ(f.GetStringKey("g",
                           "\xc4\x85"
                           "b",
                           0),
            "3");
  EXPECT_EQ(f.GetStringKey("g", "\xc4\x99X", 0), "4");
  EXPECT_EQ(f.GetStringKey("g", "\xc3\xa9T", 0), "5");
  EXPECT_EQ(f.GetStringKey("g", "zz", 0), "2");
  // They survive the sort of a reload too.
  f.optimizeKeys();
  EXPECT_EQ(f.GetStringKey("g", "\xc4\x99x", 0), "4");
  EXPECT_EQ(f.GetStringKey("g", "", 0), "empty");
}

TEST_F(TscFile, LoadReplacesContentAndKeepsDefinitions) {
  TTSCFile f;
  f.loadFromText("#define big 99\na { x = 1 }");
  f.SetStringKey("a", "y", "set", 0, 0);
  f.CreateGroup("", "extra");
  f.loadFromText("b { z = BIG }");
  auto printed = printedBy([&] {
    EXPECT_EQ(f.GetStringKey("a", "x", 0), "");
    EXPECT_EQ(f.GetStringKey("a", "y", 0), "");
  });
  EXPECT_EQ(printed.size(), 2u);
  EXPECT_EQ(f.GetStringKey("b", "z", 0), "99");
  ASSERT_EQ(f.GroupList.size(), 1u);
  EXPECT_EQ(f.GroupList[0]->Name, "b");
}

TEST_F(TscFile, LinesCountOnAcrossLoads) {
  TTSCFile f;
  f.loadFromText("a { }\n\n");
  auto printed = printedBy([&] { f.loadFromText("$"); });
  EXPECT_EQ(printed,
            (std::vector<std::string>{"ERROR: Unknown character ('$') at line 3, character 2"}));
}

TEST_F(TscFile, ListsByFoldedPath) {
  TTSCFile f;
  f.loadFromText("Profile { chmury { a = 1 } b = 2 } other { c = 3 }");
  f.CreateGroup("profile::CHMURY", "deep");
  f.SetStringKey("PROFILE::chmury", "d", "4", 0, 0);
  auto keys = f.GetKeyList("profile::chmury");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0]->Name, "a");
  EXPECT_EQ(keys[1]->Name, "d");
  auto groups = f.GetGroupList("PROFILE");
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0]->Name, "chmury");
  EXPECT_EQ(f.GetGroupList("").size(), 2u);
  EXPECT_EQ(f.GetGroupList("Profile::Chmury").size(), 1u);
  // The lists share the file's objects.
  keys[0]->Values[0] = "changed";
  EXPECT_EQ(f.GetStringKey("profile::chmury", "a", 0), "changed");
}

TEST_F(TscFile, LoadDecodesEveryEncodingAndPrintsThePath) {
  testutil::TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"latin1.tsc", "g{s=\"caf\xe9\"}"},
      {"utf8.tsc", "\xef\xbb\xbfg{s=\"caf\xc3\xa9\"}"},
      {"utf16le.tsc", std::string("\xff\xfeg\0{\0s\0=\0\"\0c\0a\0f\0\xe9\0\"\0}\0", 24)},
      {"utf16be.tsc", std::string("\xfe\xff\0g\0{\0s\0=\0\"\0c\0a\0f\0\xe9\0\"\0}", 24)},
  };
  for (const Case& c : cases) {
    const std::string path = dir.file(c.name);
    testutil::writeFile(path, c.bytes);
    TTSCFile f;
    auto printed = printedBy([&] { f.Load(path); });
    EXPECT_EQ(printed, std::vector<std::string>{path});
    EXPECT_EQ(f.GetStringKey("g", "s", 0), "caf\xc3\xa9") << c.name;
  }
}

// A player who started the game from a desktop sees the line too: it is a whole line on
// standard error and the text of a message box, and the program ends with status 255.
TEST(TscFileDeathTest, MissingFileEndsTheProgramNamingIt) {
  testutil::TempDir dir;
  const std::string path = dir.file("nowhere/teksty.tsc");
  EXPECT_EXIT(
      {
        plat::setMessageBoxHandler([](const std::string& text, bool serious) {
          std::fprintf(stderr, "box%s: %s|\n", serious ? " (serious)" : "", text.c_str());
        });
        TTSCFile f;
        f.Load(path);
      },
      testing::ExitedWithCode(255),
      "^Error reading from stream: [^\n]*nowhere/teksty\\.tsc\n"
      "box \\(serious\\): Error reading from stream: [^\n]*nowhere/teksty\\.tsc\\|\n$");
}

// Error lines of a text: a character outside printable ASCII is escaped, each error is
// printed once, and a text full of errors shows 20 of them and counts the rest.
TEST_F(TscFile, ErrorLinesAreEscapedShownOnceAndCapped) {
  std::string noise(512, '\0');
  std::mt19937 rng(30);
  for (char& c : noise) c = static_cast<char>(rng());
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;  // empty: only the cap is checked
  } cases[] = {
      {"escape byte", "a=\x1b 1 ",
       {"ERROR: Unknown character ('\\x1b') at line 1, character 3"}},
      {"NUL and a letter beyond Latin-1", std::string("a\0\xc5\x82=1 ", 7),
       {"ERROR: Unknown character ('\\x00') at line 1, character 2",
        "ERROR: Unknown character ('\\u0142') at line 1, character 3"}},
      {"escape sequence", "s=\"\\\x07\" ",
       {"ERROR: Unknown escape sequence ('\\\\x07') at line 1, character 5"}},
      {"cut short", "opcje{\n\thints=0.00000000\n\tdzwiek=5.0000",
       {"ERROR: Unexpected end of file at line 3, character 15"}},
      {"noise", plat::decodeText(noise), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTSCFile f;
    const auto printed = printedBy([&] { f.loadFromText(c.text); });
    for (const std::string& line : printed)
      for (char ch : line) EXPECT_TRUE(ch >= 32 && ch <= 126) << line;
    if (!c.lines.empty()) {
      EXPECT_EQ(printed, c.lines);
      EXPECT_EQ(f.lastLoadErrors(), static_cast<int>(c.lines.size()));
      continue;
    }
    ASSERT_EQ(printed.size(), static_cast<std::size_t>(tsc::kMaxErrorLines) + 1);
    const int rest = f.lastLoadErrors() - tsc::kMaxErrorLines;
    ASSERT_GT(rest, 1);
    EXPECT_EQ(printed.back(),
              "ERROR: " + std::to_string(rest) + " more errors in this text not shown");
    // Once the text is read, a new one starts its own count.
    const auto next = printedBy([&] { f.loadFromText("$"); });
    EXPECT_EQ(next.size(), 1u);
  }
}

long residentKb(const std::string& field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  return -1;
}

// Random bytes make an error of nearly every character; the file keeps the lines it shows
// and a count, so reading them costs memory in proportion to the text, not to its errors.
TEST_F(TscFile, RandomBytesAreReadInMemoryOfTheTextsOrder) {
  std::string bytes(std::size_t{4} << 20, '\0');
  std::mt19937_64 rng(50);
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t w = rng();
    std::memcpy(&bytes[i], &w, 8);
  }
  std::string text = plat::decodeText(bytes);
  const double textMb = double(text.size()) / (1 << 20);
  TTSCFile f;
  // Freed pages go back, so that reusing them shows as growth too; the high-water mark
  // starts again from here.
  malloc_trim(0);
  if (!std::ofstream("/proc/self/clear_refs").write("5", 1)) GTEST_SKIP() << "no clear_refs";
  const long start = residentKb("VmRSS:");
  if (start < 0) GTEST_SKIP() << "no /proc/self/status";
  const auto printed = printedBy([&] { f.loadFromText(std::move(text)); });
  const double grownMb = double(residentKb("VmHWM:") - start) / 1024;
  ASSERT_GT(f.lastLoadErrors(), 500000);
  EXPECT_EQ(printed.size(), static_cast<std::size_t>(tsc::kMaxErrorLines) + 1);
  // The text itself and what little it makes; a set entry per error line is 30 MB more.
  EXPECT_LT(grownMb, 2 * textMb + 4) << "text " << textMb << " MB";
}


TEST_F(TscFile, HoldsKeysByFoldedPath) {
  TTSCFile f;
  f.loadFromText("top = 1\nProfile { chmury { a = 1 } Gazeta { N1 { } } b = 2 } other { }");
  f.SetStringKey("made::Here", "k", "v", 0, 0);
  struct Case {
    const char* path;
    bool holds;
  } cases[] = {
      {"", true},
      {"Profile", true},
      {"PROFILE::CHMURY", true},
      {"profile::chmury", true},
      // Groups with only subgroups, or nothing, hold no keys.
      {"Profile::Gazeta", false},
      {"Profile::Gazeta::N1", false},
      {"other", false},
      {"Profile::chmury::a", false},
      {"chmury", false},
      {"MADE::here", true},
  };
  for (const Case& c : cases) EXPECT_EQ(f.holdsKeys(c.path), c.holds) << c.path;
  // A key placed after the first question is seen at the next.
  f.SetStringKey("other", "k", "v", 0, 0);
  EXPECT_TRUE(f.holdsKeys("OTHER"));
  TTSCFile empty;
  EXPECT_FALSE(empty.holdsKeys(""));
}

// The question is answered from the paths' table: no key object, no copy of a value.
TEST_F(TscFile, HoldsKeysMakesNoKeyObjects) {
  if (!testutil::counting()) GTEST_SKIP() << "allocations are not counted in this build";
  std::string text;
  for (int g = 0; g < 500; ++g) {
    text += "G" + std::to_string(g) + " {\n";
    for (int k = 0; k < 20; ++k)
      text += "k" + std::to_string(k) + " = \"" + std::string(100, 'x') + "\"\n";
    text += "}\n";
  }
  TTSCFile f;
  f.loadFromText(text);
  const long before = testutil::allocations();
  EXPECT_TRUE(f.holdsKeys("g499"));
  EXPECT_FALSE(f.holdsKeys("g500"));
  for (int g = 0; g < 500; ++g) EXPECT_TRUE(f.holdsKeys("G" + std::to_string(g)));
  // The table and a mark per path, once.
  EXPECT_LT(testutil::allocations() - before, 10);
}

// A text of `uses` lines, each using a definition of `size` bytes once.
std::string definitionUses(std::size_t size, int uses) {
  std::string text = "#define d \"" + std::string(size, 'x') + "\"\ng {\n";
  for (int i = 0; i < uses; ++i) text += "k" + std::to_string(i) + " = d\n";
  return text + "}\n";
}

TEST_F(TscFile, DefinitionsExpandWithinABudgetOfTheTextsSize) {
  // Lines of 10 to 13 bytes expanding to 1000 each: the budget of four times the text and
  // 64 KiB holds about 75 of them.
  int read = 0, refused = 0;
  for (int uses = 60; uses <= 90; ++uses) {
    const std::string text = definitionUses(1000, uses);
    const bool fits = std::size_t(uses) * 1000 <= TTSCFile::expansionBudget(text.size());
    TTSCFile f;
    const auto printed = printedBy([&] { f.loadFromText(text, "dane/a.tsc"); });
    SCOPED_TRACE(uses);
    EXPECT_EQ(f.lastLoadRefused(), !fits);
    if (fits) {
      ++read;
      EXPECT_TRUE(printed.empty());
      EXPECT_EQ(f.lastLoadErrors(), 0);
      EXPECT_EQ(f.GetStringKey("g", "k" + std::to_string(uses - 1), 0), std::string(1000, 'x'));
    } else {
      ++refused;
      ASSERT_EQ(printed.size(), 1u);
      EXPECT_EQ(printed[0].rfind("dane/a.tsc: definitions expand to more than ", 0), 0u)
          << printed[0];
      EXPECT_NE(printed[0].find("; the file is refused"), std::string::npos);
      EXPECT_GE(f.lastLoadErrors(), 1);
      // Refused whole: the file reads as an empty one.
      EXPECT_EQ(f.KeyList.size(), 0u);
      EXPECT_TRUE(f.GroupList.empty());
      EXPECT_FALSE(f.holdsKeys("g"));
    }
  }
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

// The errors of a refused text, the parser's too, are told before the line refusing it.
TEST_F(TscFile, ARefusedTextsErrorsComeBeforeItsRefusal) {
  const std::string text = "= 1\n" + definitionUses(1000, 200);
  TTSCFile f;
  const auto printed = printedBy([&] { f.loadFromText(text, "dane/a.tsc"); });
  EXPECT_TRUE(f.lastLoadRefused());
  ASSERT_GE(printed.size(), 2u);
  for (std::size_t i = 0; i + 1 < printed.size(); ++i)
    EXPECT_EQ(printed[i].rfind("ERROR: ", 0), 0u) << printed[i];
  EXPECT_EQ(printed.back().rfind("dane/a.tsc: definitions expand to more than ", 0), 0u)
      << printed.back();
}

// A megabyte defined once and used eight times on each of 20,000 lines would be 160 GB of
// values: the text is refused early, at a cost of the order of its size.
TEST_F(TscFile, ADefinitionBombIsRefusedInMemoryOfTheTextsOrder) {
  std::string text = "#define big \"" + std::string(std::size_t{1} << 20, 'x') + "\"\nbomb {\n";
  for (int i = 0; i < 20000; ++i) text += "k" + std::to_string(i) + "=big,big,big,big,big,big,big,big\n";
  text += "}\n";
  const double textMb = double(text.size()) / (1 << 20);
  TTSCFile f;
  malloc_trim(0);
  if (!std::ofstream("/proc/self/clear_refs").write("5", 1)) GTEST_SKIP() << "no clear_refs";
  const long start = residentKb("VmRSS:");
  const double cpu = testutil::threadCpuSeconds();
  const auto printed = printedBy([&] { f.loadFromText(std::move(text), "Ann.prof"); });
  const double grownMb = double(residentKb("VmHWM:") - start) / 1024;
  EXPECT_TRUE(f.lastLoadRefused());
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.back().rfind("Ann.prof: definitions expand", 0), 0u) << printed.back();
  EXPECT_LT(grownMb, 4 * textMb + 8);
  EXPECT_LT(testutil::threadCpuSeconds() - cpu, 5.0);
  // The object takes the next text as any other.
  f.loadFromText("#define small 5\ng { a = small }");
  EXPECT_EQ(f.GetStringKey("g", "a", 0), "5");
  EXPECT_FALSE(f.lastLoadRefused());
}

// Each name is found through a table: 120,000 definitions, each used once, read in a
// fraction of a second where a walk of the list took over thirty.
TEST_F(TscFile, ManyDefinitionsAreLookedUpByName) {
  std::string text;
  const int n = 120000;
  for (int i = 0; i < n; ++i) text += "#define D" + std::to_string(i) + " " + std::to_string(i) + "\n";
  text += "g {\n";
  for (int i = 0; i < n; ++i) text += "k" + std::to_string(i) + " = d" + std::to_string(i) + "\n";
  text += "}\n";
  // The same keys with their values written in place: the cost of the text without look-ups,
  // measured in the same run, so a slow build or a busy machine moves both alike.
  std::string plain;
  for (int i = 0; i < n; ++i) plain += "#define D" + std::to_string(i) + " " + std::to_string(i) + "\n";
  plain += "g {\n";
  for (int i = 0; i < n; ++i) plain += "k" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  plain += "}\n";
  TTSCFile f;
  double cpu = testutil::threadCpuSeconds();
  f.loadFromText(plain);
  const double plainCpu = testutil::threadCpuSeconds() - cpu;
  cpu = testutil::threadCpuSeconds();
  f.loadFromText(text);
  EXPECT_LT(testutil::threadCpuSeconds() - cpu, 4 * plainCpu + 0.5);
  EXPECT_EQ(f.lastLoadErrors(), 0);
  EXPECT_EQ(f.GetStringKey("g", "k0", 0), "0");
  EXPECT_EQ(f.GetStringKey("g", "k119999", 0), "119999");
}

}  // namespace

}  // namespace tsc_file_test

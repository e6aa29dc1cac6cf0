/*
 * Checks the exact text a configuration is saved as, and that reading this text back gives the
 * same values. The tests fill a file object through the API or from a text, take the result from
 * saveToText or SaveTSCFile, and compare it with literal text or with a second object that has
 * loaded it. A group needs its own record, made by CreateTSCGroup or by loading a text, before its
 * keys show up in the output; setting a key does not make one. The tests that touch the disk work
 * in a temporary folder and also cover the encoding, the replacing of an old file and saves that
 * fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_test_util.h"
#include "platform/textfile.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using tsctest::printedBy;

TEST(TscWriter, SettingsFileBytes) {
  testutil::TempDir dir;
  auto f = CreateTSCFile();
  CreateTSCGroup(f, "", "opcje");
  // Numbers set through the API are written with nine significant digits: 5 becomes 5.00000000 and
  // 0.5 becomes 0.500000000. Nine digits are enough to bring a float back unchanged.
  SetTSCNumberKey(f, "opcje", "hints", 0, 0, 0);
  SetTSCNumberKey(f, "opcje", "dzwiek", 5, 0, 0);
  SetTSCNumberKey(f, "opcje", "muzyka", 5, 0, 0);
  SetTSCNumberKey(f, "opcje", "windowed", 1, 0, 0);
  SetTSCStringKey(f, "opcje", "lang", "eng", 0, 0);
  const std::string path = dir.file("opcje.tsc");
  std::vector<std::string> printed = printedBy([&] { EXPECT_EQ(SaveTSCFile(f, path), 0); });
  EXPECT_TRUE(printed.empty());
  // The keys stand in the order they were set. The bytes are read raw, so a carriage return or a
  // byte order mark would fail the comparison.
  EXPECT_EQ(testutil::readFile(path),
            "opcje{\n"
            "\thints=0.00000000\n"
            "\tdzwiek=5.00000000\n"
            "\tmuzyka=5.00000000\n"
            "\twindowed=1.00000000\n"
            "\tlang=\"eng\"\n"
            "}\n");
}

// One row of the table: fill puts the content into a fresh file and text is the whole output
// expected. The name also becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct WriteCase {
  const char* name;
  std::function<void(const TSCFilePtr&)> fill;
  std::string text;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteTable : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteTable, WrittenText) {
  auto f = CreateTSCFile();
  GetParam().fill(f);
  EXPECT_EQ(f->saveToText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    TscWriter, WriteTable,
    testing::Values(WriteCase{"KeysWithoutGroupsWriteNothing",
                              [](const TSCFilePtr& f) { SetTSCStringKey(f, "g", "k", "v", 0, 0); },
                              ""},
                    WriteCase{"TopLevelKeyNeverWritten",
                              [](const TSCFilePtr& f) {
                                // The key at the empty path has no group to stand in and is left
                                // out. G and g are one group, written in the spelling it was
                                // created with.
                                CreateTSCGroup(f, "", "g");
                                SetTSCStringKey(f, "", "top", "v", 0, 0);
                                SetTSCStringKey(f, "G", "k", "v", 0, 0);
                              },
                              "g{\n\tk=\"v\"\n}\n"},
                    WriteCase{"GroupRecordTwiceWrittenOnce",
                              [](const TSCFilePtr& f) {
                                // The third call names the first group again in another letter
                                // case. The first record decides the spelling and the place, so g
                                // stays ahead of h.
                                CreateTSCGroup(f, "", "g");
                                CreateTSCGroup(f, "", "h");
                                CreateTSCGroup(f, "", "G");
                                SetTSCNumberKey(f, "g", "k", 1, 0, 0);
                              },
                              "g{\n\tk=1.00000000\n}\nh{\n}\n"},
                    // Names with "::" give two groups one full path; each stands once
                    // under its own parent.
                    WriteCase{"OneFullPathUnderTwoParents",
                              [](const TSCFilePtr& f) {
                                // Group b::c under a and group c under a::b both have the full
                                // path a::b::c, so the full path alone cannot tell whether a group
                                // has been written. The last call repeats the third in other
                                // letter case and adds nothing.
                                CreateTSCGroup(f, "", "a");
                                CreateTSCGroup(f, "a", "b");
                                CreateTSCGroup(f, "a", "b::c");
                                CreateTSCGroup(f, "a::b", "c");
                                CreateTSCGroup(f, "A", "B::C");
                              },
                              "a{\n\tb{\n\t\tc{\n\t\t}\n\t}\n\tb::c{\n\t}\n}\n"},
                    WriteCase{"GroupWithoutParentRecordNotWritten",
                              [](const TSCFilePtr& f) {
                                // No record exists for the group called missing, so b has no
                                // parent to be written under and its key is dropped with it.
                                CreateTSCGroup(f, "", "a");
                                CreateTSCGroup(f, "missing", "b");
                                SetTSCStringKey(f, "missing::b", "k", "v", 0, 0);
                              },
                              "a{\n}\n"},
                    WriteCase{"MixedValuesNoSpaces",
                              [](const TSCFilePtr& f) {
                                CreateTSCGroup(f, "", "g");
                                SetTSCNumberKey(f, "g", "k", 1, 0, 0);
                                SetTSCStringKey(f, "g", "k", "a", 1, 0);
                                SetTSCNumberKey(f, "g", "k", 0.5, 2, 0);
                                SetTSCStringKey(f, "g", "e", "", 0, 0);
                              },
                              "g{\n\tk=1.00000000,\"a\",0.500000000\n\te=\"\"\n}\n"},
                    WriteCase{"SubgroupAfterKeysOneTabDeeper",
                              [](const TSCFilePtr& f) {
                                // Keys come before subgroups whatever the order of the calls: imie
                                // is set last and still stands ahead of chmury. Paths match in any
                                // letter case, while the output keeps each group's created
                                // spelling.
                                CreateTSCGroup(f, "", "Profile");
                                CreateTSCGroup(f, "profile", "chmury");
                                CreateTSCGroup(f, "PROFILE::chmury", "c1");
                                SetTSCNumberKey(f, "profile::chmury::c1", "x", 2, 0, 0);
                                SetTSCNumberKey(f, "profile::chmury", "ilosc", 1, 0, 0);
                                SetTSCStringKey(f, "Profile", "imie", "Ann", 0, 0);
                              },
                              "Profile{\n\timie=\"Ann\"\n\tchmury{\n\t\tilosc=1.00000000\n"
                              "\t\tc1{\n\t\t\tx=2.00000000\n\t\t}\n\t}\n}\n"},
                    // Values that would not read back bare are quoted.
                    WriteCase{"QuotesAndBackslashesEscaped",
                              [](const TSCFilePtr& f) {
                                // The value is say "hi" \o/ and each quote and backslash in it
                                // gets a backslash in front; the forward slash stays as it is.
                                CreateTSCGroup(f, "", "g");
                                SetTSCStringKey(f, "g", "n", "say \"hi\" \\o/", 0, 0);
                              },
                              "g{\n\tn=\"say \\\"hi\\\" \\\\o/\"\n}\n"},
                    WriteCase{"KeyWithoutValues",
                              [](const TSCFilePtr& f) {
                                // A key without values is still written, with one empty quoted
                                // string after the equals sign.
                                CreateTSCGroup(f, "", "g");
                                CreateTSCKey(f, "g", "k");
                              },
                              "g{\n\tk=\"\"\n}\n"},
                    WriteCase{"SkippedIndex",
                              [](const TSCFilePtr& f) {
                                // Index 0 was never set, yet it is written as an empty string so
                                // that 3 keeps its position at index 1.
                                CreateTSCGroup(f, "", "g");
                                SetTSCNumberKey(f, "g", "k", 3, 1, 0);
                              },
                              "g{\n\tk=\"\",3.00000000\n}\n"},
                    WriteCase{"NonFiniteNumber",
                              [](const TSCFilePtr& f) {
                                // The text inf is not in a form that reads as a number, so it is
                                // quoted although it was set as one.
                                CreateTSCGroup(f, "", "g");
                                SetTSCNumberKey(f, "g", "k", std::numeric_limits<float>::infinity(),
                                                0, 0);
                              },
                              "g{\n\tk=\"inf\"\n}\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// Groups made without keys have paths the file never numbered: far more of them than of
// its keys' paths.
TEST(TscWriter, ManyGroupsWithoutKeysAreAllWritten) {
  auto f = CreateTSCFile();
  std::string expected;
  for (int i = 0; i < 100; ++i) {
    const std::string name = "g" + std::to_string(i);
    CreateTSCGroup(f, "", name);
    CreateTSCGroup(f, name, "s");
    expected += name + "{\n\ts{\n" + (i == 7 ? "\t\tk=1.00000000\n" : "") + "\t}\n}\n";
  }
  // The single key comes after all two hundred groups, so g7::s has to be matched to a group
  // record made long before the path had a key.
  SetTSCNumberKey(f, "g7::s", "k", 1, 0, 0);
  EXPECT_EQ(f->saveToText(), expected);
}

// Values are checked and copied eight bytes at a time: quotes, points and other bytes on
// either side of those words' edges, short and long.
TEST(TscWriter, ValueFormsAroundWordEdges) {
  struct Case {
    std::string text;
    int type;
    std::string written;
  };
  // A value typed as number stays bare only if it has a number's form, such as -2, 1.5 or
  // 12345e+7; an empty text, a second point or a foreign byte puts it in quotes. 1.345678. has
  // points at offsets 1 and 8, so the second lies just past the first eight bytes. Among the
  // strings, the quote in abcdefg" is the eighth byte, the backslash after abcdefgh the ninth, and
  // the one after 65 letters sits at offset 65, the second byte of the ninth word.
  const std::vector<Case> cases = {
      {"7", tsc::kTypeNumber, "7"},
      {"1.5", tsc::kTypeNumber, "1.5"},
      {"12345678", tsc::kTypeNumber, "12345678"},
      {"1234.678", tsc::kTypeNumber, "1234.678"},
      {"1234567.9", tsc::kTypeNumber, "1234567.9"},  // the point in both words
      {"123456789.5", tsc::kTypeNumber, "123456789.5"},
      {"-2", tsc::kTypeNumber, "-2"},
      {"12345e+7", tsc::kTypeNumber, "12345e+7"},
      {"", tsc::kTypeNumber, "\"\""},
      {"1.2.3", tsc::kTypeNumber, "\"1.2.3\""},
      {"1234.56.8", tsc::kTypeNumber, "\"1234.56.8\""},
      {"1.345678.", tsc::kTypeNumber, "\"1.345678.\""},
      {"1234567a", tsc::kTypeNumber, "\"1234567a\""},
      {"12345/78", tsc::kTypeNumber, "\"12345/78\""},  // the bytes either side of the digits
      {"1234567:", tsc::kTypeNumber, "\"1234567:\""},
      {"123456789:", tsc::kTypeNumber, "\"123456789:\""},
      {"12\xc2\xb3", tsc::kTypeNumber, "\"12\xc2\xb3\""},
      {"abcdefgh", tsc::kTypeString, "\"abcdefgh\""},
      {"a\\", tsc::kTypeString, "\"a\\\\\""},
      {"abc\"", tsc::kTypeString, "\"abc\\\"\""},
      {"abcdefg\"", tsc::kTypeString, "\"abcdefg\\\"\""},
      {"abcdefgh\\", tsc::kTypeString, "\"abcdefgh\\\\\""},
      {"abcdefghijklmnop\"q", tsc::kTypeString, "\"abcdefghijklmnop\\\"q\""},
      {std::string(70, 'x'), tsc::kTypeString, "\"" + std::string(70, 'x') + "\""},
      {std::string(65, 'x') + "\\" + std::string(4, 'y'), tsc::kTypeString,
       "\"" + std::string(65, 'x') + "\\\\" + std::string(4, 'y') + "\""},
  };
  auto f = CreateTSCFile();
  CreateTSCGroup(f, "", "g");
  std::string expected = "g{\n";
  // Each key its own initial: keys that share one are not listed in the order made.
  const auto name = [](std::size_t i) { return std::string(1, char('a' + i)) + "k"; };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // setValue on the key itself allows a text such as 1.2.3 to be typed as a number;
    // SetTSCNumberKey takes a float and could not produce it.
    CreateTSCKey(f, "g", name(i))->setValue(0, cases[i].text, cases[i].type);
    expected += "\t" + name(i) + "=" + cases[i].written + "\n";
  }
  expected += "}\n";
  EXPECT_EQ(f->saveToText(), expected);
  // Read back, every value is what was written.
  auto g = CreateTSCFile();
  g->loadFromText(f->saveToText());
  // Only the texts are compared. A number written in quotes, such as 1.2.3, comes back typed as a
  // string.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(GetTSCStringKey(g, "g", name(i), 0), cases[i].text) << cases[i].text;
}

// Every key's values as (text, type), in file order of a fresh read.
std::vector<std::string> dump(const TSCFilePtr& f) {
  // The type is part of each entry, so a bare 1 and a quoted one differ: [1|1] against [1|2].
  std::vector<std::string> out;
  for (const auto& k : f->KeyList) {
    std::string s = k->Path + "::" + k->Name + "=";
    for (int i = 0; i < k->ValueCount; ++i)
      s += "[" + k->Values[i] + "|" + std::to_string(k->ValuesType[i]) + "]";
    out.push_back(s);
  }
  return out;
}

TEST(TscWriter, RepeatedGroupsInATextAreWrittenOnce) {
  auto f = CreateTSCFile();
  // Both outer groups are one group e, and the groups inside them are one group e::e, which
  // collects y and z. The same name at another depth remains a different group.
  f->loadFromText("e { x = 1 e { y = 2 } } e { e { z = 3 } }");
  EXPECT_EQ(f->saveToText(), "e{\n\tx=1\n\te{\n\t\ty=2\n\t\tz=3\n\t}\n}\n");

  // Forty levels, each opened twice: the text stays as small as the keys.
  std::string text;
  // Writing each repeated group with everything below it would double the text at every level, up
  // to 2 to the power 40 copies. Written once, the forty groups and their eighty keys take about
  // 3900 bytes, well under the limit of 8000.
  for (int round = 0; round < 2; ++round) {
    for (int d = 0; d < 40; ++d)
      text += "e{ k" + std::to_string(round) + " = " + std::to_string(d) + " ";
    text += std::string(40, '}') + " ";
  }
  auto deep = CreateTSCFile();
  deep->loadFromText(text);
  const std::string saved = deep->saveToText();
  EXPECT_LT(saved.size(), 8000u);
  auto back = CreateTSCFile();
  back->loadFromText(saved);
  EXPECT_EQ(back->KeyList.size(), deep->KeyList.size());
  EXPECT_EQ(back->saveToText(), saved);
}

TEST(TscWriter, RoundTripOfAWrittenFile) {
  testutil::TempDir dir;
  auto f = CreateTSCFile();
  CreateTSCGroup(f, "", "Profile");
  CreateTSCGroup(f, "Profile", "kucyk");
  // Quotes and backslashes stand at the start, in the middle and at the end, where a wrong escape
  // would swallow the closing quote. The last value holds a character beyond one byte, so this
  // file is saved in the two-byte encoding and the round trip covers that as well.
  const std::vector<std::string> nasty = {"Ann \"the\" Pony",
                                          "back\\slash",
                                          "\\",
                                          "\"",
                                          "\\\"",
                                          "ends with \\",
                                          "",
                                          "line\nbreak\ttab",
                                          "comma, brace } // not a comment",
                                          "Z\xc3\xb3\xc5\x82w"};
  for (std::size_t i = 0; i < nasty.size(); ++i)
    SetTSCStringKey(f, "Profile::kucyk", "imie", nasty[i], static_cast<int>(i), 0);
  // These are compared exactly after loading, not within a tolerance, so the written digits must
  // determine each float fully.
  const float numbers[] = {0, -1.5f, 1e10f, 3e-7f, 123456789.0f};
  for (std::size_t i = 0; i < std::size(numbers); ++i)
    SetTSCNumberKey(f, "Profile", "liczby", numbers[i], static_cast<int>(i), 0);
  SetTSCStringKey(f, "profile", "a", "x", 0, 0);

  const std::string path = dir.file("p.prof");
  ASSERT_EQ(SaveTSCFile(f, path), 0);
  auto g = CreateTSCFile();
  std::vector<std::string> printed = printedBy([&] { LoadTSCFile(g, path); });
  EXPECT_EQ(printed, std::vector<std::string>{path});  // the path, and no reader errors

  for (std::size_t i = 0; i < nasty.size(); ++i)
    EXPECT_EQ(GetTSCStringKey(g, "profile::KUCYK", "imie", static_cast<int>(i)), nasty[i]) << i;
  for (std::size_t i = 0; i < std::size(numbers); ++i)
    EXPECT_EQ(GetTSCNumberKey(g, "Profile", "liczby", static_cast<int>(i)), numbers[i]) << i;
  auto k = g->ResolveKey("Profile", "liczby");
  ASSERT_TRUE(k);
  // Type 1 throughout shows that the numbers were written bare, and type 2 below that the strings,
  // even the empty one, were quoted.
  EXPECT_EQ(k->ValuesType, std::vector<int>(std::size(numbers), 1));
  EXPECT_EQ(g->ResolveKey("Profile::kucyk", "imie")->ValuesType, std::vector<int>(nasty.size(), 2));
  // Setting a key under the lower-case profile made no third group, and the subgroup's path has
  // the spelling of the group that encloses it in the text.
  ASSERT_EQ(g->GroupList.size(), 2u);
  EXPECT_EQ(g->GroupList[1]->Path, "Profile");

  // Once read, saving and reading again changes nothing.
  auto h = CreateTSCFile();
  // The comparison starts from g, which was itself read from a text, so both sides hold values and
  // keys as the reader makes them. The dump adds the types and the key order to what the text
  // shows.
  h->loadFromText(g->saveToText());
  EXPECT_EQ(h->saveToText(), g->saveToText());
  EXPECT_EQ(dump(h), dump(g));
}

TEST(TscWriter, RoundTripOfALoadedText) {
  auto f = CreateTSCFile();
  // The writer puts out the values of definitions, not their names, so g gets 7 and Bob without
  // having seen a definition. Numbers read from a text keep their spelling, which is why 12345e+7
  // is not reformatted to nine digits.
  f->loadFromText(
      "#define seven 7\n#define name 'Bob'\n"
      "a { n = 1.5, -2, 12345e+7, 'x y' b { m = SEVEN, NAME, 'q\\'s' } }");
  auto g = CreateTSCFile();
  g->loadFromText(f->saveToText());
  EXPECT_EQ(g->saveToText(), f->saveToText());
  EXPECT_EQ(GetTSCStringKey(g, "a", "n", 2), "12345e+7");
  EXPECT_EQ(GetTSCStringKey(g, "a::b", "m", 0), "7");
  EXPECT_EQ(GetTSCStringKey(g, "a::b", "m", 1), "Bob");
  EXPECT_EQ(GetTSCStringKey(g, "a::b", "m", 2), "q's");
}

TEST(TscWriter, EncodingFollowsTheWidestCharacter) {
  testutil::TempDir dir;
  struct Case {
    const char* value;
    std::string bytes;
  };
  // The first character is U+00E9 and fits in one byte, so the file has one byte per character and
  // no mark. The second is U+0142 and does not, so the whole file turns to two bytes each, low
  // byte first, after the mark ff fe. Twelve characters and the mark make 26 bytes; the length is
  // given because a string built from the literal alone would end at its first zero byte.
  const Case cases[] = {
      {"caf\xc3\xa9", "g{\n\tk=\"caf\xe9\"\n}\n"},
      {"\xc5\x82", std::string("\xff\xfeg\0{\0\n\0\t\0k\0=\0\"\0\x42\x01\"\0\n\0}\0\n\0", 26)},
  };
  for (const Case& c : cases) {
    auto f = CreateTSCFile();
    CreateTSCGroup(f, "", "g");
    SetTSCStringKey(f, "g", "k", c.value, 0, 0);
    const std::string path = dir.file("enc.tsc");
    ASSERT_EQ(SaveTSCFile(f, path), 0);
    EXPECT_EQ(testutil::readFile(path), c.bytes);
    auto g = CreateTSCFile();
    printedBy([&] { LoadTSCFile(g, path); });
    EXPECT_EQ(GetTSCStringKey(g, "g", "k", 0), c.value);
  }
}

// Sorted, because a directory iterator returns entries in no fixed order.
std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(TscWriter, SaveReplacesTheOldFileWhole) {
  testutil::TempDir dir;
  const std::string path = dir.file("opcje.tsc");
  testutil::writeFile(path, "old{\n}\n");
  auto f = CreateTSCFile();
  CreateTSCGroup(f, "", "new");
  ASSERT_EQ(SaveTSCFile(f, path), 0);
  EXPECT_EQ(testutil::readFile(path), "new{\n}\n");
  // The folder must hold the target alone: any helper file used during the save has to be gone by
  // the end.
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"opcje.tsc"});
}

// A file of many pieces is written as its whole text would be, also when its one wide
// character comes last, after most of the file has gone to the disk.
TEST(TscWriter, LargeFileIsTheBytesOfItsWholeText) {
  testutil::TempDir dir;
  // The first ending fits in one byte per character. The second forces two bytes on the whole
  // file, including the text that came long before it.
  for (const char* last : {"caf\xc3\xa9", "\xc5\x82"}) {
    auto f = CreateTSCFile();
    for (int g = 0; g < 800; ++g) {
      const std::string group = "Grupa" + std::to_string(g);
      CreateTSCGroup(f, "", group);
      for (int k = 0; k < 40; ++k)
        SetTSCStringKey(f, group, "k" + std::to_string(k), "value \"" + std::to_string(k) + "\"", 0,
                        0);
    }
    SetTSCStringKey(f, "Grupa799", "last", last, 0, 0);
    const std::string path = dir.file("big.tsc");
    ASSERT_EQ(SaveTSCFile(f, path), 0);
    const std::string bytes = testutil::readFile(path);
    // Each of the 32000 numbered keys takes 18 to 20 bytes with its escapes, 624000 bytes in all,
    // so the floor holds in the one-byte encoding too.
    EXPECT_GT(bytes.size(), 600000u);
    // A plain truth check keeps a failure from printing two texts of this size; the ending is
    // enough to tell which case broke.
    EXPECT_TRUE(bytes == plat::encodeText(f->saveToText())) << last;
  }
}

TEST(TscWriter, FailedSaveKeepsTheOldAndReportsThePath) {
  testutil::TempDir dir;
  testutil::writeFile(dir.file("plain"), "I am a file");
  testutil::writeFile(dir.file("folder.tsc/inside.txt"), "keep me");
  // Two ways for a save to fail: the first path needs a folder where a plain file stands, the
  // second names a folder that already exists.
  const std::string blocked[] = {dir.file("plain/x.tsc"), dir.file("folder.tsc")};
  auto f = CreateTSCFile();
  CreateTSCGroup(f, "", "g");
  SetTSCStringKey(f, "g", "k", "v", 0, 0);
  for (const std::string& path : blocked) {
    int result = 0;
    std::vector<std::string> printed = printedBy([&] { result = SaveTSCFile(f, path); });
    EXPECT_NE(result, 0) << path;
    // A failed save reports itself twice, by a nonzero result and by exactly one printed line that
    // contains the path.
    ASSERT_EQ(printed.size(), 1u) << path;
    EXPECT_NE(printed[0].find(path), std::string::npos) << printed[0];
  }
  EXPECT_EQ(testutil::readFile(dir.file("plain")), "I am a file");
  EXPECT_EQ(testutil::readFile(dir.file("folder.tsc/inside.txt")), "keep me");
  // The listings show that the failed saves left no partial or helper file, neither beside the
  // targets nor inside the folder.
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"folder.tsc", "plain"}));
  EXPECT_EQ(entries(dir.file("folder.tsc")), std::vector<std::string>{"inside.txt"});
}

}  // namespace

/*
 * Runs texts through a lexer and a parser and checks the keys, groups and definitions that result,
 * along with the lines printed. Reader keeps both objects alive between texts and flattens keys
 * and groups into strings, so that whole results compare at once. One table covers errors after
 * which parsing goes on, another covers texts that stop inside a construct. The other tests cover
 * nesting, definitions, the limits of a thousand values and a thousand nested groups, and reading
 * a second text.
 */
#include "foundation/tsc/tsc_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/tsc/tsc_test_util.h"

namespace tsc_parser_test {

namespace {

// One lexer and parser pair, fed texts one after the other like a file object does.
struct Reader {
  TTSCLexer lexer;
  TTSCParser parser;
  // Grows with each read, so a test clears it before checking what a later text prints.
  std::vector<std::string> printed;

  explicit Reader(const std::string& text = "") {
    if (!text.empty()) read(text);
  }
  // The lexer appends to its list and the parser gets the whole list each time, so it relies on
  // its own TokenPosition to skip tokens from earlier texts.
  void read(const std::string& text) {
    auto lines = tsctest::printedBy([&] {
      lexer.LexText(text);
      parser.Parse(lexer.TokenList);
    });
    printed.insert(printed.end(), lines.begin(), lines.end());
  }
  // "path|name|v0;v1|t0,t1" for every key.
  std::vector<std::string> keys() const {
    std::vector<std::string> out;
    for (const auto& k : parser.KeyList) {
      std::string s = k->Path + "|" + k->Name + "|";
      // ValueCount bounds the loop, so a key cut off after its equals sign shows as "G|x||", with
      // no values and no types.
      for (int i = 0; i < k->ValueCount; ++i) s += (i ? ";" : "") + k->Values[i];
      s += "|";
      for (int i = 0; i < k->ValueCount; ++i)
        s += (i ? "," : "") + std::to_string(k->ValuesType[i]);
      out.push_back(s);
    }
    return out;
  }
  std::vector<std::string> groups() const {
    std::vector<std::string> out;
    for (const auto& g : parser.GroupList) out.push_back(g->Path + "|" + g->Name);
    return out;
  }
};

// The type codes are 1 for a number, 2 for a string and 0 for a name. B finds the definition of b
// whatever the case and yields 7, but its type stays 0 because a name was written there.
TEST(Parser, NestedGroupsKeysAndDefinitions) {
  Reader r("#define b 7\nFarma { Trawa { x = 1, 'a', B } }");
  EXPECT_TRUE(r.printed.empty());
  EXPECT_EQ(r.groups(), (std::vector<std::string>{"|Farma", "Farma|Trawa"}));
  EXPECT_EQ(r.keys(), (std::vector<std::string>{"Farma::Trawa|x|1;a;7|1,2,0"}));
  EXPECT_EQ(r.parser.PathTop, 0);
}

TEST(Parser, EmptyAndCommentOnlyTextsMakeNothing) {
  Reader r("  /* c */ // d\n");
  EXPECT_TRUE(r.printed.empty());
  EXPECT_TRUE(r.keys().empty());
  EXPECT_TRUE(r.groups().empty());
  EXPECT_TRUE(r.parser.DefineList.empty());
}

struct ParseCase {
  const char* name;
  std::string text;
  std::vector<std::string> printed;
  std::vector<std::string> keys;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReportsAndGoesOn) {
  const ParseCase& c = GetParam();
  Reader r(c.text);
  EXPECT_EQ(r.printed, c.printed);
  EXPECT_EQ(r.keys(), c.keys);
}

// A trailing comma makes the parser take the brace as an empty value of type 0, so G stays open, y
// lands inside it and the last brace closes it. A misplaced define is skipped one token at a time,
// hence three reports for "define = 1". Definitions apply in text order: k1 reads 1 before the
// second define, and k2 reads 2 after it.
INSTANTIATE_TEST_SUITE_P(
    Parser, ParseTable,
    testing::Values(ParseCase{"TopLevelKey", "x = 5 ", {}, {"|x|5|1"}},
                    // The lexer reports the number that ends the text; the key itself is complete.
                    ParseCase{"KeyEndsText",
                              "x = 5",
                              {"ERROR: Unexpected end of file at line 1, character 5"},
                              {"|x|5|1"}},
                    ParseCase{"TrailingCommaTakesBrace",
                              "G { x = 1, } y = 2 }",
                              {"ERROR: Unexpected token } at line 1, character 12"},
                              {"G|x|1;|1,0", "G|y|2|1"}},
                    ParseCase{"IdentifierWithoutBraceOrEquals",
                              "abc def = 1 ",
                              {"ERROR: Unexpected Ident at line 1, character 4"},
                              {"|def|1|1"}},
                    ParseCase{"StraySemicolon",
                              "; x = 1 ",
                              {"ERROR: Unexpected ; at line 1, character 1"},
                              {"|x|1|1"}},
                    ParseCase{"DefineCannotNameAKey",
                              "define = 1 ",
                              {"ERROR: Unexpected Define at line 1, character 7",
                               "ERROR: Unexpected = at line 1, character 8",
                               "ERROR: Unexpected Number at line 1, character 11"},
                              {}},
                    ParseCase{"UnknownDirective",
                              "# include x = 1 ",
                              {"ERROR: Unknown directive \"Ident\" at line 1, character 10"},
                              {"|x|1|1"}},
                    ParseCase{"UndefinedNameAsValue",
                              "x = nope, 2 ",
                              {"ERROR: Unexpected token Ident at line 1, character 9"},
                              {"|x|;2|0,1"}},
                    ParseCase{"LastDefinitionWinsFromWhereItStands",
                              "#define A 1 k1 = a #define a 2 k2 = A ",
                              {},
                              {"|k1|1|0", "|k2|2|0"}},
                    ParseCase{"DefinitionValueKinds",
                              "#define s 'txt' #define w word #define n 3 k = S, W, N ",
                              {},
                              {"|k|txt;word;3|0,0,0"}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// The wrong kind of name is reported, yet the definition is still stored under it. Position 10 is
// the blank that ends the number.
TEST(Parser, DefineNamedByANumber) {
  Reader r("#define 5 x ");
  EXPECT_EQ(r.printed,
            (std::vector<std::string>{"ERROR: Expecting token \"Ident\" at line 1, position 10"}));
  ASSERT_EQ(r.parser.DefineList.size(), 1u);
  EXPECT_EQ(r.parser.DefineList[0].Ident, "5");
  EXPECT_EQ(r.parser.DefineList[0].Value, "x");
}

// Lists what must survive the cut. A definition is counted once its define word has been read,
// even with no name, while a lone "#" leaves none.
struct CutCase {
  const char* name;
  std::string text;
  std::vector<std::string> keys;
  std::vector<std::string> groups;
  std::size_t defines;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutTable : public testing::TestWithParam<CutCase> {};

// A text that stops inside a construct keeps what was read, reports once, and leaves
// the parser at the top level for the next text.
TEST_P(CutTable, StopsAtLastToken) {
  const CutCase& c = GetParam();
  Reader r(c.text);
  ASSERT_EQ(r.printed.size(), 1u);
  // rfind with start 0 tests for a prefix, which leaves the character number open.
  EXPECT_EQ(r.printed[0].rfind("ERROR: Unexpected end of file at line 1, character ", 0), 0u)
      << r.printed[0];
  EXPECT_EQ(r.keys(), c.keys);
  EXPECT_EQ(r.groups(), c.groups);
  EXPECT_EQ(r.parser.DefineList.size(), c.defines);
  EXPECT_EQ(r.parser.PathTop, 0);
  // A position short of the end would make the next read begin with leftovers of this text.
  EXPECT_EQ(r.parser.TokenPosition, r.lexer.TokenList.size());

  r.printed.clear();
  // An empty path in "|after" proves that groups left open by the cut do not enclose the next
  // text.
  r.read(" after = 1 ");
  EXPECT_TRUE(r.printed.empty());
  EXPECT_EQ(r.keys().back(), "|after|1|1");
}

INSTANTIATE_TEST_SUITE_P(
    Parser, CutTable,
    testing::Values(CutCase{"AfterName", "x ", {}, {}, 0},
                    CutCase{"InsideGroup", "G { ", {}, {"|G"}, 0},
                    CutCase{"AfterEquals", "G { x = ", {"G|x||"}, {"|G"}, 0},
                    CutCase{"AfterComma", "G { x = 1, ", {"G|x|1|1"}, {"|G"}, 0},
                    CutCase{"NestedGroupsOpen", "G { H { x = 1 ", {"G::H|x|1|1"}, {"|G", "G|H"}, 0},
                    CutCase{"AfterHash", "# ", {}, {}, 0},
                    CutCase{"AfterDefine", "#define ", {}, {}, 1},
                    CutCase{"AfterDefineName", "#define n ", {}, {}, 1}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// The text lists 0 to 1002, which is 1003 values. The first thousand stay, so index 999 holds
// "999", and the other three are passed over with a single report so that y still parses.
TEST(Parser, ValuesPastTheThousandthAreDropped) {
  std::string text = "x = 0";
  for (int i = 1; i <= 1002; ++i) text += "," + std::to_string(i);
  text += " y = 7 ";
  Reader r(text);
  ASSERT_EQ(r.printed.size(), 1u);
  EXPECT_EQ(r.printed[0].rfind("ERROR: Too many values at line 1, character ", 0), 0u);
  ASSERT_EQ(r.parser.KeyList.size(), 2u);
  const auto& x = *r.parser.KeyList[0];
  EXPECT_EQ(x.ValueCount, 1000);
  EXPECT_EQ(x.Values.size(), 1000u);
  EXPECT_EQ(x.Values[999], "999");
  EXPECT_EQ(r.keys()[1], "|y|7|1");
}

// The key a sits in the thousandth group and is kept. The next group is skipped together with its
// key k and its own closing brace, so the thousand braces that follow still match and z is back at
// the top level.
TEST(Parser, GroupsDeeperThanAThousandAreSkipped) {
  std::string text, path;
  for (int i = 0; i < 1000; ++i) {
    text += "g{";
    path += i ? "::g" : "g";
  }
  text += " a = 1 g{ k = 1 } ";
  for (int i = 0; i < 1000; ++i) text += "}";
  text += " z = 2 ";
  Reader r(text);
  ASSERT_EQ(r.printed.size(), 1u);
  EXPECT_EQ(r.printed[0].rfind("ERROR: Groups nested too deeply at line 1, character ", 0), 0u);
  EXPECT_EQ(r.parser.GroupList.size(), 1000u);
  EXPECT_EQ(r.keys(), (std::vector<std::string>{path + "|a|1|1", "|z|2|1"}));
}

// At 200 times the limit, code that recursed once per level could run out of stack. The depth is
// reported once, not once per skipped group, and the missing braces add one end-of-file report.
TEST(Parser, VeryDeepUnclosedNestingEndsCleanly) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "g{";
  text += " ";
  Reader r(text);
  EXPECT_EQ(r.parser.GroupList.size(), 1000u);
  ASSERT_EQ(r.printed.size(), 2u);
  EXPECT_EQ(r.printed[0].rfind("ERROR: Groups nested too deeply", 0), 0u);
  EXPECT_EQ(r.printed[1].rfind("ERROR: Unexpected end of file", 0), 0u);
  EXPECT_EQ(r.parser.PathTop, 0);
}

// The key a appears once, so the second read did not parse the first text again, while its
// definition still applies.
TEST(Parser, SecondTextReadsOnlyItsOwnTokensWithEarlierDefinitions) {
  Reader r("#define seven 7 a = 1 ");
  r.read("b = SEVEN ");
  EXPECT_TRUE(r.printed.empty());
  EXPECT_EQ(r.keys(), (std::vector<std::string>{"|a|1|1", "|b|7|0"}));
}

}  // namespace

}  // namespace tsc_parser_test

/*
 * Feeds texts to TTSCLexer and compares the full token list (id, value, line and character) and
 * the printed lines with what is expected. A table holds one small text per rule, and two tests
 * build texts in loops to move stops and run lengths across many offsets. toks copies the lexer's
 * TokenList into comparable values, while printedBy captures what the lexer prints during the
 * call. The last tests call NextChar and the character and string predicates directly.
 */
#include "foundation/tsc/tsc_lexer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_test_util.h"

namespace tsc_lexer_test {

namespace {

// Position rules differ by kind: punctuation stands at its own character, a string at its closing
// quote, and a name or number at the character read after it. So in "a=" both tokens are at 1:2.
struct Tok {
  int id;
  std::string value;
  int line;
  int ch;
  // All four fields take part, so a wrong position fails a test just as a wrong value does.
  bool operator==(const Tok&) const = default;
};

void PrintTo(const Tok& t, std::ostream* os) {
  *os << "{" << t.id << " '" << t.value << "' " << t.line << ":" << t.ch << "}";
}

std::vector<Tok> toks(const TTSCLexer& lx) {
  std::vector<Tok> out;
  for (const auto& t : lx.TokenList) out.push_back({t.ID, t.Value, t.Line, t.Char});
  return out;
}

// The tokens and printed lines are complete lists in order, so an empty printed list demands
// silence. The name becomes part of the test name, where gtest wants only letters, digits and
// underscores.
struct LexCase {
  const char* name;
  std::string text;
  std::vector<Tok> tokens;
  std::vector<std::string> printed;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LexCase& c, std::ostream* os) { *os << c.name; }

class LexTable : public testing::TestWithParam<LexCase> {};

TEST_P(LexTable, TokensPositionsAndReports) {
  const LexCase& c = GetParam();
  TTSCLexer lx;
  auto printed = tsctest::printedBy([&] { lx.LexText(c.text); });
  EXPECT_EQ(toks(lx), c.tokens);
  EXPECT_EQ(printed, c.printed);
}

const std::string kEofAt = "ERROR: Unexpected end of file at line 1, character ";

// In "a=1e5" the number is only "1" when the e arrives, so it closes at character 4 and "e5"
// becomes a name, closed by the end of the text at 5. A name or number that touches the end is
// kept but reported, which is why many texts end in a blank. A line feed counts as character 1 of
// the line it starts: in "Farma\n{" the name lands at 2:1 and the brace at 2:2.
INSTANTIATE_TEST_SUITE_P(
    Lexer, LexTable,
    testing::Values(
        LexCase{"Empty", "", {}, {}},
        // "e" and "+" join a number only after four characters.
        LexCase{"ShortExponentSplits",
                "a=1e5",
                {{9, "a", 1, 2}, {6, "=", 1, 2}, {8, "1", 1, 4}, {9, "e5", 1, 5}},
                {kEofAt + "5"}},
        LexCase{"LongExponentJoins",
                "x=12345e+7",
                {{9, "x", 1, 2}, {6, "=", 1, 2}, {8, "12345e+7", 1, 10}},
                {kEofAt + "10"}},
        LexCase{"ShortFractionExponent",
                "1.5e-3 ",
                {{8, "1.5", 1, 4}, {9, "e", 1, 5}, {8, "-3", 1, 7}},
                {}},
        LexCase{"WrittenFloatIsOneNumber",
                "n=1.00000000e-05\n",
                {{9, "n", 1, 2}, {6, "=", 1, 2}, {8, "1.00000000e-05", 2, 1}},
                {}},
        LexCase{
            "SecondRadixPoint",
            "v=1.2.3",
            {{9, "v", 1, 2}, {6, "=", 1, 2}, {8, "1.2.3", 1, 7}},
            {"ERROR: Multiple radix points found in floating point value at line 1, character 6",
             kEofAt + "7"}},
        LexCase{"InnerMinus",
                "v=5-3",
                {{9, "v", 1, 2}, {6, "=", 1, 2}, {8, "5-3", 1, 5}},
                {"ERROR: Unary minus must come at the start of a number at line 1, character 4",
                 kEofAt + "5"}},
        LexCase{"LoneMinusAndPoint", "- . ", {{8, "-", 1, 2}, {8, ".", 1, 4}}, {}},
        LexCase{"LineFeedStartsLine", "Farma\n{", {{9, "Farma", 2, 1}, {1, "{", 2, 2}}, {}},
        LexCase{"CarriageReturnIsNoLineBreak", "\r\r}", {{2, "}", 1, 3}}, {}},
        LexCase{"DefineInAnyCase",
                "define Define DEFINE defined definer ",
                {{10, "define", 1, 7},
                 {10, "Define", 1, 14},
                 {10, "DEFINE", 1, 21},
                 {9, "defined", 1, 29},
                 {9, "definer", 1, 37}},
                {}},
        LexCase{"Punctuation",
                "#{};,=",
                {{3, "#", 1, 1},
                 {1, "{", 1, 2},
                 {2, "}", 1, 3},
                 {4, ";", 1, 4},
                 {5, ",", 1, 5},
                 {6, "=", 1, 6}},
                {}},
        LexCase{"SingleQuotedEscapes",
                R"(s='a\'b"c\\d\qe')",
                {{9, "s", 1, 2}, {6, "=", 1, 2}, {7, R"(a'b"c\dqe)", 1, 16}},
                {"ERROR: Unknown escape sequence ('\\q') at line 1, character 14"}},
        LexCase{"ControlEscapes",
                R"("\a\b\f\n\r\t\v\0")",
                {{7, std::string("\a\b\f\n\r\t\v\0", 8), 1, 18}},
                {}},
        LexCase{"RawLineBreakInString", "\"x\ny\" z ", {{7, "x\ny", 2, 3}, {9, "z", 2, 6}}, {}},
        LexCase{"UnfinishedString",
                "\"abc",
                {{7, "abc", 1, 4}},
                {"ERROR: Unfinished string at line 1, character 4"}},
        LexCase{"UnfinishedAfterBackslash",
                "\"a\\",
                {{7, "a", 1, 3}},
                {"ERROR: Unfinished string at line 1, character 3"}},
        LexCase{"StrayCharacterSkipped",
                "a $ b ",
                {{9, "a", 1, 2}, {9, "b", 1, 6}},
                {"ERROR: Unknown character ('$') at line 1, character 3"}},
        LexCase{"SlashNamesNextCharacter",
                "/x ",
                {{9, "x", 1, 3}},
                {"ERROR: Unknown character ('x') at line 1, character 2"}},
        LexCase{"SlashAtEnd",
                "a /",
                {{9, "a", 1, 2}},
                {"ERROR: Unknown character ('') at line 1, character 3"}},
        LexCase{"BlockCommentClosedByStarRun", "/* a ** b **/x ", {{9, "x", 1, 15}}, {}},
        LexCase{"UnfinishedBlockComment",
                "/* abc",
                {},
                {"ERROR: Unfinished block comment at line 1, character 6"}},
        LexCase{"LineComment", "// c\nx ", {{9, "x", 2, 3}}, {}},
        LexCase{"LastBraceWithoutLineBreak",
                "g{}",
                {{9, "g", 1, 2}, {1, "{", 1, 2}, {2, "}", 1, 3}},
                {}},
        // Positions count characters: the two bytes of "é" are one character.
        LexCase{"AccentedLetterIsOneBadCharacter",
                "a\xc3\xa9=1 ",
                {{9, "a", 1, 2}, {6, "=", 1, 3}, {8, "1", 1, 5}},
                {"ERROR: Unknown character ('\\xe9') at line 1, character 2"}},
        LexCase{"AccentedLettersInStringKept",
                "'\xc5\x81\xc4\x85ka' x ",
                {{7, "\xc5\x81\xc4\x85ka", 1, 6}, {9, "x", 1, 9}},
                {}}),
    [](const testing::TestParamInfo<LexCase>& info) { return std::string(info.param.name); });

// Strings are scanned several bytes at a time: a character that ends a plain run must
// be found wherever it falls, before, on and after the edges of those steps.
TEST(Lexer, StringsWithAStopAtEveryOffset) {
  // The counts feed the expected position. An escape counts two characters though it gives one, a
  // two-byte letter counts one, and a line feed counts one on the new line.
  struct Stop {
    const char* name;
    std::string text;   // as written inside the string
    std::string value;  // what it gives
    int lines;          // line feeds in it
    int chars;          // characters it counts on its (last) line
  };
  // Only the kind of quote that opened the string ends it; the other kind is content and needs no
  // backslash.
  for (char quote : {'\'', '"'}) {
    const char other = quote == '\'' ? '"' : '\'';
    const Stop stops[] = {
        {"escaped quote", std::string("\\") + quote, std::string(1, quote), 0, 2},
        {"other quote", std::string(1, other), std::string(1, other), 0, 1},
        {"escaped backslash", "\\\\", "\\", 0, 2},
        {"line feed", "\n", "\n", 1, 1},
        {"two-byte letter", "\xc3\xa9", "\xc3\xa9", 0, 1},
        {"three-byte letter", "\xe2\x82\xac", "\xe2\x82\xac", 0, 1},
    };
    for (const Stop& stop : stops) {
      // The stop lands at byte offsets 1 to 18 of the text, which covers every remainder for a
      // scan step of up to 18 bytes.
      for (int before = 0; before < 18; ++before) {
        const int after = 3;
        // The x after the string shows that counting is still right once the string has closed,
        // and the last blank keeps x from being reported as cut off by the end of the text.
        const std::string text = std::string(1, quote) + std::string(before, 'a') + stop.text +
                                 std::string(after, 'b') + quote + " x ";
        TTSCLexer lx;
        auto printed = tsctest::printedBy([&] { lx.LexText(text); });
        // The closing quote: after the opening quote and the run, or on the new line.
        const int closing = stop.lines ? stop.chars + after + 1 : before + stop.chars + after + 2;
        const std::vector<Tok> want = {
            {7, std::string(before, 'a') + stop.value + std::string(after, 'b'), 1 + stop.lines,
             closing},
            {9, "x", 1 + stop.lines, closing + 3}};
        EXPECT_EQ(toks(lx), want) << stop.name << " after " << before << " in " << quote;
        EXPECT_TRUE(printed.empty()) << stop.name;
      }
    }
  }
}

// Blanks, names and numbers are passed several bytes at a time; their runs of every length,
// with line feeds anywhere in them, must count lines and characters as one by one.
TEST(Lexer, PositionsAfterRunsOfEveryLength) {
  // The fixed seed repeats the same texts on each run of a build, so the round number in a failure
  // leads back to its text.
  std::mt19937 rng(2024);
  auto pick = [&rng](const std::string& from) { return from[rng() % from.size()]; };
  for (int round = 0; round < 400; ++round) {
    std::string text;
    std::vector<Tok> want;
    // Line and character of every byte of the text so far.
    std::vector<std::pair<int, int>> at;
    int line = 1, ch = 0;
    // Models the lexer's counting one byte at a time. The reset comes before the increment, so
    // "a\nb" gives 1:1, 2:1 and 2:2.
    auto put = [&](char c) {
      text += c;
      if (c == '\n') {
        ++line;
        ch = 0;
      }
      at.push_back({line, ++ch});
    };
    // A name or number is placed at the character after it, known once that is written.
    std::vector<std::size_t> placeAfter;
    // Must run right after the character that follows a name or number is put, since it takes the
    // last position written. With nothing waiting it does nothing, so calling it after each blank
    // is harmless.
    auto settle = [&] {
      for (std::size_t i : placeAfter) {
        want[i].line = at.back().first;
        want[i].ch = at.back().second;
      }
      placeAfter.clear();
    };
    const int pieces = 1 + static_cast<int>(rng() % 12);
    for (int i = 0; i < pieces; ++i) {
      // Blanks between tokens: none after punctuation at times, else a run of up to 19.
      const int blanks = static_cast<int>(rng() % 20) + (want.empty() || rng() % 3 ? 1 : 0);
      for (int b = 0; b < blanks; ++b) {
        put(pick(" \t\r\n"));
        settle();
      }
      const int len = 1 + static_cast<int>(rng() % 20);
      std::string word;
      switch (rng() % 3) {
        case 0:
          // The first character is not a digit, so the word lexes as a name. These letters cannot
          // spell "define", which would give id 10 instead of 9.
          word += pick("abcXYZ_");
          while (static_cast<int>(word.size()) < len) word += pick("abcXYZ_019");
          want.push_back({9, word, 0, 0});
          break;
        case 1:
          while (static_cast<int>(word.size()) < len) word += pick("0123456789");
          // At most one point goes in, at index 1 or later, because a second one would print a
          // report and this test expects none.
          if (len > 2 && rng() % 2) word[rng() % (word.size() - 1) + 1] = '.';
          want.push_back({8, word, 0, 0});
          break;
        default:
          word = std::string(1, pick("{}=,;#"));
          // The searched string lists the punctuation in id order, so ';' at index 3 gives id 4.
          want.push_back({static_cast<int>(std::string("{}#;,=").find(word[0])) + 1, word, 0, 0});
          break;
      }
      for (char c : word) put(c);
      if (want.back().id == 8 || want.back().id == 9) {
        // An index is stored because want may reallocate as it grows.
        placeAfter.push_back(want.size() - 1);
        // The next token must not run into this one.
        put(pick(" \t\r\n=,"));
        // The separator can be a token itself. It then shares its position with the word before
        // it, and it is pushed after that word to keep the order of the text.
        if (text.back() == '=' || text.back() == ',') {
          settle();
          want.push_back({text.back() == '=' ? 6 : 5, std::string(1, text.back()), line, ch});
        } else {
          settle();
        }
      } else {
        want.back().line = line;
        want.back().ch = ch;
      }
    }
    put(' ');
    settle();
    TTSCLexer lx;
    const auto printed = tsctest::printedBy([&] { lx.LexText(text); });
    ASSERT_EQ(toks(lx), want) << "round " << round << ": " << text;
    EXPECT_TRUE(printed.empty()) << text;
  }
}

TEST(Lexer, SecondTextAppendsAndCountsOn) {
  TTSCLexer lx;
  lx.LexText("a\nb\n");
  lx.LexText("\nc ");
  EXPECT_EQ(toks(lx), (std::vector<Tok>{{9, "a", 2, 1}, {9, "b", 3, 1}, {9, "c", 4, 3}}));
}

// Stream and size are set by hand because LexText is bypassed. Reading the last character does not
// yet signal the end: koniecS turns 1 only after a further call, which sets FirstTokenChar to
// kNoChar and poz to size + 1 but leaves TokenChar alone.
TEST(Lexer, NextCharCountsAndExhausts) {
  TTSCLexer lx;
  lx.Stream = "a\n";
  lx.size = lx.Stream.size();
  lx.NextChar();
  EXPECT_EQ(lx.FirstTokenChar, 'a');
  EXPECT_EQ(lx.TokenChar, 1);
  lx.NextChar();
  EXPECT_EQ(lx.TokenLine, 2);
  EXPECT_EQ(lx.TokenChar, 1);
  EXPECT_EQ(lx.koniecS(), 0);
  lx.NextChar();
  EXPECT_EQ(lx.koniecS(), 1);
  EXPECT_EQ(lx.FirstTokenChar, tsc::kNoChar);
  EXPECT_EQ(lx.poz, lx.size + 1);
  EXPECT_EQ(lx.TokenChar, 1);
}

// The second argument of IsCharNumeric is the number read so far: e is refused after "123" and
// taken after "1234", the same limit that splits "1e5" in the table. A line feed is not whitespace
// here, although a tab is.
TEST(Lexer, CharacterPredicates) {
  struct Case {
    int got;
    int want;
  };
  const Case cases[] = {
      {IsCharNumeric("7", ""), 1},     {IsCharNumeric("-", ""), 1},
      {IsCharNumeric(".", ""), 1},     {IsCharNumeric("e", "123"), 0},
      {IsCharNumeric("e", "1234"), 1}, {IsCharNumeric("+", "1234"), 1},
      {IsCharNumeric("E", "1234"), 0}, {IsCharNumeric("", ""), 0},
      {IsCharIdent("_"), 1},           {IsCharIdent("Z"), 1},
      {IsCharIdent("\xc4\x85"), 0},    {IsCharIdent("-"), 0},
      {IsCharWhitespace(" "), 1},      {IsCharWhitespace("\t"), 1},
      {IsCharWhitespace("\n"), 0},     {IsCharAlpha("q"), 1},
      {IsCharAlpha("1"), 0},           {IsStringNumber("-1.5-"), 1},
      {IsStringNumber("1.2.3"), 0},    {IsStringNumber(""), 0},
      {IsStringNumber("1e5"), 0},      {IsStringIdent("_a1"), 1},
      {IsStringIdent("1a"), 0},        {IsStringIdent(""), 0},
      {IsStringIdent("a-b"), 0},
  };
  // The structs hold only results, so the index is what identifies a failing call. It counts from
  // 0, two per row: case 4 is "e" after "1234".
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// Ids 1 to 10 have names, and the ids on either side, 0 and 11, give "Unknown". A new id needs an
// entry in its place here and a higher loop bound.
TEST(Lexer, Mnemonics) {
  const char* want[] = {"Unknown", "{",      "}",      "#",     ";",      ",",
                        "=",       "String", "Number", "Ident", "Define", "Unknown"};
  for (int k = 0; k <= 11; ++k) EXPECT_EQ(TokenIDToMnemonic(k), want[k]) << k;
  EXPECT_EQ(TokenIDToMnemonic(-3), "Unknown");
}

}  // namespace

}  // namespace tsc_lexer_test

// A file keeps keys read from a text in compact form and hands out key objects on
// request; what it holds must be exactly what the parser makes, sorted by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_file.h"
#include "foundation/tsc/tsc_test_util.h"

namespace tsc_store_test {

namespace {

std::string describe(const TTSCKey& k) {
  std::string s = k.Path + "|" + k.Name + "=";
  for (int i = 0; i < k.ValueCount; ++i)
    s += "[" + k.Values[i] + "/" + std::to_string(k.ValuesType[i]) + "]";
  return s;
}

struct Outcome {
  std::vector<std::string> printed;
  std::vector<std::string> keys;
  std::vector<std::string> groups;
  bool operator==(const Outcome&) const = default;
};

// The file, loading the texts one after the other.
Outcome loaded(const std::vector<std::string>& texts) {
  TTSCFile f;
  Outcome o;
  for (const auto& t : texts) {
    // A temporary: the file must keep what it needs of the text.
    auto lines = tsctest::printedBy([&] { f.loadFromText(std::string(t)); });
    o.printed.insert(o.printed.end(), lines.begin(), lines.end());
  }
  for (const auto& k : f.KeyList) o.keys.push_back(describe(*k));
  for (const auto& g : f.GroupList) o.groups.push_back(g->Path + "|" + g->Name);
  return o;
}

// A text's error lines as a file shows them: each once, at most 20, then the count of
// the rest.
std::vector<std::string> asAFileShowsThem(const std::vector<std::string>& lines) {
  std::vector<std::string> shown;
  std::set<std::string> seen;
  int rest = 0;
  for (const auto& l : lines) {
    if (!seen.insert(l).second) continue;
    if (shown.size() < static_cast<std::size_t>(tsc::kMaxErrorLines))
      shown.push_back(l);
    else
      ++rest;
  }
  if (rest > 0)
    shown.push_back("ERROR: " + std::to_string(rest) + " more error" + (rest == 1 ? "" : "s") +
                    " in this text not shown");
  return shown;
}

// The lexer and parser over the same texts; the last text's keys, sorted stably by name.
Outcome parsed(const std::vector<std::string>& texts) {
  TTSCLexer lx;
  TTSCParser p;
  Outcome o;
  for (const auto& t : texts) {
    p.KeyList.clear();
    p.GroupList.clear();
    auto lines = asAFileShowsThem(tsctest::printedBy([&] {
      lx.LexText(t);
      p.Parse(lx.TokenList);
    }));
    o.printed.insert(o.printed.end(), lines.begin(), lines.end());
  }
  std::stable_sort(p.KeyList.begin(), p.KeyList.end(),
                   [](const auto& a, const auto& b) { return a->Name < b->Name; });
  for (const auto& k : p.KeyList) o.keys.push_back(describe(*k));
  for (const auto& g : p.GroupList) o.groups.push_back(g->Path + "|" + g->Name);
  return o;
}

TEST(TscStore, HoldsWhatTheParserMakesOnRandomTokenSoup) {
  // Escaped and plain strings, definitions and their use, numbers, errors, nesting.
  const std::vector<std::string> pieces = {
      "a",      "B",        "Ab",    "define", "#",        "{",
      "}",      "=",        ",",     ";",      "'s'",      "\"t\\\"u\"",
      "'q\\q'", "12",       "1.2.3", "-",      "12345e+7", "$",
      "/",      "//c\n",    "/*c*/", " ",      "\n",       "'open",
      "x_1",    "\xc3\xa9", "g { ",  " } ",    "k = ",     "#define a 'A long defined value'"};
  std::mt19937 rng(4321);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> texts;
    for (int t = 0; t < 2; ++t) {
      std::string text;
      const int n = static_cast<int>(rng() % 300);
      for (int i = 0; i < n; ++i) {
        text += pieces[rng() % pieces.size()];
        text += ' ';
      }
      texts.push_back(text);
    }
    ASSERT_EQ(loaded(texts), parsed(texts)) << "round " << round << ": " << texts[0];
  }
}

// The file keeps only the error lines it shows; what it prints and counts must still be
// what a set of every line gives: the same lines, each once, and the same count.
TEST(TscStore, ErrorLinesAndCountAreThoseOfEveryLineSeen) {
  std::string manyBad, manyStray;
  for (int i = 0; i < 30; ++i) manyBad += "$ ";
  for (int i = 0; i < 30; ++i) manyStray += "} ";
  std::string slashes;
  for (int i = 0; i < 25; ++i) slashes += "/$ ";
  const std::vector<std::string> texts = {
      // Lexer and parser both report the end inside the last identifier: one line.
      "a = 1 b",
      manyBad + "x",
      manyBad + "g{k=1.2",
      // A slash before a bad character: the character is reported twice, alike.
      slashes,
      // Parser lines past the cap, and the two readers' lines mixed.
      manyStray + "g{",
      manyBad + manyStray + "#define",
      "$ } $ } $ } $ } $ } $ } $ } $ } $ } $ } $ } $ } 'open",
  };
  auto check = [](const std::string& text) {
    TTSCLexer lx;
    TTSCParser p;
    const auto every = tsctest::printedBy([&] {
      lx.LexText(text);
      p.Parse(lx.TokenList);
    });
    TTSCFile f;
    const auto printed = tsctest::printedBy([&] { f.loadFromText(std::string(text)); });
    EXPECT_EQ(printed, asAFileShowsThem(every)) << text;
    EXPECT_EQ(f.lastLoadErrors(),
              static_cast<int>(std::set<std::string>(every.begin(), every.end()).size()))
        << text;
  };
  for (const std::string& text : texts) check(text);
  // Soups of error-prone pieces, cut anywhere.
  const std::vector<std::string> pieces = {"$", "/", "/$", "}", "{", "=", "a", "1.2.3", "5-",
                                           "'s\\q'", "#", "define", ",", "\n", " ", "'o"};
  std::mt19937 rng(77);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    const int n = static_cast<int>(rng() % 120);
    for (int i = 0; i < n; ++i) text += pieces[rng() % pieces.size()];
    check(text);
  }
}

TEST(TscStore, KeysAndGroupsHandedOutOutliveAReload) {
  TTSCFile f;
  f.loadFromText("g { k = 'a value longer than a short string', \"esc\\\"aped\" } ");
  TSCKeyPtr k = f.ResolveKey("G", "K");
  std::vector<TSCGroupPtr> groups = f.GetGroupList("");
  ASSERT_TRUE(k);
  ASSERT_EQ(groups.size(), 1u);
  f.loadFromText("h { z = 1 }");
  EXPECT_EQ(f.ResolveKey("g", "k"), nullptr);
  EXPECT_EQ(k->Values,
            (std::vector<std::string>{"a value longer than a short string", "esc\"aped"}));
  EXPECT_EQ(groups[0]->Name, "g");
  EXPECT_EQ(f.GetStringKey("h", "z", 0), "1");
}

TEST(TscStore, ValuesReadAlikeBeforeAndAfterTheKeyObjectIsMade) {
  TTSCFile f;
  f.loadFromText("#define D 'from a definition'\ng { k = 1.5, 'two', D }");
  auto values = [&] {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) out.push_back(f.GetStringKey("g", "k", i));
    return out;
  };
  const std::vector<std::string> want = {"1.5", "two", "from a definition", ""};
  EXPECT_EQ(values(), want);
  // Setting a value makes the key's object; the other values come along.
  f.SetNumberKey("g", "k", 7, 3, 0);
  EXPECT_EQ(values(), (std::vector<std::string>{"1.5", "two", "from a definition", "7.00000000"}));
  EXPECT_EQ(f.ResolveKey("g", "k")->ValuesType, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(f.saveToText(), "g{\n\tk=1.5,\"two\",\"from a definition\",7.00000000\n}\n");
}

}  // namespace

}  // namespace tsc_store_test

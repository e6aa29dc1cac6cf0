// Reading a text while it is lexed must give exactly what lexing it whole and then
// parsing gives: the same keys, groups, definitions and printed lines in the same order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_file.h"
#include "foundation/tsc/tsc_test_util.h"

namespace tsc_stream_test {

namespace {

// Two runs are equal when both lists match element by element, so the same lines or items in
// another order count as a difference.
struct Outcome {
  std::vector<std::string> printed;
  std::vector<std::string> items;
  bool operator==(const Outcome&) const = default;
};

// The letters G, K and D keep a group, a key and a definition from passing for one another in the
// one list. Each value carries its type: g { k = 1, 'two' } gives the key line K g|k=[1/1][two/2].
void describe(const TTSCParser& p, std::vector<std::string>& items) {
  for (const auto& g : p.GroupList) items.push_back("G " + g->Path + "|" + g->Name);
  for (const auto& k : p.KeyList) {
    std::string s = "K " + k->Path + "|" + k->Name + "=";
    for (int i = 0; i < k->ValueCount; ++i)
      s += "[" + k->Values[i] + "/" + std::to_string(k->ValuesType[i]) + "]";
    items.push_back(s);
  }
  for (const auto& d : p.DefineList) items.push_back("D " + d.Ident + "=" + d.Value);
}

// Both ways over the same sequence of texts, one lexer and parser each.
Outcome whole(const std::vector<std::string>& texts) {
  // One lexer and one parser serve all the texts and nothing is cleared here in between, so what
  // they carry over from one text to the next is compared too.
  TTSCLexer lx;
  TTSCParser p;
  Outcome o;
  for (const auto& t : texts) {
    auto lines = tsctest::printedBy([&] {
      lx.LexText(t);
      p.Parse(lx.TokenList);
    });
    o.printed.insert(o.printed.end(), lines.begin(), lines.end());
  }
  describe(p, o.items);
  return o;
}

Outcome streamed(const std::vector<std::string>& texts) {
  TTSCLexer lx;
  TTSCParser p;
  Outcome o;
  for (const auto& t : texts) {
    // The parser is handed the lexer itself instead of a token list, and beginText must come first
    // to give the lexer its text.
    auto lines = tsctest::printedBy([&] {
      lx.beginText(t);
      p.ParseStreaming(lx);
    });
    o.printed.insert(o.printed.end(), lines.begin(), lines.end());
    // At most one token may be left after a text. A lexer that had filled the list with the whole
    // text would give equal results and still fail here.
    EXPECT_LE(lx.TokenList.size(), 1u);
  }
  describe(p, o.items);
  return o;
}

TEST(TscStreaming, SameAsWholeOnHandPickedTexts) {
  // Each inner list is one sequence for the same lexer and parser. The later cases end a text
  // inside a comment or an open group, or use N before and after its definition, to compare what
  // the next token or text makes of it.
  const std::vector<std::vector<std::string>> cases = {
      {""},
      {"a $ b = 1 } c = 'x\\q' # include d { e = 1,"},
      {"#define n 5\ng { k = N, m, 'unclosed"},
      {"g { h { x = 1 } } y = 2", "z = N #define n 3 w = n"},
      {"/* open comment", "after = 1"},
      {"g{", "k = 1 }"},
  };
  for (const auto& texts : cases) EXPECT_EQ(streamed(texts), whole(texts)) << texts[0];
}

TEST(TscStreaming, SameAsWholeAcrossManyRefills) {
  // Errors of both kinds every few hundred tokens, groups spanning refills, cut off at the end.
  std::string text = "#define d 9\n";
  // The strides 97, 131 and 151 are primes whose products exceed 3000, so two of these errors fall
  // in the same round only at i = 0. Elsewhere each kind is met alone.
  for (int i = 0; i < 3000; ++i) {
    text += "grp" + std::to_string(i % 7) + " { k" + std::to_string(i) + " = 1, 'two', D";
    if (i % 97 == 0) text += ", }";  // a failed value swallows the brace
    if (i % 131 == 0) text += " $ ";
    if (i % 151 == 0) text += " ; ";
    text += " }\n";
  }
  text += "open { x = 1.2.3";
  // The second text uses a definition made in the first, after the first was cut off inside an
  // open group and a malformed number.
  EXPECT_EQ(streamed({text, "again = D"}), whole({text, "again = D"}));
}

TEST(TscStreaming, SameAsWholeOnRandomTokenSoup) {
  const std::vector<std::string> pieces = {
      "a",     "B",          "define", "#",     "{",     "}",        "=",       ",", ";",
      "'s'",   "\"t\\\"u\"", "12",     "1.2.3", "-",     "12345e+7", "$",       "/", "//c\n",
      "/*c*/", " ",          "\n",     "\r",    "'open", "x_1",      "\xc3\xa9"};
  // A fixed seed and plain remainders give the same soups on each run, so the round number in a
  // failure message is enough to find the case again.
  std::mt19937 rng(1234);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> texts;
    for (int t = 0; t < 2; ++t) {
      std::string text;
      const int n = static_cast<int>(rng() % 400);
      for (int i = 0; i < n; ++i) {
        text += pieces[rng() % pieces.size()];
        text += ' ';
      }
      texts.push_back(text);
    }
    ASSERT_EQ(streamed(texts), whole(texts)) << "round " << round << ": " << texts[0];
  }
}

// The hash table must answer exactly what a walk of the key list answers.
TEST(TscLookUp, AgreesWithAWalkOfTheList) {
  // Several names and paths differ in letter case alone, and the empty name and bytes outside
  // ASCII are drawn too, so keys that a lookup could confuse turn up often.
  const std::vector<std::string> names = {"ilosc",
                                          "Ilosc",
                                          "ILOSC",
                                          "imie",
                                          "x",
                                          "X1",
                                          "x1",
                                          "_u",
                                          "\xc4\x85"
                                          "a",
                                          "",
                                          "zz"};
  const std::vector<std::string> paths = {"", "g", "G", "g::h", "G::H"};
  std::mt19937 rng(99);
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  TTSCFile f;
  for (int step = 0; step < 3000; ++step) {
    // One draw in ten reloads, one calls optimizeKeys and one creates a key; the other seven set a
    // value. The lookups thus run against a table that has been rebuilt and grown in many orders.
    switch (rng() % 10) {
      case 0:
        f.loadFromText("g { ilosc = 1 Ilosc = 2 h { x = 3 X1 = 4 } imie = 'a' } ilosc = 5");
        break;
      case 1:
        f.optimizeKeys();
        break;
      case 2:
        f.CreateKey(pick(paths), pick(names));
        break;
      default:
        f.SetStringKey(pick(paths), pick(names), std::to_string(step), static_cast<int>(rng() % 3),
                       static_cast<int>(rng() % 2));
        break;
    }
    for (int q = 0; q < 4; ++q) {
      const std::string path = pick(paths), name = pick(names);
      // The handles are compared, not the values behind them: where several keys answer to one
      // name, as ilosc and Ilosc in the loaded text, both lookups must pick the same object, or
      // both find nothing.
      ASSERT_EQ(f.ResolveKey(path, name), f._ResolveKey(path, name))
          << "step " << step << " " << path << "::" << name;
    }
  }
}

}  // namespace

}  // namespace tsc_stream_test

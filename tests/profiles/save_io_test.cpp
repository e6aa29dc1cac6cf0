/*
 * Checks the layer that turns the keys of a save file into game values and back. Before each test
 * a text with good and broken values is loaded; most tests ask a Reader for single keys and check
 * the value returned, the line printed and the running counts of problems and losses. A value that
 * can't be used is replaced or skipped and reported, and reading goes on. Writer and Record are
 * checked by the exact text they produce.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/app.h"
#include "ponies/kucyk.h"
#include "profiles/save_io.h"

namespace {

class SaveIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink keeps a pointer to this fixture, so TearDown has to replace it before the fixture
    // is gone.
    plat::setPrintSink([this](const std::string& line) { printed.push_back(line); });
    file = CreateTSCFile();
    file->loadFromText(
        "Profile{\n"
        "\tKonto=250.000000\n"
        "\tbig=\"3e10\"\n"
        "\tsmall=\"-3e10\"\n"
        "\tnan=\"nan\"\n"
        "\ttext=\"abc\"\n"
        "\ttrailing=\"12abc\"\n"
        "\tpadded=\" 12 \"\n"
        "\tlow=-5000.00000\n"
        "\tcount=2.90000000\n"
        "\tnegative=-5.00000000\n"
        "\thuge=\"1e9\"\n"
        "\trec=\"5 30 45\"\n"
        "\tshort=\"5 30\"\n"
        "\tspaced=\"1  2 3\"\n"
        "\tK1=\"a\"\n"
        "\tK2=\"b\"\n"
        "\tK4=\"d\"\n"
        "\tnone=\"NULL\"\n"
        "\tnone2=\"null\"\n"
        "\tnobody=\"Zed#1#2#3#4#5\"\n"
        "\tmira=\"Mira#12#-7#0#137#0\"\n"
        "}\n");
  }
  void TearDown() override {
    plat::setPrintSink({});
    // A pony added by a test sits in a global list and would otherwise still be there in the next
    // test.
    wyczyscKucyki();
  }
  TSCFilePtr file;
  std::vector<std::string> printed;
};

TEST_F(SaveIoTest, NumbersComeBackWholeAndWithinAnInt) {
  saveio::Reader in(file, "x.prof");
  // Fractions are cut without a report, so 2.9 reads as 2. 3e10 doesn't fit in an int and stops at
  // INT_MAX with one. A missing key gives the fallback, here 7.
  struct Case {
    const char* key;
    int fallback;
    int value;
    const char* line;  // "" when nothing is reported
  } cases[] = {
      {"Konto", 0, 250, ""},
      {"big", 0, INT_MAX, "x.prof: Profile::big is too large; 2147483647"},
      {"small", 0, INT_MIN, "x.prof: Profile::small is too small; -2147483648"},
      {"nan", 0, 0, "x.prof: Profile::nan is not a number; 0"},
      {"absent", 7, 7, "The key Profile::absent does not exist in x.prof"},
      {"count", 0, 2, ""},
      // Text after the number, or no number at all, is told; the number's value stays.
      {"trailing", 0, 12, "x.prof: Profile::trailing is \"12abc\", not a number; 12"},
      {"text", 0, 0, "x.prof: Profile::text is \"abc\", not a number; 0"},
      {"padded", 0, 12, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    printed.clear();
    EXPECT_EQ(in.number("Profile", c.key, c.fallback), c.value);
    if (*c.line)
      EXPECT_EQ(printed, std::vector<std::string>{c.line});
    else
      EXPECT_TRUE(printed.empty());
  }
}

TEST_F(SaveIoTest, OnlyWhatAWholeSaveHoldsAndThisOneLacksIsALoss) {
  saveio::Reader in(file, "x.prof");
  // Repairs: a value clamped, a number with text after it, a reference to nobody.
  EXPECT_EQ(in.bounded("Profile", "low", 0, 100), 0);
  EXPECT_EQ(printed.back(), "x.prof: Profile::low is -5000, outside 0 to 100; 0");
  EXPECT_EQ(in.bounded("Profile", "Konto", 0, 100), 100);
  EXPECT_EQ(in.bounded("Profile", "count", 0, 100), 2);
  EXPECT_EQ(in.real("Profile", "trailing"), 12.0f);
  in.pony("Profile", "nobody");
  // The four are low, Konto, trailing and nobody; reading 2.9 as 2 for count adds none.
  EXPECT_EQ(in.problems(), 4);
  EXPECT_EQ(in.losses(), 0);
  // Losses: a key missing, a record short, a count no writer gives (below 0, past what is
  // read).
  in.count("Profile", "negative");
  in.text("Profile", "absent");
  in.number("Profile", "absent");
  in.real("Profile", "absent");
  std::vector<int> out;
  in.entry("Profile", "short", 3, out);
  in.padded("Profile", "absent", 2);
  in.count("Profile", "huge");
  // Each of the seven calls above is a loss and a problem as well, so problems goes from 4 to 11.
  EXPECT_EQ(in.losses(), 7);
  EXPECT_EQ(in.problems(), 11);
}

TEST_F(SaveIoTest, AGroupHoldsKeysOnlyWhereAKeyStandsDirectlyInIt) {
  auto f = CreateTSCFile();
  f->loadFromText("A{\n\tB{\n\t\tk=1\n\t}\n\tC{\n\t}\n}\n");
  const saveio::Reader in(f, "x.prof");
  // A contains groups but no key of its own. The next check finds A::B as a::b, so the lookup
  // ignores case.
  EXPECT_FALSE(in.holdsKeys("A"));
  EXPECT_TRUE(in.holdsKeys("a::b"));
  EXPECT_FALSE(in.holdsKeys("A::C"));
  EXPECT_FALSE(in.holdsKeys("A::B::k"));
  EXPECT_EQ(in.problems(), 0);
}

TEST_F(SaveIoTest, CountsStayWithinTheirLimit) {
  saveio::Reader in(file, "x.prof");
  EXPECT_EQ(in.count("Profile", "count"), 2);
  EXPECT_EQ(in.count("Profile", "negative"), 0);
  EXPECT_EQ(in.count("Profile", "huge"), saveio::kMaxCount);
  EXPECT_EQ(in.count("Profile", "absent"), 0);
  EXPECT_EQ(in.problems(), 3);
}

TEST_F(SaveIoTest, RecordsAreTakenOnlyWhole) {
  saveio::Reader in(file, "x.prof");
  std::vector<int> got{9};
  EXPECT_TRUE(in.entry("Profile", "rec", 3, got));
  EXPECT_EQ(got, (std::vector<int>{5, 30, 45}));
  got = {9};
  printed.clear();
  EXPECT_FALSE(in.entry("Profile", "short", 3, got));
  // A record that is too short leaves the caller's vector as it was, so the old 9 is still there.
  EXPECT_EQ(got, std::vector<int>{9});
  EXPECT_EQ(printed, std::vector<std::string>{"x.prof: Profile::short has 2 of 3 pieces; skipped"});
  EXPECT_FALSE(in.entry("Profile", "absent", 1, got));

  printed.clear();
  EXPECT_EQ(in.padded("Profile", "short", 4), (std::vector<int>{5, 30, 0, 0}));
  EXPECT_EQ(printed.size(), 1u);
  // A doubled blank makes an empty piece of its own, which reads 0.
  EXPECT_EQ(in.padded("Profile", "spaced", 3), (std::vector<int>{1, 0, 2, 3}));
}

TEST_F(SaveIoTest, ARecordIsCutAtEverySingleBlank) {
  // An empty piece reads 0, so a blank at either end adds a value and two blanks alone make three.
  // x7 doesn't start with a number and gives 0, $1F is read as hexadecimal and gives 31, and 5, a
  // tab and 30 form one piece that gives 5.
  const struct {
    const char* text;
    std::vector<int> pieces;
  } cases[] = {
      {"1  2 3", {1, 0, 2, 3}},
      {" 12.0000000 -3 x7 $1F", {0, 12, -3, 0, 31}},
      {"5 30 ", {5, 30, 0}},
      {"  ", {0, 0, 0}},
      {"7", {7}},
      {"", {}},
      // Only the blank cuts.
      {"5\t30 45", {5, 45}},
  };
  for (const auto& c : cases) EXPECT_EQ(saveio::pieces(c.text), c.pieces) << '"' << c.text << '"';
}

TEST_F(SaveIoTest, AListEndsAtItsFirstMissingKey) {
  saveio::Reader in(file, "x.prof");
  std::vector<int> seen;
  // K3 is missing, so the walk from 1 stops after K2 and never reaches K4. The gap is the normal
  // end of a list and isn't reported.
  EXPECT_EQ(in.list("Profile", "K", 1, [&](int n) { seen.push_back(n); }), 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(in.problems(), 0);
}

TEST_F(SaveIoTest, PonyReferences) {
  auto mira = std::make_shared<TKucyk>();
  mira->imie = "Mira";
  mira->x = 12.75f;
  mira->z = -7.9f;
  mira->yr = 137.8f;
  // References are looked up in this list, so a pony has to be in it before a key that names it is
  // read. Positions are cut toward zero: 12.75 gives 12 and -7.9 gives -7.
  listaKucykow.push_back(mira);
  saveio::Reader in(file, "x.prof");
  EXPECT_EQ(in.pony("Profile", "mira"), mira);
  EXPECT_EQ(in.pony("Profile", "none"), nullptr);
  EXPECT_EQ(in.pony("Profile", "none2"), nullptr);
  EXPECT_EQ(in.problems(), 0);
  EXPECT_EQ(in.pony("Profile", "nobody"), nullptr);
  EXPECT_EQ(printed.back(), "x.prof: Profile::nobody names no pony (\"Zed#1#2#3#4#5\"); none");

  auto out = CreateTSCFile();
  saveio::Writer w(out);
  w.group("", "g");
  w.pony("g", "a", mira);
  w.pony("g", "b", nullptr);
  EXPECT_EQ(out->saveToText(), "g{\n\ta=\"Mira#12#-7#0#137#0\"\n\tb=\"NULL\"\n}\n");
}

TEST_F(SaveIoTest, RecordTextWritesFloatsAsTheFileDoes) {
  saveio::Record r;
  // The float gets nine significant digits, as in Konto=250.000000, while integers go in bare.
  // Blanks stand between the values, with none at the end.
  r << 7 << 523.25f << std::string_view("x") << -1;
  EXPECT_EQ(r.str(), "7 523.250000 x -1");
}

TEST_F(SaveIoTest, SeveralValuesJoinOneKey) {
  auto out = CreateTSCFile();
  saveio::Writer w(out);
  w.group("", "Profile");
  // The last argument is the value's place within the key, counted from 0.
  for (int i = 0; i < 3; ++i) w.number("Profile", "Data", static_cast<float>(i + 1), i);
  EXPECT_EQ(out->saveToText(), "Profile{\n\tData=1.00000000,2.00000000,3.00000000\n}\n");
}

}  // namespace

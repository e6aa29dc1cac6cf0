// The lines and losses of a saved game's list entries, and the trophy ids.
#include "profiles/save_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contests/trofea.h"
#include "foundation/tsc/tsc_api.h"
#include "platform/app.h"

namespace save_lists_test {

namespace {

class SaveListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setPrintSink([this](const std::string& l) { printed.push_back(l); });
    listaTrofeow.clear();
    for (int id : {1, 2}) {
      auto t = std::make_shared<TTrofeum>();
      t->id = id;
      listaTrofeow.push_back(t);
    }
  }
  void TearDown() override {
    plat::setPrintSink({});
    listaTrofeow.clear();
  }
  static TSCFilePtr parse(const std::string& text) {
    auto f = CreateTSCFile();
    f->loadFromText(text);
    return f;
  }
  std::vector<std::string> printed;
};

TEST_F(SaveListsTest, MissingEntriesAreToldTwentyTimesThenCountedAndAreLossesUnlessTheWriterLeftThem) {
  struct Case {
    const char* name;
    bool lost;
    int missing;
    int lines;   // printed
    int losses;  // counted by the reader
  } cases[] = {
      {"a loss", true, 3, 3, 3},
      {"left out by the writer", false, 3, 3, 0},
      {"many losses", true, 25, 21, 20},
      {"many left out by the writer", false, 25, 21, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    printed.clear();
    saveio::Reader in(parse("G{\n}\n"), "a.prof");
    {
      saveio::ListLines lines(in, "G", c.lost);
      for (int n = 1; n <= c.missing; ++n) lines.missing("G", "k" + std::to_string(n));
    }
    ASSERT_EQ(static_cast<int>(printed.size()), c.lines);
    EXPECT_EQ(printed.front(), "The key G::k1 does not exist in a.prof");
    if (c.missing > 20) {
      EXPECT_EQ(printed.back(), "a.prof: G::* 5 more lines about its entries; not shown");
    }
    EXPECT_EQ(in.losses(), c.losses);
  }
}

TEST_F(SaveListsTest, TrophyIdsKeepAnEmptyEntryForAnIdNoTrophyHas) {
  const auto t1 = listaTrofeow.front(), t2 = listaTrofeow.back();
  using L = std::list<std::shared_ptr<TTrofeum>>;
  struct Case {
    const char* text;
    L trophies;
    int lines;
  } cases[] = {
      {"1 2 1", {t1, t2, t1}, 0},
      // An unknown id, a doubled blank (id 0) and a trailing blank (id 0) keep their places.
      {"1 9  2 ", {t1, nullptr, nullptr, t2, nullptr}, 3},
      {"", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    printed.clear();
    saveio::Reader in(parse(std::string("G{\ntrofea=\"") + c.text + "\"\n}\n"), "a.prof");
    L out;
    saveio::readTrophyIds(in, "G", out);
    EXPECT_EQ(out, c.trophies);
    EXPECT_EQ(static_cast<int>(printed.size()), c.lines);
    // An id a catalogue lacks is no part of the file lost.
    EXPECT_EQ(in.losses(), 0);
  }
  printed.clear();
  saveio::Reader in(parse("G{\ntrofea=\"1 9\"\n}\n"), "a.prof");
  L out;
  saveio::readTrophyIds(in, "G", out);
  EXPECT_EQ(printed, std::vector<std::string>{"a.prof: G::trofea names no trophy 9; an empty entry"});

  // Past the cap: the first ten thousand ids are read, the rest lost with one line.
  std::string many;
  for (int i = 0; i < 10002; ++i) many += i ? " 1" : "1";
  printed.clear();
  saveio::Reader big(parse("G{\ntrofea=\"" + many + "\"\n}\n"), "a.prof");
  out.clear();
  saveio::readTrophyIds(big, "G", out);
  EXPECT_EQ(out.size(), 10000u);
  EXPECT_EQ(printed, std::vector<std::string>{
                         "a.prof: G::trofea holds 10002 ids, above 10000; the first 10000"});
  EXPECT_EQ(big.losses(), 1);
}

}  // namespace

}  // namespace save_lists_test

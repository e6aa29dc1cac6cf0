// The counted lists of one data file that keep missing entries share a bound in proportion
// to the file's size: a short file with huge counts makes one full list, not one per count.
#include "economy/list_length.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"

namespace list_length_test {

namespace {

class ListLengthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setPrintSink([this](const std::string& l) { printed.push_back(l); });
  }
  void TearDown() override { plat::setPrintSink({}); }

  // Groups a, b, c each counting `count` entries, in a text of `size` bytes.
  static TSCFilePtr lists(const std::string& count, std::size_t size = 200) {
    std::string groups;
    for (const char* g : {"a", "b", "c"})
      groups += std::string(g) + "{ ilosc=" + count + " e1{ x=1 } }\n";
    const std::string text = "/*" + std::string(size - groups.size() - 5, 'x') + "*/\n" + groups;
    EXPECT_EQ(text.size(), size);
    auto f = CreateTSCFile();
    f->loadFromText(text);
    return f;
  }

  std::vector<std::string> printed;
};

TEST_F(ListLengthTest, TheListsOfAFileShareABoundInProportionToItsSize) {
  struct Case {
    const char* what;
    std::string count;
    std::size_t size;
    std::vector<int> want;  // of a, b and c
    std::size_t lines;
    int cut;  // the list whose cut is told
  } cases[] = {
      {"counts as written", "3", 200, {3, 3, 3}, 0, -1},
      // 200 bytes: 10,000 entries and 50 more.
      {"a full list from a short file", "10000", 200, {10000, 50, 0}, 1, 1},
      {"huge counts: cut to the cap, then to the bound", "2000000000", 200, {10000, 50, 0}, 4, 1},
      // 40,000 bytes: 10,000 entries more.
      {"a longer file", "10000", 40000, {10000, 10000, 0}, 1, 2},
      {"a longer file, the last list cut short", "8000", 40000, {8000, 8000, 4000}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TSCFilePtr f = lists(c.count, c.size);
    printed.clear();
    const ListReading reading(f);
    std::vector<int> got;
    for (const char* g : {"a", "b", "c"}) got.push_back(listCount(f, "d.tsc", g, "ilosc"));
    EXPECT_EQ(got, c.want);
    ASSERT_EQ(printed.size(), c.lines);
    if (c.lines == 1) {
      const std::string kept = std::to_string(c.want[static_cast<std::size_t>(c.cut)]);
      EXPECT_EQ(printed[0], "d.tsc: " + std::string(1, static_cast<char>('a' + c.cut)) +
                                "::ilosc = " + c.count + " is more than the " + kept +
                                " entries left of the " + std::to_string(10000 + c.size / 4) +
                                " that the lists of this file may hold; cut to " + kept);
    }
  }
}

// A list that ends at its first missing entry makes only what the file holds: it is read
// whole after the bound is spent, and takes nothing from it.
TEST_F(ListLengthTest, ListsThatEndAtAGapAreNotBound) {
  const TSCFilePtr f = lists("10000");
  const ListReading reading(f);
  EXPECT_EQ(listCount(f, "d.tsc", "a", "ilosc"), 10000);
  EXPECT_EQ(listLength(f, "d.tsc", "b", "ilosc", "b::e"), 1);
  EXPECT_EQ(printed.back(), "d.tsc: b::ilosc = 10000 but b::e2 is missing; 1 read");
  EXPECT_EQ(listCount(f, "d.tsc", "c", "ilosc"), 50);
  // A new load starts afresh.
  f->loadFromText("a{ ilosc=10000 }");
  EXPECT_EQ(listCount(f, "d.tsc", "a", "ilosc"), 10000);
}

// The budget belongs to one reading of the file, not to the file: a file that stays loaded
// and is read again keeps its lists whole however often it is read.
TEST_F(ListLengthTest, EachReadingOfAFileStartsWithTheWholeBudget) {
  const TSCFilePtr f = lists("10000");
  // Read with no reading open, a list is a reading of its own.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(listCount(f, "d.tsc", "a", "ilosc"), 10000);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const ListReading reading(f);
    EXPECT_EQ(listCount(f, "d.tsc", "a", "ilosc"), 10000);
    {
      // A reading opened inside another takes from the same budget.
      ListReading inner(f);
      const ListReading moved(std::move(inner));
      EXPECT_EQ(listCount(f, "d.tsc", "b", "ilosc"), 50);
    }
    EXPECT_EQ(listCount(f, "d.tsc", "c", "ilosc"), 0);
  }
  // One cut line for each reading that was cut.
  ASSERT_EQ(printed.size(), 3u);
  for (const auto& l : printed)
    EXPECT_EQ(l.rfind("d.tsc: b::ilosc = 10000 is more than the 50 ", 0), 0u) << l;
  EXPECT_EQ(listCount(f, "d.tsc", "c", "ilosc"), 10000);
}

}  // namespace

}  // namespace list_length_test

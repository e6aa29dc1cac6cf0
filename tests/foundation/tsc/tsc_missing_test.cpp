// A loader's missing keys print at most twenty lines per file, then one line with the count
// of the rest; other files, and the same file after the loader, print every line.
#include "foundation/tsc/tsc_missing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "foundation/tsc/tsc_file.h"
#include "foundation/tsc/tsc_test_util.h"
#include "support/alloc_count.h"
#include "support/child_process.h"

namespace {

using tsctest::printedBy;

TEST(MissingKeyLines, ALoaderPrintsTwentyThenTheCountOfTheRest) {
  auto file = CreateTSCFile();
  file->loadFromText("a { b = 1 }");
  auto other = CreateTSCFile();
  other->loadFromText("");
  const auto printed = printedBy([&] {
    const MissingKeyLines capped(file, "dane/x.tsc");
    for (int i = 1; i <= 25; ++i) GetTSCNumberKey(file, "a", "k" + std::to_string(i), 0);
    GetTSCNumberKey(file, "a", "b", 0);  // present: no line, not counted
    GetTSCStringKey(other, "o", "k", 0);  // not capped
  });
  ASSERT_EQ(printed.size(), 22u);
  EXPECT_EQ(printed.front(), "The key a::k1 does not exist");
  EXPECT_EQ(printed[19], "The key a::k20 does not exist");
  EXPECT_EQ(printed[20], "The key o::k does not exist");
  EXPECT_EQ(printed[21], "dane/x.tsc: 5 more missing keys not shown");
  // Once the loader is done, the file's lines print again, and nothing is counted.
  EXPECT_EQ(printedBy([&] { GetTSCNumberKey(file, "a", "z", 0); }),
            std::vector<std::string>{"The key a::z does not exist"});
  EXPECT_EQ(printedBy([&] { const MissingKeyLines capped(file, "dane/x.tsc"); }),
            std::vector<std::string>{});
}

// A loader that runs out of memory with lines still to count ends its cap without a line: a
// line built while the error unwinds could fail in turn, and that ends the program.
TEST(MissingKeyLines, ALoaderThatRunsOutOfMemoryEndsItsCapWithoutALine) {
  auto file = CreateTSCFile();
  file->loadFromText("a { b = 1 }");
  const auto child = testutil::runInChild([&] {
    std::optional<testutil::OutOfMemory> noMemory;
    try {
      const MissingKeyLines capped(file, "dane/x.tsc");
      for (int i = 1; i <= 25; ++i) GetTSCNumberKey(file, "a", "k" + std::to_string(i), 0);
      noMemory.emplace(1);
      GetTSCNumberKey(file, "a", "a key asked for with no memory left", 0);
    } catch (const std::bad_alloc&) {
      std::puts("no memory");
    }
    noMemory.reset();
    GetTSCNumberKey(file, "a", "z", 0);
    return 0;
  });
  ASSERT_FALSE(child.hung);
  EXPECT_EQ(child.status, 0);
  const auto lines = tsctest::splitLines(child.out);
  ASSERT_EQ(lines.size(), 22u) << child.out;
  EXPECT_EQ(lines[19], "The key a::k20 does not exist");
  EXPECT_EQ(lines[20], "no memory");
  // The cap is gone: the file's lines print again.
  EXPECT_EQ(lines[21], "The key a::z does not exist");
}

}  // namespace

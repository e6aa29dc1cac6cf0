// The readers that cap their lines print the count of the rest as they end, with no call
// to make: when the scope is left normally, not while an exception thrown after the reader
// was made unwinds (and then they ask for no memory), and also when the reader itself was
// made while an older exception unwound. A line there is no memory for is dropped.
#include "platform/closing_lines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "economy/list_length.h"
#include "farm/catalogues/source.h"
#include "foundation/tsc/tsc_api.h"
#include "foundation/tsc/tsc_lexer.h"
#include "foundation/tsc/tsc_missing.h"
#include "platform/app.h"
#include "platform/fs.h"
#include "profiles/save_io.h"
#include "profiles/save_lists.h"
#include "shell/user_folders.h"
#include "support/alloc_count.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "town/venue.h"

namespace closing_lines_test {

namespace {

using Lines = std::vector<std::string>;
// Called while the reader lives, after its lines past the cap were counted.
using Then = std::function<void()>;

struct Thrown {};

// One kind of reader: `read` makes one, gives it 25 lines of which 20 are printed, calls
// `then` and leaves its scope; `closing` is what it prints as it ends.
struct Row {
  const char* name;
  std::function<void(const Then& then)> read;
  Lines closing;
};

TSCFilePtr parsed(const std::string& text) {
  auto f = CreateTSCFile();
  f->loadFromText(text);
  return f;
}

std::string k(int i) { return "k" + std::to_string(i); }

// The current folder is `path` while it lives.
class InFolder {
 public:
  explicit InFolder(const std::string& path) : back_(plat::currentDir()) {
    EXPECT_TRUE(plat::changeDir(path));
  }
  ~InFolder() { plat::changeDir(back_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::string back_;
};

class ClosingLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testutil::writeFile(dir.file("catalogue.tsc"), "a{ b=1 }\n");
    testutil::writeFile(dir.file("dane/lang/" + lang + "/venue.tsc"), "a{ b=1 }\n");
    plat::setPrintSink([this](const std::string& line) { printed.push_back(line); });
  }
  void TearDown() override { plat::setPrintSink(nullptr); }

  std::vector<Row> rows() {
    const std::string catalogue = dir.file("catalogue.tsc");
    const std::string venue = "dane/lang/" + lang + "/venue.tsc";
    Lines parser;
    for (int i = 6; i <= 20; ++i) parser.push_back(tsc::errorLine("Parse " + k(i), i, 1));
    parser.push_back("ERROR: 5 more errors in this text not shown");
    return {
        {"text errors: the parser's lines and the count",
         [](const Then& then) {
           tsc::ErrorLog log;
           for (int i = 1; i <= 5; ++i) log.add("Lex " + k(i), i, 1);
           for (int i = 6; i <= 25; ++i) log.addLater("Parse " + k(i), i, 1);
           then();
         },
         parser},
        {"missing keys of a data file",
         [](const Then& then) {
           const auto file = parsed("a{ b=1 }");
           const MissingKeyLines capped(file, "dane/x.tsc");
           for (int i = 1; i <= 25; ++i) GetTSCNumberKey(file, "a", k(i), 0);
           then();
         },
         {"dane/x.tsc: 5 more missing keys not shown"}},
        {"entry lines of a list",
         [](const Then& then) {
           EntryLines lines("dane/x.tsc");
           for (int i = 1; i <= 25; ++i) lines.print("entry " + k(i));
           then();
         },
         {"dane/x.tsc: 5 more lines like these not shown"}},
        {"entry lines in words of their own, as the profiles' index prints them",
         [](const Then& then) {
           EntryLines lines("profile.tsc", " about its entries not shown");
           for (int i = 1; i <= 25; ++i) lines.print("entry " + k(i));
           then();
         },
         {"profile.tsc: 5 more lines about its entries not shown"}},
        {"a saved game's missing keys and lists cut",
         [](const Then& then) {
           saveio::Reader in(parsed("G{ b=1 }"), "x.prof");
           for (int i = 1; i <= 25; ++i) in.missing("G", k(i));
           // The first list takes the file's budget, the second is cut with a line, the
           // two after it quietly.
           for (int i = 1; i <= 4; ++i) in.bound("G", "n" + std::to_string(i), 10000);
           then();
         },
         {"x.prof: 5 more missing keys not shown", "x.prof: 2 more lists cut at the file's bound"}},
        {"the entries of a saved list",
         [](const Then& then) {
           saveio::Reader in(parsed("G{ b=1 }"), "x.prof");
           saveio::ListLines lines(in, "G");
           for (int i = 1; i <= 25; ++i) lines.missing("G", k(i));
           then();
         },
         {"x.prof: G::* 5 more lines about its entries; not shown"}},
        {"a catalogue",
         [catalogue](const Then& then) {
           const catalogues::Source src(CreateTSCFile(), catalogue);
           for (int i = 1; i <= 25; ++i) src.number("a", k(i));
           then();
         },
         {catalogue + ": 5 more missing keys not shown"}},
        {"a venue's file",
         [this](const Then& then) {
           const InFolder game(dir.path());
           const venue::LanguageFile list("venue.tsc");
           for (int i = 1; i <= 25; ++i) GetTSCNumberKey(list.file, "a", k(i), 0);
           then();
         },
         {venue + ": 5 more missing keys not shown"}},
    };
  }

  // Runs the row with `then` and gives the lines printed after `then` ran.
  Lines closingOf(const Row& row, const Then& then) {
    std::size_t mark = 0;
    try {
      row.read([&] {
        mark = printed.size();
        then();
      });
    } catch (const Thrown&) {
    }
    return Lines(printed.begin() + static_cast<std::ptrdiff_t>(mark), printed.end());
  }

  testutil::TempDir dir;
  Lines printed;
};

// Runs `body` from a destructor while an exception unwinds past it.
void whileUnwinding(const std::function<void()>& body) {
  struct OnTheWayOut {
    const std::function<void()>& body;
    ~OnTheWayOut() { body(); }
  };
  try {
    const OnTheWayOut out{body};
    throw Thrown{};
  } catch (const Thrown&) {
  }
}

TEST_F(ClosingLinesTest, AReaderThatGoesOutOfScopePrintsItsClosingLines) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    printed.clear();
    EXPECT_EQ(closingOf(row, [] {}), row.closing);
  }
}

TEST_F(ClosingLinesTest, AReaderLeftByAnExceptionPrintsNothingAndAsksForNoMemory) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    printed.clear();
    std::optional<testutil::OutOfMemory> memory;
    const Lines after = closingOf(row, [&] {
      memory.emplace(1);
      throw Thrown{};
    });
    ASSERT_TRUE(memory);
    const long asked = memory->asked();
    memory.reset();
    EXPECT_EQ(after, Lines{});
    EXPECT_EQ(asked, 0);
  }
}

TEST_F(ClosingLinesTest, AReaderMadeWhileAnExceptionUnwindsStillPrintsItsLinesAtItsEnd) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    printed.clear();
    int inFlight = -1;
    Lines ended, thrown;
    whileUnwinding([&] {
      inFlight = std::uncaught_exceptions();
      ended = closingOf(row, [] {});
      // An exception of its own, thrown while the reader lives, still stops them.
      thrown = closingOf(row, [] { throw Thrown{}; });
    });
    ASSERT_EQ(inFlight, 1);
    EXPECT_EQ(ended, row.closing);
    EXPECT_EQ(thrown, Lines{});
  }
}

// With no memory left at the reader's end its lines are dropped, and nothing leaves the
// destructor (which would end the program).
TEST_F(ClosingLinesTest, AClosingLineThereIsNoMemoryForIsDropped) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    const auto child = testutil::runInChild([&] {
      plat::setPrintSink(nullptr);
      std::optional<testutil::OutOfMemory> memory;
      long refused = 0;
      row.read([&] {
        std::puts("= the reader ends");
        std::fflush(stdout);
        memory.emplace(1);
      });
      refused = memory->refused();
      memory.reset();
      std::printf("= ended, %s refused\n", refused > 0 ? "memory" : "nothing");
      return 0;
    });
    ASSERT_FALSE(child.hung);
    EXPECT_EQ(child.status, 0) << child.err;
    const std::string end = "= the reader ends\n= ended, memory refused\n";
    ASSERT_GE(child.out.size(), end.size()) << child.out;
    EXPECT_EQ(child.out.substr(child.out.size() - end.size()), end) << child.out;
  }
}

TEST(ClosingLines, PrintsUnlessAnExceptionThrownSinceItWasMadeUnwinds) {
  int runs = 0;
  const auto count = [&] { ++runs; };
  {
    const plat::ClosingLines closing;
    closing.print(count);
  }
  EXPECT_EQ(runs, 1);
  // Made outside, asked while an exception unwinds: left out.
  {
    const plat::ClosingLines closing;
    whileUnwinding([&] { closing.print(count); });
  }
  EXPECT_EQ(runs, 1);
  // Made and asked within the same unwinding: printed.
  whileUnwinding([&] {
    const plat::ClosingLines closing;
    closing.print(count);
  });
  EXPECT_EQ(runs, 2);
  // A line that cannot be built for lack of memory goes; nothing is thrown.
  const plat::ClosingLines closing;
  EXPECT_NO_THROW(closing.print([] { throw std::bad_alloc(); }));
}

// Every count line is worded by one helper: the thing counted takes no "s" for one alone.
TEST(ClosingLines, CountWordsNameOneThingAloneAndOtherCountsInThePlural) {
  struct Case {
    int count;
    const char* thing;
    const char* rest;
    const char* words;
  } cases[] = {
      {1, "error", " in this text not shown", "1 more error in this text not shown"},
      {2, "error", " in this text not shown", "2 more errors in this text not shown"},
      {1, "missing key", " not shown", "1 more missing key not shown"},
      {9978, "line", " like these not shown", "9978 more lines like these not shown"},
      {0, "list", " cut at the file's bound", "0 more lists cut at the file's bound"},
      {11, "line", "", "11 more lines"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::countWords(c.count, c.thing, c.rest), c.words);
}

}  // namespace

}  // namespace closing_lines_test

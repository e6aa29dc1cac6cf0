// The copies kept of damaged saves: written beside the save as saves are, never through
// whatever else stands at a copy's name, and numbered so that only the newest few stay.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "foundation/text/teksty.h"
#include "platform/fs.h"
#include "profile_fixture.h"
#include "profiles/profile.h"
#include "profiles/save_io.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace kept_copy_test {

namespace {

using profiletest::ProfileTest;

// A save that holds no kind: every load of it loses the game, so its bytes are kept.
std::string lossy(int n) { return "Profile{\n\tstan=" + std::to_string(n) + "\n}\n"; }

class KeptCopyTest : public ProfileTest {
 protected:
  // Loads these bytes as Ann's save; the message the player is shown.
  std::string load(const std::string& bytes) {
    testutil::writeFile(saveFile("Ann.prof"), bytes);
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    p.LoadProfile(0, 0, 0);
    return p.loadMessage;
  }

  profiletest::GameTexts texts;
};

// Whatever stands at the first copy's name keeps standing there as it was; the copy goes to
// the next number, and nothing is written outside the folder. Each load runs in a child
// process, so one that waits on a FIFO fails instead of stalling the run.
TEST_F(KeptCopyTest, NothingAtACopysNameIsWrittenThroughOrWaitedOn) {
  const std::string outside = home.file("outside");
  ASSERT_TRUE(plat::createDirs(outside));
  const std::string bad = saveFile("Ann.prof.bad");
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* copy;
    int standing;  // what stands at Ann.prof.bad afterwards
  } cases[] = {
      {"nothing", [] {}, "Ann.prof.bad", plat::kFile},
      {"a link to nothing outside the folder",
       [&] { ASSERT_EQ(symlink((outside + "/made").c_str(), bad.c_str()), 0); },
       "Ann.prof.bad.1", plat::kLink},
      {"a link to a file outside the folder",
       [&] {
         testutil::writeFile(outside + "/held", "held");
         ASSERT_EQ(symlink((outside + "/held").c_str(), bad.c_str()), 0);
       },
       "Ann.prof.bad.1", plat::kLink},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(bad.c_str(), 0600), 0); }, "Ann.prof.bad.1",
       plat::kOtherFile},
      {"a folder", [&] { ASSERT_TRUE(plat::createDirs(bad)); }, "Ann.prof.bad.1", plat::kFolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(myDocsFolder + "/profiles");
    ASSERT_TRUE(plat::createDirs(myDocsFolder + "/profiles"));
    c.make();
    const auto child = testutil::runInChild([this] {
      plat::setPrintSink({});
      std::fputs(load(lossy(1)).c_str(), stderr);
      return 0;
    });
    ASSERT_FALSE(child.hung);
    EXPECT_EQ(child.status, 0);
    EXPECT_EQ(child.err, "Ann: no game could be read from the saved file; the file is kept as " +
                             std::string(c.copy) + keptIn());
    EXPECT_EQ(plat::entryType(saveFile(c.copy)), plat::kFile);
    EXPECT_EQ(testutil::readFile(saveFile(c.copy)), lossy(1));
    EXPECT_EQ(plat::entryType(bad), c.standing);
    // Nothing but the save, the copy and what stood there; no temporary left.
    std::vector<std::string> want = {"Ann.prof", "Ann.prof.bad", c.copy};
    std::sort(want.begin(), want.end());
    want.erase(std::unique(want.begin(), want.end()), want.end());
    EXPECT_EQ(folder(), want);
  }
  EXPECT_EQ(entries(outside), std::vector<std::string>{"held"});
  EXPECT_EQ(testutil::readFile(outside + "/held"), "held");
}

// However the copies present are numbered, lossy loads leave the newest five and no more.
TEST_F(KeptCopyTest, NumbersAndPruningAgreeWhateverThePresentCopiesAreNumbered) {
  struct Case {
    const char* what;
    std::vector<std::string> present;  // each holding its own name
    const char* firstCopy;             // the copy the first load makes
    std::vector<std::string> afterEight;
  } cases[] = {
      {"none", {}, "Ann.prof.bad",
       {"Ann.prof.bad.3", "Ann.prof.bad.4", "Ann.prof.bad.5", "Ann.prof.bad.6", "Ann.prof.bad.7"}},
      // Ten digits and more count as numbers too: the copies go on above them and are pruned.
      {"a nine-digit number", {"Ann.prof.bad.999999999"}, "Ann.prof.bad.1000000000",
       {"Ann.prof.bad.1000000003", "Ann.prof.bad.1000000004", "Ann.prof.bad.1000000005",
        "Ann.prof.bad.1000000006", "Ann.prof.bad.1000000007"}},
      {"a ten-digit number", {"Ann.prof.bad.1000000000", "Ann.prof.bad.1000000001"},
       "Ann.prof.bad.1000000002",
       {"Ann.prof.bad.1000000005", "Ann.prof.bad.1000000006", "Ann.prof.bad.1000000007",
        "Ann.prof.bad.1000000008", "Ann.prof.bad.1000000009"}},
      // At the last number the copies are numbered again from the lowest free one.
      {"the last number", {"Ann.prof.bad.7", "Ann.prof.bad.999999999999999999"}, "Ann.prof.bad.2",
       {"Ann.prof.bad.5", "Ann.prof.bad.6", "Ann.prof.bad.7", "Ann.prof.bad.8", "Ann.prof.bad.9"}},
      // Names the game never gives a copy are left alone and take no part in the count.
      {"names that are no copy's",
       {"Ann.prof.bad.01", "Ann.prof.bad.1000000000000000000", "Ann.prof.bad.x", "Ann.prof.bad.-1"},
       "Ann.prof.bad",
       {"Ann.prof.bad.-1", "Ann.prof.bad.01", "Ann.prof.bad.1000000000000000000", "Ann.prof.bad.3",
        "Ann.prof.bad.4", "Ann.prof.bad.5", "Ann.prof.bad.6", "Ann.prof.bad.7", "Ann.prof.bad.x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(myDocsFolder + "/profiles");
    for (const auto& name : c.present) testutil::writeFile(saveFile(name), name);
    EXPECT_EQ(load(lossy(0)),
              "Ann: no game could be read from the saved file; the file is kept as " +
                  std::string(c.firstCopy) + keptIn());
    EXPECT_EQ(testutil::readFile(saveFile(c.firstCopy)), lossy(0));
    for (int i = 1; i < 8; ++i) load(lossy(i));
    std::vector<std::string> want = c.afterEight;
    want.push_back("Ann.prof");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(folder(), want);
    // The newest copy holds the last load's bytes; the names left alone their own.
    const auto copies = saveio::keptCopies(saveFile("Ann.prof"));
    ASSERT_EQ(copies.size(), 5u);
    EXPECT_EQ(testutil::readFile(saveFile(copies.back())), lossy(7));
    for (const auto& name : c.present) {
      if (saveio::keptCopyOriginal(name).empty()) {
        EXPECT_EQ(testutil::readFile(saveFile(name)), name);
      }
    }
  }
}

// A renumbered copy keeps its bytes: the old copy at the last number becomes the oldest.
TEST_F(KeptCopyTest, CopiesNumberedAgainKeepTheirBytesAndOrder) {
  testutil::writeFile(saveFile("Ann.prof.bad.999999999999999999"), "oldest");
  ASSERT_TRUE(plat::createDirs(saveFile("Ann.prof.bad")));  // held by something else
  EXPECT_EQ(load(lossy(0)),
            "Ann: no game could be read from the saved file; the file is kept "
            "as Ann.prof.bad.2" +
                keptIn());
  EXPECT_EQ(testutil::readFile(saveFile("Ann.prof.bad.1")), "oldest");
  EXPECT_EQ(saveio::keptCopies(saveFile("Ann.prof")),
            (std::vector<std::string>{"Ann.prof.bad.1", "Ann.prof.bad.2"}));
  EXPECT_EQ(plat::entryType(saveFile("Ann.prof.bad")), plat::kFolder);
}

TEST_F(KeptCopyTest, ACopyHasTheRightsOfTheFileItKeeps) {
  for (const unsigned mode : {0600u, 0640u, 0644u}) {
    SCOPED_TRACE(mode);
    std::filesystem::remove_all(myDocsFolder + "/profiles");
    testutil::writeFile(saveFile("Ann.prof"), lossy(0));
    ASSERT_EQ(chmod(saveFile("Ann.prof").c_str(), mode), 0);
    TProfile p;
    p.name = "Ann";
    p.fileName = "Ann.prof";
    p.LoadProfile(0, 0, 0);
    struct stat st;
    ASSERT_EQ(lstat(saveFile("Ann.prof.bad").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

TEST(KeptCopyNames, TheOriginalOfACopysName) {
  struct Case {
    const char* name;
    const char* original;
  } cases[] = {
      {"Ann.prof.bad", "Ann.prof"},
      {"Ann.prof.bad.12", "Ann.prof"},
      {"profile.tsc.bad.3", "profile.tsc"},
      {"Ann.prof.bad.999999999999999999", "Ann.prof"},
      {"Ann.prof.bad.bad", "Ann.prof.bad"},
      {"Ann.prof.bad.1000000000000000000", ""},  // past the last number
      {"Ann.prof.bad.012", ""},
      {"Ann.prof.bad.", ""},
      {"Ann.prof.bad.1a", ""},
      {"Ann.prof.badly", ""},
      {"Ann.prof", ""},
      {".bad", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(saveio::keptCopyOriginal(c.name), c.original) << c.name;
}

}  // namespace

}  // namespace kept_copy_test

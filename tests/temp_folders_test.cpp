// A test program's folders under /tmp (its home, each TempDir) go when it ends, also when
// a test ends it from inside a test body, but only in the process that made them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace temp_folders_test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNoteVar = "SLT_TEMP_FOLDERS_NOTE";

// Ends the program with a folder open, as the game ending itself does, after noting that
// folder and this process's home in the file the parent named.
void endWithAFolderOpen() {
  testutil::TempDir dir;
  testutil::writeFile(dir.file("dane/a.tsc"), "x");
  testutil::writeFile(std::getenv(kNoteVar), dir.path() + "\n" + std::getenv("HOME") + "\n");
  std::exit(0);
}

class TempFolders : public ::testing::Test {
 protected:
  void TearDown() override { GTEST_FLAG_SET(death_test_style, style_); }

 private:
  std::string style_ = GTEST_FLAG_GET(death_test_style);
};

TEST_F(TempFolders, AProgramEndedInATestLeavesNoFolderBehind) {
  testutil::TempDir parent;
  const std::string note = parent.file("note.txt");
  // The child runs this body again from the top: it keeps the parent's note file.
  setenv(kNoteVar, note.c_str(), 0);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(endWithAFolderOpen(), ::testing::ExitedWithCode(0), "");
  unsetenv(kNoteVar);

  std::istringstream lines(testutil::readFile(note));
  std::string folder, home;
  std::getline(lines, folder);
  std::getline(lines, home);
  ASSERT_FALSE(folder.empty());
  ASSERT_FALSE(home.empty());
  const std::string ownHome = std::getenv("HOME");
  EXPECT_NE(home, ownHome) << "the child had a home of its own";
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_FALSE(fs::exists(home));
  EXPECT_TRUE(fs::is_directory(ownHome));
}

TEST_F(TempFolders, AForkedChildsEndLeavesItsParentsFolders) {
  testutil::TempDir dir;
  testutil::writeFile(dir.file("a.tsc"), "x");
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(fs::exists(dir.file("a.tsc")));
  EXPECT_TRUE(fs::is_directory(std::getenv("HOME")));
}

}  // namespace

}  // namespace temp_folders_test

// The graphics log in the per-user folder never writes through a link put in its place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine3d/global.h"
#include "support/temp_dir.h"

namespace error_log_test {

namespace {

namespace fs = std::filesystem;

// With a target, a write through the link would spoil its text; with a dangling link, it would
// create the target.
TEST(ErrorLog, ALinkInItsPlaceIsReplacedNotFollowed) {
  struct Case {
    const char* name;
    bool targetExists;
  } cases[] = {{"link to a file", true}, {"dangling link", false}};
  for (const auto& c : cases) {
    testutil::TempDir dir;
    const std::string target = dir.file("target.txt");
    const std::string log = dir.file("data/errorLog.txt");
    if (c.targetExists) testutil::writeFile(target, "precious\n");
    fs::create_directories(dir.file("data"));
    // symlink() does not need the target to exist, which is what makes the dangling case possible.
    ASSERT_EQ(::symlink(target.c_str(), log.c_str()), 0) << c.name;
    TGlobal::SetLogFolder(dir.path());
    // The text in _ttt outlives a call, so lines left from earlier would break the exact match
    // below.
    TGlobal::_ttt.clear();
    TGlobal::_dodajLog("GraphicsInit()");
    TGlobal::SetLogFolder("");
    TGlobal::_ttt.clear();
    // symlink_status looks at the link itself; status would follow it and describe the target.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(log))) << c.name;
    EXPECT_EQ(testutil::readFile(log), "GraphicsInit()\n") << c.name;
    if (c.targetExists)
      EXPECT_EQ(testutil::readFile(target), "precious\n") << c.name;
    else
      EXPECT_FALSE(fs::exists(target)) << c.name;
  }
}

}  // namespace

}  // namespace error_log_test

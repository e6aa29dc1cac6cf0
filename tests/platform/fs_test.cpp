#include "platform/fs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/temp_dir.h"

namespace {

using testutil::TempDir;
using testutil::writeFile;

// Sets an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FsTest, FileType) {
  TempDir dir;
  writeFile(dir.file("a.txt"), "x");
  std::filesystem::create_directory(dir.file("grid.txt"));
  struct Case {
    std::string path;
    int kind;
  } cases[] = {
      {dir.file("a.txt"), plat::kFile},      {dir.path(), plat::kFolder},
      {dir.file("grid.txt"), plat::kFolder}, {dir.file("missing"), plat::kNoFile},
      {dir.file("a.txt/x"), plat::kNoFile},  {"", plat::kNoFile},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::fileType(c.path), c.kind) << c.path;
}

TEST(FsTest, CreateDirMakesOnlyTheLastComponent) {
  TempDir dir;
  EXPECT_FALSE(plat::createDir(dir.file("no/such")));
  EXPECT_EQ(plat::fileType(dir.file("no")), plat::kNoFile);
  EXPECT_TRUE(plat::createDir(dir.file("data")));
  EXPECT_EQ(plat::fileType(dir.file("data")), plat::kFolder);
  EXPECT_TRUE(plat::createDir(dir.file("data")));  // already there
  writeFile(dir.file("file"), "x");
  EXPECT_FALSE(plat::createDir(dir.file("file")));
}

TEST(FsTest, CreateDirsMakesParents) {
  TempDir dir;
  EXPECT_TRUE(plat::createDirs(dir.file("a/b/c")));
  EXPECT_EQ(plat::fileType(dir.file("a/b/c")), plat::kFolder);
  EXPECT_TRUE(plat::createDirs(dir.file("a/b/c")));
  EXPECT_TRUE(plat::createDirs(dir.file("a//d/")));
  EXPECT_EQ(plat::fileType(dir.file("a/d")), plat::kFolder);
  writeFile(dir.file("f"), "x");
  EXPECT_FALSE(plat::createDirs(dir.file("f/g")));
  EXPECT_FALSE(plat::createDirs(""));
}

TEST(FsTest, ChangeDirFailureKeepsCurrentDir) {
  TempDir dir;
  std::string before = plat::currentDir();
  EXPECT_FALSE(plat::changeDir(dir.file("missing")));
  EXPECT_FALSE(plat::changeDir(""));
  EXPECT_EQ(plat::currentDir(), before);
  ASSERT_TRUE(plat::changeDir(dir.path()));
  EXPECT_EQ(plat::currentDir(), std::filesystem::canonical(dir.path()).string());
  ASSERT_TRUE(plat::changeDir(before));
}

TEST(FsTest, DeleteAndRename) {
  TempDir dir;
  writeFile(dir.file("a"), "x");
  EXPECT_TRUE(plat::renameFile(dir.file("a"), dir.file("b")));
  EXPECT_EQ(plat::fileType(dir.file("a")), plat::kNoFile);
  EXPECT_TRUE(plat::deleteFile(dir.file("b")));
  EXPECT_FALSE(plat::deleteFile(dir.file("b")));
}

TEST(FsTest, HomeDirFromEnvironment) {
  {
    EnvVar home("HOME", "/home/pony/");
    EXPECT_EQ(plat::homeDir(), "/home/pony");
  }
  // A relative or missing $HOME falls back to the account's entry.
  for (const char* value : {"relative/home", static_cast<const char*>(nullptr)}) {
    EnvVar home("HOME", value);
    std::string h = plat::homeDir();
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.front(), '/');
    EXPECT_NE(h.back(), '/');
  }
}

TEST(FsTest, UserDataRootHonoursXdg) {
  EnvVar home("HOME", "/home/pony");
  struct Case {
    const char* xdg;
    const char* want;
  } cases[] = {
      {"/data/xdg", "/data/xdg"},
      {"/data/xdg/", "/data/xdg"},
      {"relative", "/home/pony/.local/share"},
      {"", "/home/pony/.local/share"},
      {nullptr, "/home/pony/.local/share"},
  };
  for (const Case& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(plat::userDataRoot(), c.want) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(FsTest, ExecutableDirHoldsThisProgram) {
  std::string dir = plat::executableDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.front(), '/');
  EXPECT_EQ(dir, std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}

TEST(FsTest, FileNameAndParentDir) {
  struct Case {
    const char* path;
    const char* name;
    const char* parent;
  } cases[] = {
      {"gfx/3d/pony.b3d", "pony.b3d", "gfx/3d"},
      {"pony.b3d", "pony.b3d", ""},
      {"/abs/file", "file", "/abs"},
      {"folder/", "", "folder"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::fileName(c.path), c.name) << c.path;
    EXPECT_EQ(plat::parentDir(c.path), c.parent) << c.path;
  }
}

}  // namespace

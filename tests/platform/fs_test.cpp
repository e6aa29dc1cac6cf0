#include "platform/fs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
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

TEST(FsTest, TemporariesAreFreshAndNamedForTheirFile) {
  TempDir dir;
  const std::string target = dir.file("Anna.prof");
  std::string first, second;
  const int a = plat::createTemporaryBeside(target, first);
  const int b = plat::createTemporaryBeside(target, second);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(plat::parentDir(first), dir.path());
  EXPECT_EQ(plat::temporaryTarget(plat::fileName(first)), "Anna.prof");
  // Nothing that lists saves by their extension takes it for one.
  EXPECT_FALSE(first.ends_with(".prof"));
  EXPECT_NE(fcntl(a, F_GETFD) & FD_CLOEXEC, 0);
  struct stat st;
  ASSERT_EQ(fstat(a, &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  close(a);
  close(b);
  EXPECT_LT(plat::createTemporaryBeside(dir.file("missing/Anna.prof"), first), 0);
}

// However long the name of its file, a temporary's name stays within the longest a folder
// allows, splits no UTF-8 character and keeps the ending that tells whose it is; a name
// with room to spare keeps the form it always had.
TEST(FsTest, ATemporarysNameNeverPassesTheLongestName) {
  const std::string euro = "\xE2\x82\xAC";  // three bytes
  std::string euros;
  for (int i = 0; i < 83; ++i) euros += euro;
  struct Case {
    const char* what;
    std::string name;
    bool asItIs;  // the temporary is "<name>.tmp-XXXXXX"
  } cases[] = {
      {"room to spare", "Anna.prof", true},
      {"the longest that grows", std::string(239, 'a') + ".prof", true},
      {"one byte more", std::string(240, 'a') + ".prof", false},
      {"the longest name", std::string(250, 'a') + ".prof", false},
      {"three-byte letters", euros + "a.prof", false},
      {"a kept copy", std::string(227, 'c') + ".prof.bad.999999999999999999", false},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LE(c.name.size(), plat::kLongestFileName);
    std::string tmp;
    const int fd = plat::createTemporaryBeside(dir.file(c.name), tmp);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string name = plat::fileName(tmp);
    EXPECT_EQ(plat::parentDir(tmp), dir.path());
    EXPECT_LE(name.size(), plat::kLongestFileName);
    const std::string target = plat::temporaryTarget(name);
    if (c.asItIs) {
      EXPECT_EQ(target, c.name);
    } else {
      EXPECT_LT(target.size(), c.name.size());
      EXPECT_TRUE(target.ends_with(c.name.substr(c.name.size() - 28))) << target;
    }
    // Whole characters only: each lead byte followed by its continuation bytes, no other.
    for (std::size_t i = 0; i < name.size();) {
      const auto lead = static_cast<unsigned char>(name[i++]);
      const int more = lead < 0x80    ? 0
                       : lead >= 0xF0 ? 3
                       : lead >= 0xE0 ? 2
                       : lead >= 0xC0 ? 1
                                      : -1;
      ASSERT_GE(more, 0) << i;
      for (int k = 0; k < more; ++k, ++i)
        ASSERT_TRUE(i < name.size() && (name[i] & 0xC0) == 0x80) << i;
    }
    // The file itself can be put in place.
    EXPECT_TRUE(plat::renameFile(tmp, dir.file(c.name)));
  }
}

// Names alike but for their middle, which no stand-in keeps, get stand-ins of their own:
// the hash alone tells them apart. The stand-ins are pinned, as copies kept under one are
// found only by the same one; a room too small for the name's start and ending gets the
// hash alone, or as much of it as fits.
TEST(FsTest, NamesAlikeButForTheirMiddleGetStandInsOfTheirOwn) {
  // 250 bytes, alike but for byte 190: past the start kept in a room of 244 bytes (a
  // temporary's) or 232 (a kept copy's), and before the last 40.
  const std::string a = std::string(190, 'x') + "a" + std::string(54, 'x') + ".prof";
  const std::string b = std::string(190, 'x') + "b" + std::string(54, 'x') + ".prof";
  const std::string hashA = "e801249b25e59bc9", hashB = "157aa8258046caf6";
  const std::string ending = std::string(35, 'x') + ".prof";
  struct Case {
    std::size_t room;
    std::string a, b;
  } cases[] = {
      {250, a, b},
      {244, std::string(187, 'x') + "~" + hashA + ending,
       std::string(187, 'x') + "~" + hashB + ending},
      {232, std::string(175, 'x') + "~" + hashA + ending,
       std::string(175, 'x') + "~" + hashB + ending},
      {58, "x~" + hashA + ending, "x~" + hashB + ending},
      {57, hashA, hashB},
      {16, hashA, hashB},
      {10, hashA.substr(0, 10), hashB.substr(0, 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    EXPECT_EQ(plat::nameWithin(a, c.room), c.a);
    EXPECT_EQ(plat::nameWithin(b, c.room), c.b);
    EXPECT_NE(plat::nameWithin(a, c.room), plat::nameWithin(b, c.room));
  }
}

// A file written over another keeps its rights; a new one, or one written over a link,
// gets what the umask leaves of 0666.
TEST(FsTest, AReplacedFileKeepsItsRights) {
  TempDir dir;
  const std::string file = dir.file("Anna.prof");
  ASSERT_TRUE(std::ofstream(file).good());
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  ASSERT_EQ(symlink(file.c_str(), dir.file("link.prof").c_str()), 0);
  const mode_t mask = umask(022);
  EXPECT_EQ(plat::replacedFileMode(file), 0640u);
  EXPECT_EQ(plat::replacedFileMode(dir.file("new.prof")), 0644u);
  umask(077);
  EXPECT_EQ(plat::replacedFileMode(dir.file("new.prof")), 0600u);
  EXPECT_EQ(plat::replacedFileMode(dir.file("link.prof")), 0600u);
  umask(mask);
  // The owner can always read the new file.
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  EXPECT_EQ(plat::replacedFileMode(file), 0400u);
  ASSERT_EQ(chmod(file.c_str(), 0220), 0);
  EXPECT_EQ(plat::replacedFileMode(file), 0620u);
}

// What stands at a name, the name itself: a link is a link, wherever it points.
TEST(FsTest, EntryTypeDoesNotFollowLinks) {
  TempDir dir;
  writeFile(dir.file("file"), "x");
  ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0700), 0);
  ASSERT_EQ(symlink(dir.file("file").c_str(), dir.file("link").c_str()), 0);
  ASSERT_EQ(symlink(dir.file("none").c_str(), dir.file("dangling").c_str()), 0);
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  EXPECT_EQ(plat::entryType(dir.file("file")), plat::kFile);
  EXPECT_EQ(plat::entryType(dir.file("folder")), plat::kFolder);
  EXPECT_EQ(plat::entryType(dir.file("link")), plat::kLink);
  EXPECT_EQ(plat::entryType(dir.file("dangling")), plat::kLink);
  EXPECT_EQ(plat::entryType(dir.file("fifo")), plat::kOtherFile);
  EXPECT_EQ(plat::entryType(dir.file("none")), plat::kNoFile);
  EXPECT_EQ(plat::fileType(dir.file("link")), plat::kFile);
  EXPECT_EQ(plat::fileType(dir.file("dangling")), plat::kNoFile);
}

// A new file goes only where nothing stands: whatever holds its name (a file, a link to
// nothing, a FIFO, a folder) stays as it was, is not written through and is not waited on.
// Runs in a child process, so a write that waits on the FIFO fails instead of stalling.
TEST(FsTest, ANewFileNeverReplacesNorFollowsWhatStandsAtItsName) {
  TempDir dir;
  writeFile(dir.file("file"), "old");
  ASSERT_EQ(symlink(dir.file("outside").c_str(), dir.file("dangling").c_str()), 0);
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0700), 0);
  const auto child = testutil::runInChild([&dir] {
    std::string got;
    for (const char* name : {"new", "file", "dangling", "fifo", "folder", "missing/new"}) {
      const plat::NewFile r = plat::writeNewFile(dir.file(name), "bytes", 0640);
      got += r == plat::NewFile::kWritten ? 'w' : r == plat::NewFile::kTaken ? 't' : 'f';
    }
    std::fputs(got.c_str(), stderr);
    return 0;
  });
  ASSERT_FALSE(child.hung);
  EXPECT_EQ(child.err, "wttttf");
  EXPECT_EQ(testutil::readFile(dir.file("new")), "bytes");
  struct stat st;
  ASSERT_EQ(stat(dir.file("new").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(testutil::readFile(dir.file("file")), "old");
  EXPECT_EQ(plat::entryType(dir.file("dangling")), plat::kLink);
  EXPECT_EQ(plat::entryType(dir.file("outside")), plat::kNoFile);
  EXPECT_EQ(plat::entryType(dir.file("fifo")), plat::kOtherFile);
  // No temporary is left behind.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"dangling", "fifo", "file", "folder", "new"}));

  // Renaming to a new name obeys the same rule.
  EXPECT_FALSE(plat::renameToNewName(dir.file("new"), dir.file("file")));
  EXPECT_FALSE(plat::renameToNewName(dir.file("new"), dir.file("dangling")));
  EXPECT_EQ(testutil::readFile(dir.file("file")), "old");
  EXPECT_TRUE(plat::renameToNewName(dir.file("new"), dir.file("renamed")));
  EXPECT_EQ(testutil::readFile(dir.file("renamed")), "bytes");
  EXPECT_EQ(plat::entryType(dir.file("new")), plat::kNoFile);
}

TEST(FsTest, FileHoldsComparesTheBytesOfARegularFileOnly) {
  TempDir dir;
  std::string big(200000, 'a');
  big[123456] = 'b';
  writeFile(dir.file("big"), big);
  writeFile(dir.file("small"), "abc");
  ASSERT_EQ(symlink(dir.file("small").c_str(), dir.file("link").c_str()), 0);
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  std::string other = big;
  other.back() = 'c';
  struct Case {
    const char* name;
    std::string bytes;
    bool holds;
  } cases[] = {
      {"big", big, true},         {"big", other, false},   {"big", big + "a", false},
      {"big", big.substr(1), false}, {"small", "abc", true}, {"small", "", false},
      {"link", "abc", false},     {"fifo", "", false},     {"none", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::fileHolds(dir.file(c.name), c.bytes), c.holds) << c.name << " " << c.bytes.size();
}

// Only nothing at all and a file the process can read, also through a link, may be
// replaced. Runs in a child process, so a look that waits on the FIFO fails instead of
// stalling.
TEST(FsTest, UnreadableAtNamesWhatAWriterMustLeaveAlone) {
  TempDir dir;
  writeFile(dir.file("file"), "x");
  writeFile(dir.file("locked"), "x");
  ASSERT_EQ(chmod(dir.file("locked").c_str(), 0), 0);
  ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0700), 0);
  ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
  const std::pair<const char*, std::string> links[] = {
      {"link", dir.file("file")},           {"link-locked", dir.file("locked")},
      {"link-none", dir.file("none")},      {"link-fifo", dir.file("fifo")},
      {"link-folder", dir.file("folder")},  {"link-device", "/dev/null"},
      {"link-loop", dir.file("link-loop")},
  };
  for (const auto& [name, target] : links)
    ASSERT_EQ(symlink(target.c_str(), dir.file(name).c_str()), 0) << name;
  // Root reads every file.
  const bool locked = geteuid() != 0;
  const std::pair<const char*, bool> cases[] = {
      {"none", false},         {"file", false},       {"link", false},       {"locked", locked},
      {"link-locked", locked}, {"folder", true},      {"fifo", true},        {"link-none", true},
      {"link-fifo", true},     {"link-folder", true}, {"link-device", true}, {"link-loop", true},
  };
  const auto child = testutil::runInChild([&] {
    std::string got;
    for (const auto& [name, held] : cases)
      if (plat::unreadableAt(dir.file(name)) != held) got += std::string(name) + " ";
    std::fputs(got.c_str(), stderr);
    return 0;
  });
  ASSERT_FALSE(child.hung);
  EXPECT_EQ(child.err, "");
}

TEST(FsTest, TemporaryTargetKnowsEveryFormAndNothingElse) {
  struct Case {
    const char* name;
    const char* target;
  } cases[] = {
      {"Anna.prof.tmp-aZ09xY", "Anna.prof"},
      {"opcje.tsc.tmp", "opcje.tsc"},             // earlier builds' text files
      {"newbody.png.tmp4711-12", "newbody.png"},  // earlier builds' pictures
      {"Anna.prof", ""},
      {"Anna.prof.bad", ""},
      {"a.tmp-abcde", ""},    // five random characters: not a temporary
      {"a.tmp-abcdefg", ""},  // seven
      {"a.tmp-abc.ef", ""},
      {".tmp-abcdef", ""},  // no target
      {".tmp", ""},
      {"x.tmp12-", ""},
      {"x.tmp-12", ""},
      {"x.tmpa-1", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::temporaryTarget(c.name), c.target) << c.name;
}

TEST(FsTest, RemoveTemporariesTakesOnlyThoseOfKnownFiles) {
  TempDir dir;
  for (const char* name : {"Anna.prof", "Anna.prof.tmp-abc123", "Anna.prof.tmp", "notes.txt",
                           "notes.txt.tmp-abc123", "Anna.prof.bad"})
    writeFile(dir.file(name), name);
  std::filesystem::create_directory(dir.file("Bea.prof.tmp-abc123"));
  const int removed = plat::removeTemporaries(
      dir.path(), [](const std::string& target) { return target.ends_with(".prof"); });
  EXPECT_EQ(removed, 2);
  EXPECT_EQ(plat::listFiles(dir.path()),
            (std::vector<std::string>{"Anna.prof", "Anna.prof.bad", "notes.txt",
                                      "notes.txt.tmp-abc123"}));
  EXPECT_EQ(plat::fileType(dir.file("Bea.prof.tmp-abc123")), plat::kFolder);
  EXPECT_EQ(plat::removeTemporaries(dir.file("missing"), [](const std::string&) { return true; }),
            0);
}

// The lock of another process is seen as held until that process ends, also when it is
// killed; the lock's descriptor does not outlive an exec.
TEST(FsTest, ProcessLockIsHeldUntilItsHolderEnds) {
  TempDir dir;
  const std::string path = dir.file("running.lock");
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    close(ready[0]);
    close(go[1]);
    const char taken = plat::lockForProcess(path) == plat::LockResult::kTaken ? 'y' : 'n';
    (void)!write(ready[1], &taken, 1);
    char c;
    (void)!read(go[0], &c, 1);  // until the parent kills it
    _exit(0);
  }
  close(ready[1]);
  close(go[0]);
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  close(ready[0]);
  EXPECT_EQ(taken, 'y');

  auto tryLock = [&path] {
    return testutil::runInChild([&path] {
      const plat::LockResult r = plat::lockForProcess(path);
      if (r != plat::LockResult::kTaken) return r == plat::LockResult::kHeldElsewhere ? 1 : 2;
      if (plat::lockForProcess(path) != plat::LockResult::kTaken) return 3;  // taken again
      // The descriptor that holds it closes on exec.
      for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(e.path(), ec) != path) continue;
        const int fd = std::stoi(e.path().filename().string());
        return (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0 ? 0 : 4;
      }
      return 5;
    });
  };
  EXPECT_EQ(tryLock().status, 1);
  kill(holder, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  close(go[1]);
  EXPECT_EQ(tryLock().status, 0);
  EXPECT_EQ(testutil::readFile(path), "");
}

}  // namespace


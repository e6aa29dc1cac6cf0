// Files and folders over POSIX calls.
#include "platform/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace plat {

namespace {

// A path made only of slashes comes back empty; "/home/u//" becomes "/home/u", so callers can
// append "/name" without doubling the slash.
std::string stripTrailingSlashes(std::string p) {
  while (!p.empty() && p.back() == '/') p.pop_back();
  return p;
}

bool isFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// createTemporaryBeside writes this mark and temporaryTarget looks for it; with the six random
// characters it makes a tail of 11 bytes. Changing either constant leaves temporaries already on
// disk unrecognised.
constexpr std::string_view kTempNameMark = ".tmp-";
constexpr std::size_t kTempNameRandom = 6;  // the X's of mkstemp

// std::all_of is true for an empty range, so emptiness is refused first: "a.tmp-5", with no digits
// before the dash, is then no temporary.
bool tempNameAllOf(std::string_view s, bool (*pred)(char)) {
  return !s.empty() && std::all_of(s.begin(), s.end(), pred);
}
bool tempNameAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool tempNameDigit(char c) { return c >= '0' && c <= '9'; }

// The process's lock: its fd and the file's path.
int processLockFd = -1;
// Means something only while processLockFd is not -1; both are set together, once the lock is
// held.
std::string processLockPath;

}  // namespace

int fileType(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return kNoFile;
  if (S_ISDIR(st.st_mode)) return kFolder;
  if (S_ISREG(st.st_mode)) return kFile;
  return kNoFile;
}

int entryType(const std::string& path) {
  struct stat st;
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return kNoFile;
  if (S_ISDIR(st.st_mode)) return kFolder;
  if (S_ISREG(st.st_mode)) return kFile;
  if (S_ISLNK(st.st_mode)) return kLink;
  return kOtherFile;
}

std::vector<std::string> listFiles(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* e = ::readdir(dir)) {
    // Copied at once, because the next readdir may overwrite the entry.
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    // fileType follows links, so a link to a regular file is listed too.
    if (fileType(folder + "/" + name) == kFile) names.push_back(name);
  }
  ::closedir(dir);
  // readdir promises no order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool createDir(const std::string& path) {
  if (path.empty()) return false;
  if (::mkdir(path.c_str(), 0777) == 0) return true;
  // EEXIST is also what a plain file at the name gives, hence the second look. errno is tested
  // first because the stat inside isFolder may change it.
  return errno == EEXIST && isFolder(path);
}

bool createDirs(const std::string& path) {
  if (path.empty()) return false;
  // Walk the components from the root, creating each one that is missing.
  for (std::size_t i = 1; i <= path.size(); ++i) {
    // Acts only where a component ends. For "/a//b" the prefixes made are "/a" (i = 2) and "/a//b"
    // (i = 5); i = 3 ends on a slash and is skipped by the next test.
    if (i < path.size() && path[i] != '/') continue;
    if (path[i - 1] == '/') continue;
    std::string part = path.substr(0, i);
    // A folder that is already there is fine, also one another process made a moment ago. On
    // failure the parents made so far stay.
    if (::mkdir(part.c_str(), 0777) != 0 && !(errno == EEXIST && isFolder(part))) return false;
  }
  // Settles paths for which the loop makes nothing, such as "/".
  return isFolder(path);
}

bool deleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool renameFile(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::string currentDir() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    // ERANGE alone means the buffer was too small; any other error would not go away with a larger
    // one.
    if (errno != ERANGE) return {};
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

bool changeDir(const std::string& path) { return !path.empty() && ::chdir(path.c_str()) == 0; }

std::string homeDir() {
  const char* env = std::getenv("HOME");
  // A relative HOME is ignored and the password database asked instead.
  if (env && env[0] == '/') return stripTrailingSlashes(env);
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no size; 16384 is then only a first try.
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  struct passwd pw;
  struct passwd* result = nullptr;
  while (true) {
    int rc = ::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &result);
    // Doubling ends at 1 MiB: from 16384 that is six steps, after which ERANGE falls through to
    // the empty result.
    if (rc == ERANGE && buf.size() < (1u << 20)) {
      buf.resize(buf.size() * 2);
      continue;
    }
    // A user without an entry gives rc 0 and a null result, so both must be tested.
    if (rc != 0 || result == nullptr || pw.pw_dir == nullptr || pw.pw_dir[0] != '/') return {};
    // pw_dir points into buf, so it has to become a string of its own before buf goes.
    return stripTrailingSlashes(pw.pw_dir);
  }
}

std::string userDataRoot() {
  const char* env = std::getenv("XDG_DATA_HOME");
  if (env && env[0] == '/') return stripTrailingSlashes(env);
  std::string home = homeDir();
  if (home.empty()) return {};
  return home + "/.local/share";
}

std::string executableDir() {
  std::vector<char> buf(4096);
  while (true) {
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    // readlink neither terminates the text nor reports a cut, so a completely filled buffer may
    // hold half a path and is tried again at twice the size.
    if (static_cast<std::size_t>(n) < buf.size()) {
      std::string exe(buf.data(), static_cast<std::size_t>(n));
      // A bundled build lives inside "<folder>/<name>.app/Contents/MacOS/".
      std::size_t bundle = exe.find(".app/Contents/MacOS/");
      // "/opt/Game.app/Contents/MacOS/run" is cut to "/opt/Game", whose parent "/opt" is the
      // folder beside the bundle.
      if (bundle != std::string::npos) exe.resize(bundle);
      std::string dir = parentDir(exe);
      // parentDir gives "" for "/run" as it does for a bare name; the leading slash tells that the
      // root is meant.
      return dir.empty() && exe.starts_with("/") ? "/" : dir;
    }
    buf.resize(buf.size() * 2);
  }
}

std::string fileName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Both "a" and "/a" give "", so a caller that opens the result must tell the two apart itself, as
// syncFolderOf does.
std::string parentDir(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string nameWithin(const std::string& name, std::size_t room) {
  constexpr std::size_t kHashDigits = 16, kTail = 40;
  if (name.size() <= room) return name;
  // FNV-1a: fixed by its definition, so a stand-in made by an earlier run is made again.
  std::uint64_t hash = 14695981039346656037ull;
  // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
  // change the hash.
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digits;
  // Highest four bits first, leading zeros kept, so there are always 16 digits.
  for (int shift = 60; shift >= 0; shift -= 4) digits += kHex[(hash >> shift) & 15];
  // No room for the start and the ending: the hash alone still tells names apart.
  const std::size_t reserved = kHashDigits + 1 + kTail;
  if (room <= reserved) return digits.substr(0, room);
  // A byte that continues a UTF-8 character.
  const auto inside = [&name](std::size_t at) {
    return at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80;
  };
  // With a room of 244 the head gets 244 - 57 = 187 bytes. The cut moves back to the start of a
  // character, and the tail's cut moves forward, so the result can shrink but never pass the room.
  std::size_t head = room - reserved;
  while (head > 0 && inside(head)) --head;
  // Cannot wrap below zero: the name is longer than room, and room is above 57 here.
  std::size_t tail = name.size() - kTail;
  while (inside(tail)) ++tail;
  return name.substr(0, head) + "~" + digits + name.substr(tail);
}

int createTemporaryBeside(const std::string& path, std::string& tmpPath) {
  // Its name may not grow with the file's: a long one gives way to its stand-in, which
  // keeps the ending that tells the start-up clean-up whose temporary it is.
  const std::string name = fileName(path);
  tmpPath = path.substr(0, path.size() - name.size());
  // Leaves 255 - 5 - 6 = 244 bytes for the name, so the finished temporary is at most 255.
  tmpPath += nameWithin(name, kLongestFileName - kTempNameMark.size() - kTempNameRandom);
  // mkostemp needs the X's at the very end and replaces them in place, which is how tmpPath comes
  // to hold the real name.
  tmpPath.append(kTempNameMark).append(kTempNameRandom, 'X');
  // O_EXCL inside: a name that exists is never opened, so no writer truncates another's.
  return ::mkostemp(tmpPath.data(), O_CLOEXEC);
}

unsigned replacedFileMode(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return (st.st_mode & 07777) | 0400;
  // The umask can only be read by setting it, so it is put back straight away.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A umask of 022 gives 0644.
  return (0666 & ~mask) | 0400;
}

bool unreadableAt(const std::string& path) {
  struct stat st;
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return false;
  // A link is looked through: only a file it leads to is readable.
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return true;
  // For a link, st by now describes what it leads to.
  if (!S_ISREG(st.st_mode)) return true;
  // O_NONBLOCK matters if a FIFO took the name since the look: a plain open would wait for a
  // writer. The fstat below then checks what was really opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno != ENOENT;  // gone since the look: nothing held
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return !regular;
}

bool fileHolds(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  // Comparing sizes first spares reading a file that cannot match.
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<std::uint64_t>(st.st_size) == bytes.size();
  char buf[65536];
  std::size_t at = 0;
  while (same) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A read error (n below 0) counts as a difference, and so does a file that ended early.
      same = n == 0 && at == bytes.size();
      break;
    }
    const auto got = static_cast<std::size_t>(n);
    // The length test comes first, so a file that grew since fstat fails here instead of being
    // compared past the end of bytes.
    same = got <= bytes.size() - at && bytes.compare(at, got, std::string_view(buf, got)) == 0;
    at += got;
  }
  ::close(fd);
  return same;
}

namespace {

void syncFolderOf(const std::string& path) {
  const std::string parent = parentDir(path);
  // "/a" syncs "/" and a bare "a" syncs the current folder.
  const char* dir = !parent.empty() ? parent.c_str() : path.starts_with("/") ? "/" : ".";
  const int dfd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the rename has already happened, so a failed sync is not reported.
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
}

// rename() that never replaces: 0, or -1 with errno EEXIST when anything stands at `to`.
int renameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  // These two errors mean the call or its flag is not supported. Anything else, EEXIST included,
  // goes to the caller in errno.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a second name, then the first one dropped.
  if (::link(from, to) != 0) return -1;
  ::unlink(from);
  return 0;
}

}  // namespace

NewFile writeNewFile(const std::string& path, std::string_view bytes, unsigned mode) {
  // Only spares the work of writing; the guard against a file that appears later is
  // renameNoReplace.
  if (entryType(path) != kNoFile) return NewFile::kTaken;
  std::string tmp;
  const int fd = createTemporaryBeside(path, tmp);
  if (fd < 0) return NewFile::kFailed;
  // mkostemp creates the file with 0600; fchmod is not subject to the umask, so mode is applied
  // exactly.
  bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
  for (std::size_t at = 0; ok && at < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as failure, otherwise the loop could spin; a short write just
    // advances.
    ok = n > 0;
    if (ok) at += static_cast<std::size_t>(n);
  }
  // Must come before the rename, or a crash could leave the final name on a file whose bytes never
  // reached the disk.
  ok = ok && ::fsync(fd) == 0;
  // Closed even after a failure, and its own result counts because some file systems report write
  // errors only here.
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    ::unlink(tmp.c_str());
    return NewFile::kFailed;
  }
  if (renameNoReplace(tmp.c_str(), path.c_str()) != 0) {
    // Read before unlink, which may overwrite errno.
    const bool taken = errno == EEXIST;
    ::unlink(tmp.c_str());
    return taken ? NewFile::kTaken : NewFile::kFailed;
  }
  syncFolderOf(path);
  return NewFile::kWritten;
}

bool renameToNewName(const std::string& from, const std::string& to) {
  if (renameNoReplace(from.c_str(), to.c_str()) != 0) return false;
  syncFolderOf(to);
  return true;
}

std::string temporaryTarget(const std::string& name) {
  const std::string_view n = name;
  // "<target>.tmp-XXXXXX"
  const std::size_t tail = kTempNameMark.size() + kTempNameRandom;
  // "save.dat.tmp-a1B2c3" has 19 bytes; less the 11 of the tail, "save.dat" remains. Being
  // strictly longer than the tail keeps the target from being empty.
  if (n.size() > tail && n.substr(n.size() - tail, kTempNameMark.size()) == kTempNameMark &&
      tempNameAllOf(n.substr(n.size() - kTempNameRandom), tempNameAlnum))
    return name.substr(0, n.size() - tail);
  // Earlier builds: "<target>.tmp", and "<target>.tmp<pid>-<count>" for pictures.
  if (n.size() > 4 && n.ends_with(".tmp")) return name.substr(0, n.size() - 4);
  const std::size_t dash = n.rfind('-');
  if (dash == std::string_view::npos || !tempNameAllOf(n.substr(dash + 1), tempNameDigit))
    return {};
  // The mark holds no dash, so a match lies wholly before it and the length below cannot go
  // negative. "shot.png.tmp812-3" has mark 8 and dash 15: the three digits "812" pass and
  // "shot.png" is returned.
  const std::size_t mark = n.rfind(".tmp", dash);
  if (mark == 0 || mark == std::string_view::npos ||
      !tempNameAllOf(n.substr(mark + 4, dash - mark - 4), tempNameDigit))
    return {};
  return name.substr(0, mark);
}

int removeTemporaries(const std::string& folder,
                      const std::function<bool(const std::string& target)>& known) {
  int removed = 0;
  // The list is complete before the first deletion, so removing entries does not disturb the
  // reading of the folder.
  for (const std::string& name : listFiles(folder)) {
    const std::string target = temporaryTarget(name);
    if (!target.empty() && known(target) && deleteFile(folder + "/" + name)) ++removed;
  }
  return removed;
}

LockResult lockForProcess(const std::string& path) {
  // Taken already (or inherited by fork with the memory that says so).
  if (processLockFd >= 0 && processLockPath == path) return LockResult::kTaken;
  // A link at the name makes this fail, giving kUnavailable; clearLockName can remove such a link.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // A lock needs no write access to its file.
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return LockResult::kUnavailable;
  int rc;
  // LOCK_NB returns at once when another holds the lock; only an interrupted call is repeated.
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    // Saved before close can change errno.
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? LockResult::kHeldElsewhere : LockResult::kUnavailable;
  }
  // Closed, never unlocked: a forked copy may share the old lock with its parent, which
  // keeps it.
  if (processLockFd >= 0) ::close(processLockFd);
  // The fd stays open on purpose, since closing it would give up the lock. The old one is let go
  // only after the new lock is held, so a failed call leaves the earlier lock in place.
  processLockFd = fd;
  processLockPath = path;
  return LockResult::kTaken;
}

bool clearLockName(const std::string& path) {
  const int folder = ::open(parentDir(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  int rc;
  // Unlike lockForProcess this waits its turn; the lock ends when the folder's fd is closed.
  while ((rc = ::flock(folder, LOCK_EX)) != 0 && errno == EINTR) {
  }
  bool cleared = false;
  struct stat st;
  // Only the holders of the folder's lock remove anything here, and none a regular file.
  if (rc == 0 && ::lstat(path.c_str(), &st) == 0) {
    // lstat shows the link itself, and unlink leaves its target alone. rmdir refuses a folder with
    // anything in it, so no contents are lost.
    if (S_ISLNK(st.st_mode))
      cleared = ::unlink(path.c_str()) == 0;
    else if (S_ISDIR(st.st_mode))
      cleared = ::rmdir(path.c_str()) == 0;
  }
  ::close(folder);
  return cleared;
}

}  // namespace plat

// Files and folders.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum FileKind { kNoFile = 0, kFile = 1, kFolder = 2, kLink = 3, kOtherFile = 4 };

// kFile, kFolder, or kNoFile for anything else (also a FIFO, or a link to nothing); links
// are followed.
int fileType(const std::string& path);
// What stands at the name itself, links not followed: kNoFile only where nothing does,
// kLink for any link, kOtherFile for a FIFO, a socket or a device.
int entryType(const std::string& path);
// Creates only the last component; false when it fails.
bool createDir(const std::string& path);
// Creates the folder and every missing parent.
bool createDirs(const std::string& path);
bool deleteFile(const std::string& path);
// Names of the files (not folders) in a folder, sorted; empty when it cannot be read.
std::vector<std::string> listFiles(const std::string& folder);
bool renameFile(const std::string& from, const std::string& to);
std::string currentDir();
// false (and no change) when it fails.
bool changeDir(const std::string& path);
// The user's home, absolute, without a trailing "/"; "" when unknown.
std::string homeDir();
// $XDG_DATA_HOME, or <home>/.local/share when unset; the game's per-user folder goes below it.
std::string userDataRoot();
std::string executableDir();
// Last path component / everything before the last "/".
std::string fileName(const std::string& path);
std::string parentDir(const std::string& path);

// The longest name of one entry in a folder that the file systems we run on allow.
inline constexpr std::size_t kLongestFileName = 255;
// `name` itself when it is at most `room` bytes long; otherwise a shorter name of at most
// `room` bytes that stands for it: its start, "~", a hash of the whole name in 16 hex
// digits, and its last 40 bytes, so it keeps the name's ending. No UTF-8 character is cut
// in two. A room of 57 bytes or less has no place for that form: the hash alone stands
// for the name, as many of its digits as fit. The same name always gives the same
// stand-in, in every run: copies kept under one are found by it.
std::string nameWithin(const std::string& name, std::size_t room);

// Writers that replace a file write a temporary of their own beside it first,
// "<name>.tmp-XXXXXX", and rename it over the file; where that would pass the longest name
// a folder allows, <name> is its stand-in (nameWithin). Creates a fresh one (never one that
// exists, so no other writer's), close-on-exec and readable by the owner only: its fd and
// path, or -1.
int createTemporaryBeside(const std::string& path, std::string& tmpPath);
// The rights a file written over `path` gets: the old file's, or a new file's under the
// umask (also when `path` is a link, which is replaced, not followed); the owner may
// always read it, so a file that was unreadable is never passed on as such.
unsigned replacedFileMode(const std::string& path);
// True when something stands at `path` that is not a regular file this process can open
// for reading: a folder, a FIFO, a socket or a device, a file it may not read, or a link to
// any of these or to nothing. A link to a readable file is no such thing. Writers that
// replace files leave such a name alone: what they cannot read they cannot know to be
// worth less. Opens nothing but a regular file, and never waits.
bool unreadableAt(const std::string& path);
// True when a regular file (not a link) at `path` holds exactly `bytes`. Never follows a
// link nor waits on a FIFO.
bool fileHolds(const std::string& path, std::string_view bytes);

enum class NewFile { kWritten, kTaken, kFailed };
// Writes `bytes` as a new file at `path` with the rights `mode`: a temporary of its own
// beside it, flushed to disk, put in place without replacing or following anything that
// stands at the name, then the folder synced. kTaken when anything (a file, a link, a
// FIFO) holds the name; kFailed when it could not be written. No temporary stays.
NewFile writeNewFile(const std::string& path, std::string_view bytes, unsigned mode);
// Renames `from` to `to` where nothing stands at `to`; false (and no change) otherwise.
bool renameToNewName(const std::string& from, const std::string& to);
// The name of the file that a temporary named `name` was written for (also the forms that
// earlier builds used), or that name's stand-in where it was too long to grow; "" when
// `name` is no temporary.
std::string temporaryTarget(const std::string& name);
// Removes the temporaries in `folder` whose target `known` accepts: leftovers of writers
// that failed or were killed. Only safe while no other process writes there. How many.
int removeTemporaries(const std::string& folder,
                      const std::function<bool(const std::string& target)>& known);

enum class LockResult { kTaken, kHeldElsewhere, kUnavailable };
// An advisory lock on the file at `path` (created empty when missing, never removed) for
// the rest of the process: the system drops it when the process ends, however it ends. One
// lock at a time; taking another drops the first. kHeldElsewhere when another process (not
// a forked copy of this one) holds it; kUnavailable when the file cannot be opened or
// locked.
LockResult lockForProcess(const std::string& path);
// Clears the name of a lock file of what keeps the file from standing there: a link (to
// anything, or to nothing) or an empty folder. Done under a lock on the folder that holds
// it, so games starting together never remove each other's lock file. True when something
// was removed.
bool clearLockName(const std::string& path);

}  // namespace plat

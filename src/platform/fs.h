// Files and folders.
#pragma once
#include <string>
#include <vector>

namespace plat {

enum FileKind { kNoFile = 0, kFile = 1, kFolder = 2 };

int fileType(const std::string& path);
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

}  // namespace plat

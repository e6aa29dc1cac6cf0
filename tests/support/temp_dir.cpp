#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

namespace testutil {

namespace {

// The folders still open, with the process that made each. A test that ends its program
// inside a test body (the game ending itself, a death test's child) never runs their
// destructors: they go at exit, but only in the process that made them, never in a
// forked child that shares the parent's.
std::mutex openMutex;
std::map<std::string, pid_t>& openFolders() {
  static auto* folders = new std::map<std::string, pid_t>;
  return *folders;
}

void removeOpenFolders() {
  std::lock_guard lock(openMutex);
  for (const auto& [path, owner] : openFolders()) {
    std::error_code ec;
    if (owner == getpid()) std::filesystem::remove_all(path, ec);
  }
}

}  // namespace

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "slt-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  static const bool registered = std::atexit(removeOpenFolders) == 0;
  (void)registered;
  std::lock_guard lock(openMutex);
  openFolders()[path_] = getpid();
}

TempDir::~TempDir() {
  {
    std::lock_guard lock(openMutex);
    openFolders().erase(path_);
  }
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace testutil

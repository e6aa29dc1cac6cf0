// Test entry: every test process gets its own home and per-user folder under /tmp,
// never the real ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "slt-home-XXXXXX").string();
  if (char* dir = mkdtemp(tmpl.data())) {
    setenv("HOME", dir, 1);
    setenv("XDG_DATA_HOME", (std::string(dir) + "/.local/share").c_str(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  fs::remove_all(tmpl, ec);
  return rc;
}

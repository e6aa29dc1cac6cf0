#include "support/game_process.h"

#include <cstdlib>
#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/app.h"
#include "platform/fs.h"
#include "platform/graphics.h"
#include "shell/start.h"

namespace gameprocess {

int runStart(const std::string& gameFolder) {
  static std::string folder;
  folder = gameFolder;
  return plat::run([] {
    plat::changeDir(folder);
    plat::setFramePacing(false);
    return start();
  });
}

int leakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  return __lsan_do_recoverable_leak_check();
#else
  return 0;
#endif
}

void finish(int leaks) {
#if defined(__SANITIZE_ADDRESS__)
  if (leaks == 0) __lsan_do_leak_check();
#else
  (void)leaks;
#endif
  const char* home = std::getenv("HOME");
  std::error_code ec;
  if (home && std::string(home).find("/slt-home-") != std::string::npos)
    std::filesystem::remove_all(home, ec);
}

}  // namespace gameprocess

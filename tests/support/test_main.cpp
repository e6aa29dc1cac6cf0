// Test entry: every test process gets its own home and per-user folder under /tmp,
// never the real ones, the game's places registered and the look cache made as start-up
// does.
// No test ever waits on a message box: one that opens is printed and fails the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "contests/contest_places.h"
#include "farm/farm_places.h"
#include "park/park_places.h"
#include "platform/app.h"
#include "ponies/look_cache.h"
#include "ponies/pony_places.h"
#include "profiles/profile_places.h"
#include "shell/shell_places.h"
#include "support/gl_fixture.h"
#include "town/town_places.h"
#include "world/world_places.h"

// Defined by each test program: false for the headless one, which then never reaches the
// desktop it was started from, whatever DISPLAY says.
extern const bool testsUseDisplay;

#if defined(__SANITIZE_ADDRESS__)
// The address checker guesses the bounds of a loaded library's thread-local block from a
// header this C library no longer writes. For a block 16 bytes past a page it takes its own
// allocation record for that header, and the leak check then scans from a small number and
// its tracer crashes ("Tracer caught signal 11: addr=0x21b8"). The loader allocates those
// blocks itself, and the leak check counts what the loader allocates as reachable and
// scans it, so without the guess no pointer is lost.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace {

// This process's home, removed at exit also when a test ends the program (a death test's
// child, the game ending itself); a forked child shares the path and leaves it.
std::string homeDir;
pid_t homeOwner = 0;

void removeHome() {
  std::error_code ec;
  if (getpid() == homeOwner) std::filesystem::remove_all(homeDir, ec);
}

// Each test composes its ponies' looks from the pictures as they are: none shares an upload
// or a decoded picture with a test before it.
class ForgetLooksAfterEachTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { lookCache().clear(); }
};

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "slt-home-XXXXXX").string();
  if (char* dir = mkdtemp(tmpl.data())) {
    homeDir = dir;
    homeOwner = getpid();
    std::atexit(removeHome);
    setenv("HOME", dir, 1);
    setenv("XDG_DATA_HOME", (std::string(dir) + "/.local/share").c_str(), 1);
  }
  if (!testsUseDisplay) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  // The game reads its data relative to its own folder; so does every test, wherever the
  // program was started from.
  if (chdir(GAME_BUILD_DIR) != 0) std::perror(GAME_BUILD_DIR);
  plat::test::setMessageBoxFallback([](const std::string& text, bool) {
    std::printf("Message box: %s\n", text.c_str());
    std::fflush(stdout);
    ADD_FAILURE() << "A message box opened: " << text;
  });
  // In the order of the set-up steps that register them.
  registerContestPlaces();
  registerFarmPlaces();
  registerParkPlaces();
  registerPonyPlaces();
  registerTownPlaces();
  registerShellPlaces();
  registerWorldPlaces();
  registerProfilePlaces();
  // A test of the game's own set-up starts a copy of the program that leaves it the cache.
  if (!std::getenv("SLT_LOOK_CACHE_LEFT_TO_SET_UP")) makeLookCache();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetLooksAfterEachTest);
  int rc = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
  // Here rather than at exit, where the libraries' exit handlers stop their threads under
  // the checker; the check does not run again at exit. The checker's tracer has crashed
  // while stopping the renderer's threads, so they end first. The game's globals go before
  // them, so that what only a global held is seen.
  closeLibrariesForLeakCheck();
  __lsan_do_leak_check();
#endif
  return rc;
}

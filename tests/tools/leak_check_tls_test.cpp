// A leak check with a loaded library's thread-local block lying 16 bytes past a page: the
// address checker's guess at such a block's bounds read its own allocation record as the
// block's header, and the check's tracer crashed scanning from a small number. The block
// is the loader's, and a heap block held only from it is not a leak.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/child_process.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace leak_check_tls_test {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Where the fresh copy of the program writes its result.
constexpr int kResult = 3;
// The library's block: three longs, which the loader takes from the allocator's class of
// that size in the thread that first reads them.
constexpr std::size_t kBlockSize = 3 * sizeof(long);
constexpr int kMostTaken = 100000;
void* taken[kMostTaken];

// The library stands beside the test program.
std::string libraryPath() {
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  return exe.substr(0, exe.rfind('/') + 1) + "libtls_block.so";
}

int checkWithTheBlockOnAPageEdge() {
  void* lib = dlopen(libraryPath().c_str(), RTLD_NOW);
  if (!lib) return 3;
  auto block = reinterpret_cast<long* (*)()>(dlsym(lib, "tlsProbeBlock"));
  if (!block) return 4;
  // Blocks of one class come one stride apart: take them until the next lies 16 bytes past
  // a page, then let the loader take that one.
  int n = 0;
  taken[n++] = std::malloc(kBlockSize);
  taken[n++] = std::malloc(kBlockSize);
  auto at = [](int i) { return reinterpret_cast<std::uintptr_t>(taken[i]); };
  while (n < kMostTaken && ((2 * at(n - 1) - at(n - 2)) & 4095) != 16) {
    taken[n] = std::malloc(kBlockSize);
    ++n;
  }
  long* tls = block();
  const bool onEdge = (reinterpret_cast<std::uintptr_t>(tls) & 4095) == 16;
  // Held by nothing but the thread-local block.
  tls[0] = reinterpret_cast<long>(std::malloc(40));
  for (int i = 0; i < n; ++i) std::free(taken[i]);
  const int leaks = __lsan_do_recoverable_leak_check();
  dprintf(kResult, "edge=%d leaks=%d\n", onEdge ? 1 : 0, leaks);
  return 0;
}

// The check runs in a fresh copy of this program, started with only this test and told so
// by the environment: blocks the tests before it freed in this process would come back
// first and spoil the stride. Its result comes on kResult, the copy's own output goes
// nowhere.
constexpr const char* kFresh = "LEAK_CHECK_TLS_FRESH";
int checkInAFreshProcess() {
  dup2(1, kResult);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (nowhere < 0) return 6;
  dup2(nowhere, 1);
  setenv(kFresh, "1", 1);
  // The copy runs this test alone, whichever shard this one is.
  unsetenv("GTEST_TOTAL_SHARDS");
  unsetenv("GTEST_SHARD_INDEX");
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  execl(exe.c_str(), exe.c_str(), "--gtest_filter=LeakCheckTls.*", static_cast<char*>(nullptr));
  return 5;
}
#endif

TEST(LeakCheckTls, ALoadedLibrarysThreadBlockOnAPageEdgeIsCheckedAndHoldsWhatItPointsTo) {
#if !defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "leaks are checked in the sanitizers' build";
#else
  if (std::getenv(kFresh)) {
    const int rc = checkWithTheBlockOnAPageEdge();
    // The copy ends here, short of the exit that removes its home.
    const char* home = std::getenv("HOME");
    std::error_code ec;
    if (home && std::string(home).find("/slt-home-") != std::string::npos)
      std::filesystem::remove_all(home, ec);
    std::_Exit(rc);
  }
  const testutil::ChildResult r = testutil::runInChild(checkInAFreshProcess);
  EXPECT_EQ(r.err.find("Tracer caught signal"), std::string::npos) << r.err;
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "edge=1 leaks=0\n") << r.err;
#endif
}

}  // namespace

}  // namespace leak_check_tls_test

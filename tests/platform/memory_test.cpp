// The game's memory policy: freed memory is kept for reuse, but a peak's pages go back to
// the system at the next release, even where blocks still in use lie between them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/memory.h"

namespace {

double rssMb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A release pass runs at most once every ten seconds: wait for one.
void release() {
  for (int i = 0; i < 60 && !plat::releaseFreedMemory(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

TEST(FreedMemory, APeakBetweenBlocksInUseGoesBackOnRelease) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizer's allocator keeps its own pages";
#endif
  plat::keepFreedMemory();
  release();
  const double before = rssMb();
  // 300 MB in 256 KB blocks, each followed by a small block that stays: the freed blocks are
  // holes between blocks in use, never the heap's end (a hole keeps the two pages it shares
  // with its neighbours).
  constexpr std::size_t kBlock = 256 << 10, kBlocks = 1200;
  std::vector<char*> peak, kept;
  for (std::size_t i = 0; i < kBlocks; ++i) {
    peak.push_back(static_cast<char*>(std::malloc(kBlock)));
    for (std::size_t b = 0; b < kBlock; b += 4096) static_cast<volatile char*>(peak.back())[b] = 1;
    kept.push_back(static_cast<char*>(std::malloc(64)));
  }
  EXPECT_GT(rssMb(), before + 250);
  for (char* p : peak) std::free(p);
  // Kept for reuse until the release; then most of it goes back.
  const double freed = rssMb();
  EXPECT_GT(freed, before + 250);
  release();
  EXPECT_LT(rssMb(), freed - 200);
  for (char* p : kept) std::free(p);
}

}  // namespace

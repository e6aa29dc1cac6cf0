#include "platform/memory.h"

#include <malloc.h>

#include <chrono>

namespace plat {

namespace {
constexpr int kKeptAtEnd = 128 << 20;
}

void keepFreedMemory() {
  // Blocks below 256 MB come from the heap and are reused.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, kKeptAtEnd);
}

bool releaseFreedMemory() {
  // A pass walks every free block: at most one every ten seconds of real time, however
  // fast the game's hours go by.
  using Clock = std::chrono::steady_clock;
  static Clock::time_point last{};
  const auto now = Clock::now();
  if (last != Clock::time_point{} && now - last < std::chrono::seconds(10)) return false;
  last = now;
  malloc_trim(kKeptAtEnd);
  return true;
}

}  // namespace plat

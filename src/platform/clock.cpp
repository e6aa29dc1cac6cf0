// Millisecond clock over CLOCK_MONOTONIC. Readings follow the machine's uptime, so they
// differ between runs (the game seeds its generator from them).
#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace plat {

namespace {

std::function<int()> source;
bool started = false;
std::int64_t firstMono = 0;

std::int64_t monotonicMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

int clockReading(std::int64_t monoMs, std::int64_t firstMonoMs) {
  constexpr std::int64_t kMask = 0x7FFFFFFF;
  constexpr std::int64_t kHalf = 0x40000000;
  std::int64_t first = firstMonoMs & kMask;
  std::int64_t shift = 0;
  // A first count in the upper half moves down by 2^30: 0x40000005 becomes 5, which the next step
  // lifts to 65.
  if (first >= kHalf) shift -= kHalf;
  if (first + shift < 60) shift += 60;
  auto r = static_cast<int>((monoMs + shift) & kMask);
  return r == 0 ? 1 : r;
}

int millis() {
  if (source) return source();
  std::int64_t now = monotonicMs();
  // Fixed at the first real reading, because a changed base could make the clock jump mid-run;
  // readings from a test source leave it unset.
  if (!started) {
    started = true;
    firstMono = now;
  }
  return clockReading(now, firstMono);
}

void sleepMs(int ms) {
  if (ms <= 0) return;
  timespec req{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  // Receives the unslept time when a signal interrupts, so the loop sleeps only the remainder; any
  // other failure ends it.
  timespec rem;
  while (nanosleep(&req, &rem) != 0 && errno == EINTR) req = rem;
}

void setClockSource(std::function<int()> fn) { source = std::move(fn); }

}  // namespace plat

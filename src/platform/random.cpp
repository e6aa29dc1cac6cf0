// PCG32 (XSH-RR output, 64-bit LCG state with a fixed stream) and Lemire's unbiased
// range reduction. Everything is spelled out here so a seed gives the same draws on
// every machine and standard library.
#include "platform/random.h"

#include <cmath>

namespace plat {

namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr std::uint64_t kInitialState = 0x853C49E6748FEA9BULL;

std::uint64_t state = kInitialState;

std::uint32_t next32() {
  std::uint64_t old = state;
  state = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  auto rot = static_cast<std::uint32_t>(old >> 59);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

// Uniform in [0, n) for 0 < n < 2^32, without modulo bias.
std::uint32_t below(std::uint32_t n) {
  std::uint64_t m = static_cast<std::uint64_t>(next32()) * n;
  auto low = static_cast<std::uint32_t>(m);
  if (low < n) {
    std::uint32_t threshold = (0u - n) % n;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(next32()) * n;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

}  // namespace

void seedRandom(int seed) {
  state = 0;
  next32();
  state += static_cast<std::uint32_t>(seed);
  next32();
}

int randInt(int a, int b) {
  if (b < a) std::swap(a, b);
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  std::uint32_t offset = span > 0xFFFFFFFFULL ? next32() : below(static_cast<std::uint32_t>(span));
  return static_cast<int>(static_cast<std::int64_t>(a) + offset);
}

double randFloat(double a, double b) {
  // 53 random bits give a double in [0, 1).
  std::uint64_t hi = next32();
  std::uint64_t lo = next32();
  double u = static_cast<double>(((hi << 32) | lo) >> 11) * 0x1p-53;
  double r = a + (b - a) * u;
  // Rounding can land on b for a narrow range; the upper end is never drawn.
  if (a < b && r >= b) r = std::nextafter(b, a);
  return r;
}

std::uint64_t randState() { return state; }

void setRandState(std::uint64_t s) { state = s; }

}  // namespace plat

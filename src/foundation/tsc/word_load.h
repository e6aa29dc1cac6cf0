// Unaligned reads of a text's bytes as one machine word, for the key files' word-at-a-time
// checks, copies and hashes.
#pragma once
#include <cstdint>
#include <cstring>

namespace tsc {

inline std::uint64_t load64(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// Four bytes, widened.
inline std::uint64_t load32(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

}  // namespace tsc

// Unaligned reads of a text's bytes as one machine word, and tests of all eight bytes of a
// word at once, for the key files' word-at-a-time scans, checks, copies and hashes.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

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

constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;

// The byte tests below mark each byte that passes with its top bit; each byte is tested
// on its own (no carry from one byte reaches the next).

// The bytes that equal c.
inline std::uint64_t bytesEqual(std::uint64_t w, char c) {
  const std::uint64_t x = w ^ (kOnes * static_cast<unsigned char>(c));
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The bytes from lo to hi, both below 0x80.
inline std::uint64_t bytesBetween(std::uint64_t w, unsigned char lo, unsigned char hi) {
  const std::uint64_t low = w & kLow7;
  return (low + kOnes * (0x80 - lo)) & ~(low + kOnes * (0x7F - hi)) & ~w & kHigh;
}

// The digits 0 to 9.
inline std::uint64_t digitBytes(std::uint64_t w) { return bytesBetween(w, '0', '9'); }

// The characters of a name: digits, letters A to Z and a to z, and "_".
inline std::uint64_t identBytes(std::uint64_t w) {
  // Setting bit 5 turns A to Z into a to z and no other byte into a letter.
  return digitBytes(w) | bytesBetween(w | (kOnes * 0x20), 'a', 'z') | bytesEqual(w, '_');
}

// Blanks, tabs, carriage returns and line feeds.
inline std::uint64_t spaceBytes(std::uint64_t w) {
  return bytesEqual(w, ' ') | bytesEqual(w, '\t') | bytesEqual(w, '\r') | bytesEqual(w, '\n');
}

// Names and paths are short: compared inline rather than through memcmp.
inline bool sameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  std::size_t i = 0;
  for (; i + 8 <= a.size(); i += 8)
    if (load64(a.data() + i) != load64(b.data() + i)) return false;
  for (; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace tsc

// Names the farm block's writer and reader share.
#pragma once
#include <cstddef>
#include <string>

namespace savefarm {

inline const std::string kFarma = "Profile::Farma";
inline constexpr std::size_t kParkMaps = 3;

// A group under the farm's.
inline std::string sub(const std::string& name) { return kFarma + "::" + name; }

// The view keys of park map m (0 to 2): ox, oy, osx, osy for k = 0 to 3.
inline std::string parkKey(int k, std::size_t m) {
  static const char* const kNames[4] = {"Parkox", "Parkoy", "Parkosx", "Parkosy"};
  return kNames[k] + std::to_string(m + 1);
}

}  // namespace savefarm

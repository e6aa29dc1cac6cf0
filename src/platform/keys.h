// Names for the virtual-key codes the screens test (numbering in input.h).
#pragma once

namespace plat::keys {

inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int kL = 76, kP = 80, kQ = 81, kU = 85;

}  // namespace plat::keys

// Name and version of the game as shown in the window title and logs.
#pragma once

namespace shell {
inline constexpr const char* kGameTitle = "Saddlebrook Lustrine demo";
const char* buildVersion();
}  // namespace shell

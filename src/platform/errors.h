// Run-time errors are exceptions carrying the game's own message texts.
#pragma once
#include <stdexcept>
#include <string>

namespace plat {

struct RuntimeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "Error reading from stream" / "Error writing to stream".
struct StreamError : RuntimeError {
  using RuntimeError::RuntimeError;
};

inline constexpr const char* kReadError = "Error reading from stream";
inline constexpr const char* kWriteError = "Error writing to stream";

[[noreturn]] void runtimeError(const std::string& message);

}  // namespace plat

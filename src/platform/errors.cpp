/*
 * Defines the one out-of-line helper, which throws RuntimeError with its message.
 */
#include "platform/errors.h"

namespace plat {

void runtimeError(const std::string& message) { throw RuntimeError(message); }

}  // namespace plat

/*
 * Hands out the version as one fixed string literal.
 */
#include "shell/build_info.h"

namespace shell {
const char* buildVersion() { return "0.1"; }
}  // namespace shell

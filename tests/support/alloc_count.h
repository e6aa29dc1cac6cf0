// Heap allocations made by the calling thread, counted by the test programs' own global
// operator new. Builds with AddressSanitizer keep the sanitizer's allocator and count
// nothing: `counting()` is false there.
#pragma once

namespace testutil {

bool counting();
long allocations();

}  // namespace testutil

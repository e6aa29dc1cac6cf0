#include "support/alloc_count.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)

namespace testutil {
bool counting() { return false; }
long allocations() { return 0; }
}  // namespace testutil

#else

namespace {
thread_local long count = 0;
}

namespace testutil {
bool counting() { return true; }
long allocations() { return count; }
}  // namespace testutil

// The array, sized and nothrow forms of the library go through these two. Kept out of
// line: inlined into a batch of sources, g++ takes free() for a mismatch with new.
[[gnu::noinline]] void* operator new(std::size_t n) {
  ++count;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

#endif

#include "support/alloc_count.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace {

// The OutOfMemory in force: allocations asked for and refused since it was made, the
// first one refused (0: none), and whether one is in force at all.
thread_local long askedSince = 0;
thread_local long refusedSince = 0;
thread_local long refuseFrom = 0;
thread_local bool watched = false;

bool refuse() {
  if (!watched) return false;
  ++askedSince;
  if (refuseFrom == 0 || askedSince < refuseFrom) return false;
  ++refusedSince;
  return true;
}

// The FaultyAllocation in force: allocations left before the faulty one (0: none in force),
// and whether it was thrown.
thread_local long allocationFaultIn = 0;
thread_local bool allocationFaultThrown = false;

// Throws the fault at the allocation it was set for.
void throwAllocationFault() {
  if (allocationFaultIn == 0 || --allocationFaultIn > 0) return;
  allocationFaultThrown = true;
  throw testutil::AllocationFault();
}

}  // namespace

namespace testutil {

OutOfMemory::OutOfMemory(long nth) {
  askedSince = 0;
  refusedSince = 0;
  refuseFrom = nth < 1 ? 1 : nth;
  watched = true;
}
OutOfMemory::~OutOfMemory() {
  watched = false;
  refuseFrom = 0;
}
void OutOfMemory::memoryBack() { refuseFrom = 0; }
long OutOfMemory::asked() const { return askedSince; }
long OutOfMemory::refused() const { return refusedSince; }

FaultyAllocation::FaultyAllocation(long nth) {
  allocationFaultIn = nth < 1 ? 1 : nth;
  allocationFaultThrown = false;
}
FaultyAllocation::~FaultyAllocation() { allocationFaultIn = 0; }
bool FaultyAllocation::thrown() const { return allocationFaultThrown; }

}  // namespace testutil

#if defined(__SANITIZE_ADDRESS__)

namespace testutil {
bool counting() { return false; }
long allocations() { return 0; }
}  // namespace testutil

namespace {
using NewFn = void* (*)(std::size_t);
// The sanitizer's own operator, which keeps its checks (new[] freed by delete, ...).
NewFn sanitizerNew(const char* symbol) { return reinterpret_cast<NewFn>(dlsym(RTLD_NEXT, symbol)); }
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t n) {
  static const NewFn next = sanitizerNew("_Znwm");
  throwAllocationFault();
  if (refuse()) throw std::bad_alloc();
  return next(n);
}
[[gnu::noinline]] void* operator new[](std::size_t n) {
  static const NewFn next = sanitizerNew("_Znam");
  throwAllocationFault();
  if (refuse()) throw std::bad_alloc();
  return next(n);
}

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
  throwAllocationFault();
  if (refuse()) throw std::bad_alloc();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

#endif

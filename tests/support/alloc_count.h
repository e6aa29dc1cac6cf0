// Heap allocations made by the calling thread, counted by the test programs' own global
// operator new. Builds with AddressSanitizer keep the sanitizer's allocator and count
// nothing: `counting()` is false there.
#pragma once
#include <exception>

namespace testutil {

bool counting();
long allocations();

// Runs the calling thread out of memory as a machine does: while it lives, operator new
// (plain and array) throws std::bad_alloc from the nth allocation on (1: the very next)
// and for every one after it, until memoryBack(). In both builds: with AddressSanitizer
// the allocations that go through are the sanitizer's own.
class OutOfMemory {
 public:
  explicit OutOfMemory(long nth);
  ~OutOfMemory();
  OutOfMemory(const OutOfMemory&) = delete;
  OutOfMemory& operator=(const OutOfMemory&) = delete;

  // Allocations work again; they are still counted.
  void memoryBack();
  // Allocations asked for since it was made, and those of them refused.
  long asked() const;
  long refused() const;
};

// What a FaultyAllocation throws: no lack of memory, but a fault of the game met where
// memory is asked for. Making it asks for none.
struct AllocationFault : std::exception {
  const char* what() const noexcept override { return "a fault where memory was asked for"; }
};

// While it lives, the nth allocation the calling thread asks for (1: the very next) throws
// AllocationFault instead of being made; the ones before and after it are made.
class FaultyAllocation {
 public:
  explicit FaultyAllocation(long nth);
  ~FaultyAllocation();
  FaultyAllocation(const FaultyAllocation&) = delete;
  FaultyAllocation& operator=(const FaultyAllocation&) = delete;

  // Whether the fault was thrown.
  bool thrown() const;
};

}  // namespace testutil

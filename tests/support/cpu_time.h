// Processor time of the calling thread: bounds on work that a busy machine does not make
// fail, as a bound on wall-clock time would.
#pragma once
#include <time.h>

namespace testutil {

inline double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace testutil

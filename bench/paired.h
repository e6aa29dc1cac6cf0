// Two contenders measured in the same run, turn about, compared by their medians.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/memory.h"

namespace bench {

// The game's entry keeps freed memory for reuse; so do the programs that time its code.
inline const bool kGameMemory = (plat::keepFreedMemory(), true);

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Seconds `fn` takes.
inline double timed(const std::function<void()>& fn) {
  const auto t0 = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Each iteration runs both contenders, in turns of order; each returns the seconds its
// measured part took (set-up and clean-up stay outside), or another measure named by
// `unit` and shown times `scale`. The benchmark's own time is the first contender's; the
// counters give both medians and `ratio` = first / second.
inline void paired(benchmark::State& state, const std::string& first,
                   const std::function<double()>& a, const std::string& second,
                   const std::function<double()>& b, const std::string& unit = "_ms",
                   double scale = 1e3) {
  std::vector<double> ta, tb;
  bool aFirst = true;
  for (auto _ : state) {
    double x, y;
    if (aFirst) {
      x = a();
      y = b();
    } else {
      y = b();
      x = a();
    }
    aFirst = !aFirst;
    ta.push_back(x);
    tb.push_back(y);
    state.SetIterationTime(x);
  }
  const double ma = median(ta), mb = median(tb);
  state.counters[first + unit] = ma * scale;
  state.counters[second + unit] = mb * scale;
  state.counters["ratio"] = mb > 0 ? ma / mb : 0;
}

}  // namespace bench

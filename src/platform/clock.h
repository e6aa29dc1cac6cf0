// Millisecond clock (monotonic, always >= 60 and positive) with a test hook.
#pragma once
#include <cstdint>
#include <functional>

namespace plat {

int millis();
void sleepMs(int ms);
// Replaces the clock (tests); an empty function restores the real one.
void setClockSource(std::function<int()> source);

// The reading for a monotonic count `monoMs` when the clock's first read saw
// `firstMonoMs`: the count modulo 2^31, shifted so that the first reading is at least 60
// and lies at least 2^30 ms (12 days) before the wrap; 0 reads as 1.
int clockReading(std::int64_t monoMs, std::int64_t firstMonoMs);

}  // namespace plat

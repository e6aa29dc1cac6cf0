// Millisecond clock (monotonic, always >= 60 and positive) with a test hook.
#pragma once
#include <functional>

namespace plat {

int millis();
void sleepMs(int ms);
// Replaces the clock (tests); an empty function restores the real one.
void setClockSource(std::function<int()> source);

}  // namespace plat

// The game's one seeded random generator. Its own algorithm and range reduction, so a
// seed gives the same sequence on every machine and library version. Before seeding
// it starts from a fixed state.
#pragma once
#include <cstdint>

namespace plat {

void seedRandom(int seed);
// Uniform integer with both ends included; b < a gives a value in b..a.
int randInt(int a, int b);
// Uniform float in [a, b).
double randFloat(double a, double b);
// Raw generator state, for tests that pin a sequence.
std::uint64_t randState();
void setRandState(std::uint64_t state);

}  // namespace plat

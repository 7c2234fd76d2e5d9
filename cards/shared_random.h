// The one process-wide linear congruential generator that the shuffle, the
// leaderboard's sample names and the generated table surfaces all draw from.
#pragma once

#include <cstdint>

void SeedRandom(uint32_t seed);
// Next number 0 .. 32767.
int NextRandom();
// The same rule on a caller's own state, for work that must leave the shared one alone.
int NextRandomFrom(uint32_t& state);
uint32_t RandomState();

// The one process-wide linear congruential generator that the shuffle, the
// leaderboard's sample names and the generated table surfaces all draw from.
#pragma once

#include <cstdint>

void SeedRandom(uint32_t seed);
// Next number 0 .. 32767.
int NextRandom();
uint32_t RandomState();

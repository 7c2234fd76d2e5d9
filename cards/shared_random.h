// The one process-wide linear congruential generator that the shuffle, the
// leaderboard's sample names and the generated table surfaces all draw from.
#pragma once

#include <cstdint>

// The generator's arithmetic, for a sequence drawn away from the shared state
// (on a worker thread, say) and handed back afterwards.
struct RandomSequence {
  uint32_t state = 0;
  // Next number 0 .. 32767.
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

void SeedRandom(uint32_t seed);
// Next number 0 .. 32767.
int NextRandom();
// The same rule on a caller's own state, for work that must leave the shared one alone.
int NextRandomFrom(uint32_t& state);
uint32_t RandomState();
// The state after `draws` further numbers from `state`, without drawing them.
uint32_t AdvanceRandomState(uint32_t state, uint64_t draws);

/*
 * Steps a 32-bit state by multiply and add, wrapping on overflow, and returns bits 16 to 30.
 */
#include "cards/shared_random.h"

namespace {
uint32_t state = 0;
}

void SeedRandom(uint32_t seed) { state = seed; }

int NextRandomFrom(uint32_t& generator) {
  generator = generator * 214013u + 2531011u;
  return static_cast<int>((generator >> 16) & 0x7FFF);
}

int NextRandom() { return NextRandomFrom(state); }

uint32_t RandomState() { return state; }

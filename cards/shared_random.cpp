#include "cards/shared_random.h"

namespace {
uint32_t state = 0;
}

void SeedRandom(uint32_t seed) { state = seed; }

int NextRandom() {
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}

uint32_t RandomState() { return state; }

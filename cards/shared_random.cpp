#include "cards/shared_random.h"

namespace {
RandomSequence shared;
}

void SeedRandom(uint32_t seed) { shared.state = seed; }

int NextRandomFrom(uint32_t& generator) {
  RandomSequence sequence{generator};
  const int value = sequence.Next();
  generator = sequence.state;
  return value;
}

int NextRandom() { return shared.Next(); }

uint32_t RandomState() { return shared.state; }

uint32_t AdvanceRandomState(uint32_t state, uint64_t draws) {
  // One draw is x -> a x + c; applying it 2^k times is again such a map, so the
  // steps are composed by squaring.
  uint32_t a = 214013u, c = 2531011u;
  uint32_t totalA = 1, totalC = 0;
  for (; draws; draws >>= 1) {
    if (draws & 1) {
      totalA *= a;
      totalC = totalC * a + c;
    }
    c = (a + 1) * c;
    a *= a;
  }
  return totalA * state + totalC;
}

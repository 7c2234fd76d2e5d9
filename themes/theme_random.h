// The plasma's own generator, separate from the shared one so that a fixed
// seed gives a fixed cloud pattern.
#pragma once

#include <cstdint>

struct ThemeRandom {
  uint32_t state = 0;
  uint32_t Next() {
    state = (state * 8253729u + 2396403u) % 32767u;
    return state;
  }
};

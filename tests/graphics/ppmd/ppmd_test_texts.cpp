/*
 * Builds markup and random bytes by drawing each choice from a small linear congruential generator
 * that starts at the caller's seed.
 */
#include "tests/graphics/ppmd/ppmd_test_texts.h"

#include <cstdio>
#include <string>

namespace quen::ppmd {
namespace {

struct Lcg {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    // Leaves 24 bits, the range that the shift in Below expects: a draw of 0x800000, half of that
    // range, gives Below(6) = 3.
    return state >> 8;
  }
  // From the high bits: the low bits of a power-of-two LCG repeat quickly.
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>((uint64_t{Next()} * n) >> 24); }
};

}  // namespace

std::vector<uint8_t> SvgLikeText(size_t size, uint32_t seed) {
  static const char* const kColours[] = {"#1a1a1a", "#c8102e", "#f2c94c", "#2d6cdf", "#ffffff", "none"};
  static const char kCommands[] = "MLCQZclqsa";
  Lcg rng{seed};
  std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 240 390\">\n";
  char number[32];
  while (text.size() < size) {
    text += "  <path fill=\"";
    text += kColours[rng.Below(6)];
    text += "\" stroke=\"#000\" stroke-width=\"1.5\" d=\"";
    for (int n = 4 + rng.Below(20); n > 0; --n) {
      // The minus one leaves out the terminating zero, so that only the ten letters are drawn.
      text += kCommands[rng.Below(sizeof kCommands - 1)];
      std::snprintf(number, sizeof number, "%u.%u,%u.%u ", rng.Below(240), rng.Below(100), rng.Below(390),
                    rng.Below(10));
      text += number;
    }
    text += "\"/>\n";
  }
  text += "</svg>\n";
  // The loop has left at least size bytes, so this only cuts and never pads with zeros.
  text.resize(size);
  return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> RandomBytes(size_t size, uint32_t seed, unsigned alphabet) {
  Lcg rng{seed};
  std::vector<uint8_t> bytes(size);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng.Below(alphabet));
  return bytes;
}

}  // namespace quen::ppmd

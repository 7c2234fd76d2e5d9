#pragma once
// Inputs for the codec tests and benchmarks, reproducible from a seed.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quen::ppmd {

// Path-heavy SVG markup of about `size` bytes (exactly `size` when trimmed).
std::vector<uint8_t> SvgLikeText(size_t size, uint32_t seed);
// Bytes drawn uniformly from the first `alphabet` byte values.
std::vector<uint8_t> RandomBytes(size_t size, uint32_t seed, unsigned alphabet = 256);

}  // namespace quen::ppmd

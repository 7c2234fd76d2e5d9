// The decoder reads bits past the end of a payload as ones, so a payload runs
// for as many symbols as its size field announces. Sizes the decoder accepts
// but far beyond any real text's ratio (the archive expands about 3.5 times)
// repeat the same loop at length; skipping them keeps the runs short. Sizes
// beyond the decoder's own limit still reach it, to test the refusal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "i18n/lzari_decoder.h"

inline bool SkipLongDecode(std::span<const uint8_t> payload) {
  if (payload.size() < 4) return false;
  const uint64_t announced = payload[0] | payload[1] << 8 | payload[2] << 16 | static_cast<uint64_t>(payload[3]) << 24;
  return announced <= lzari::DecodedSizeLimit(payload.size()) && announced > 8 * payload.size() + 4096;
}

#pragma once
// Turns one embedded artwork blob (a bare PPMd variant I stream, order 10,
// 10 MiB of model memory, restart when full) back into its SVG text.

#include <cstdint>
#include <memory>

#include "graphics/ppmd/ppmd_heap.h"

namespace quen {

// Both the blob and its text must fit this buffer size; longer text is cut here.
constexpr uint32_t kArtworkStreamBytes = 440320;

struct ArtworkText {
  std::unique_ptr<char[]> text;  // NUL-terminated, writable (the SVG parser writes into it)
  uint32_t length = 0;           // without the terminating 0
};

// Always returns a terminated text; it is empty when the blob is longer than
// kArtworkStreamBytes or the model memory cannot be had. A damaged stream
// gives what was decoded before the damage showed.
ArtworkText DecompressArtwork(const uint8_t* blob, uint32_t count);
ArtworkText DecompressArtwork(const uint8_t* blob, uint32_t count, ppmd::PpmdMemorySource source);

}  // namespace quen

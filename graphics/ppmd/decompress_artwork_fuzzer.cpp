// Any bytes as an artwork blob: the decoder must stay in bounds, end, and
// hand back a terminated text no longer than its buffer.
#include <cstdlib>

#include "graphics/ppmd/decompress_artwork.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > quen::kArtworkStreamBytes) return 0;
  quen::ArtworkText text = quen::DecompressArtwork(data, static_cast<uint32_t>(size));
  if (!text.text || text.length > quen::kArtworkStreamBytes || text.text[text.length] != 0) std::abort();
  return 0;
}

#pragma once
// The compressed artwork built into the program (generated at build time).

#include <cstdint>

namespace quen {

struct ArtworkBlob {
  const uint8_t* bytes;  // a PPMd stream, or null for a drawing not made yet
  int32_t count;
};

// Rows Jack, Queen, King, suit symbol; in each row the suits clubs, diamonds, hearts, spades.
constexpr int kArtworkBlobCount = 16;
extern const ArtworkBlob kArtworkBlobs[kArtworkBlobCount];

}  // namespace quen

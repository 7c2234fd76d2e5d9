#pragma once
// Which embedded artwork a card needs: a court picture or a suit symbol.

#include <cstdint>

namespace quen {

// kind: the rank 10, 11, 12 (or the letter 'J', 'Q', 'K') for a court picture, anything
// else for the suit symbol; only its low byte counts. suit_letter: 'c', 'd', 'h' or 's'.
// Returns the blob and sets *count to its size, or null with *count 0 when there is none.
const uint8_t* SelectArtwork(int32_t kind, uint8_t suit_letter, int32_t* count);

}  // namespace quen

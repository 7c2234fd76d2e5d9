/*
 * Turns a card's kind and suit letter into one index of the sixteen-entry artwork table; an
 * unknown suit letter ends the lookup before the table is read.
 */
#include "artwork/select_artwork.h"

#include "artwork/artwork_blobs.h"

namespace quen {
namespace {

int RowOf(int32_t kind) {
  switch (kind & 0xFF) {
    case 10:
    case 'J': return 0;
    case 11:
    case 'Q': return 1;
    case 12:
    case 'K': return 2;
    default: return 3;
  }
}

int ColumnOf(uint8_t suit_letter) {
  switch (suit_letter) {
    case 'c': return 0;
    case 'd': return 1;
    case 'h': return 2;
    case 's': return 3;
    default: return -1;
  }
}

}  // namespace

const uint8_t* SelectArtwork(int32_t kind, uint8_t suit_letter, int32_t* count) {
  *count = 0;
  int column = ColumnOf(suit_letter);
  if (column < 0) return nullptr;
  // Kind 'Q' with suit 'h' gives 1 * 4 + 2, entry 6.
  const ArtworkBlob& blob = kArtworkBlobs[RowOf(kind) * 4 + column];
  *count = blob.count;
  return blob.bytes;
}

}  // namespace quen

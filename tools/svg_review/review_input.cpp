/*
 * Finds the text for a name by trying a table of loaders in order until one succeeds. Embedded
 * artwork is decompressed and a file is read whole; on success both leave a terminating NUL in the
 * vector, as the parser needs. An artwork name whose loading fails still falls through to a file
 * of that name.
 */
#include "tools/svg_review/review_input.h"

#include <cstdio>
#include <cstring>

#include "artwork/artwork_blobs.h"
#include "graphics/ppmd/decompress_artwork.h"

namespace {

// In order of preference: an embedded artwork's name means the artwork, not a file.
const ReviewInputLoader kLoaders[] = {LoadEmbeddedArtwork, LoadSvgFile};

}  // namespace

bool LoadEmbeddedArtwork(const char* name, std::vector<char>* text) {
  static const char* const kRows[] = {"jack", "queen", "king", "suit"};  // the blob table's rows
  static const char kSuits[] = "cdhs";
  for (int row = 0; row < 4; ++row)
    for (int suit = 0; suit < 4; ++suit) {
      char artwork[16];
      std::snprintf(artwork, sizeof artwork, "%s_%c", kRows[row], kSuits[suit]);
      if (std::strcmp(name, artwork) != 0) continue;
      // "queen_h" is row 1, suit 2, so blob 6.
      const quen::ArtworkBlob& blob = quen::kArtworkBlobs[row * 4 + suit];
      if (!blob.bytes || blob.count <= 0) return false;
      const quen::ArtworkText decoded = quen::DecompressArtwork(blob.bytes, static_cast<uint32_t>(blob.count));
      // The extra one takes in the NUL after the text.
      text->assign(decoded.text.get(), decoded.text.get() + decoded.length + 1);
      return decoded.length > 0;
    }
  return false;
}

bool LoadSvgFile(const char* path, std::vector<char>* text) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  // Drops whatever an earlier loader left behind.
  text->clear();
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->insert(text->end(), buffer, buffer + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  text->push_back(0);
  return ok;
}

bool LoadReviewInput(const char* name, std::vector<char>* text) {
  for (ReviewInputLoader load : kLoaders) {
    if (load(name, text)) return true;
  }
  return false;
}

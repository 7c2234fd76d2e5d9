// Every drawing built into the program must come out of it whole: the blob
// decompresses, the text parses into an image of the proportions its place on
// the card needs, and rasterising it paints the part of it the card shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "artwork/select_artwork.h"
#include "graphics/ppmd/decompress_artwork.h"
#include "graphics/svg/svg_image.h"

namespace quen {
namespace {

struct Piece {
  int32_t kind;  // 10, 11, 12 for the courts, 1 for the suit symbol
  uint8_t letter;
  bool court() const { return kind != 1; }
};

// A court picture is scaled to 0.68 of the card width and clipped by the rounded
// frame, which hides 0.015 card widths on each side and ends about 1.63 picture
// widths down; a suit symbol fills its 120 x 120 square.
struct Window {
  int x0, y0, x1, y1;
};

constexpr int kCourtWidth = 200;
Window CourtWindow(int height) {
  const int side = int(kCourtWidth * 0.015 / 0.68 + 0.999);
  return {side, 0, kCourtWidth - side, std::min(height, int(kCourtWidth * 1.63))};
}

// The share of the window's pixels that are at least half opaque.
double Coverage(const std::vector<uint8_t>& rgba, int width, const Window& w) {
  long opaque = 0;
  for (int y = w.y0; y < w.y1; ++y)
    for (int x = w.x0; x < w.x1; ++x) opaque += rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] >= 128;
  return double(opaque) / double((w.x1 - w.x0) * (w.y1 - w.y0));
}

// Stops at the first fault of one piece; the others are still checked.
void CheckPiece(const Piece& piece) {
  int32_t count = 0;
  const uint8_t* blob = SelectArtwork(piece.kind, piece.letter, &count);
  ASSERT_NE(blob, nullptr);
  ASSERT_GT(count, 0);

  ArtworkText text = DecompressArtwork(blob, uint32_t(count));
  ASSERT_GT(text.length, 0u);
  std::unique_ptr<SvgImage> image = ParseSvg(text.text.get(), "px", 96);
  ASSERT_NE(image, nullptr);
  ASSERT_FALSE(image->shapes.empty());
  ASSERT_GT(image->width, 0);
  const float proportion = image->height / image->width;
  if (piece.court()) {
    ASSERT_GE(proportion, 1.55f);
    ASSERT_LE(proportion, 1.70f);
  } else {
    ASSERT_NEAR(proportion, 1.0f, 1e-3f);
  }

  const int width = piece.court() ? kCourtWidth : 120;
  const int height = piece.court() ? int(width * proportion) : 120;
  std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 0);
  RasterizeSvg(*image, 0, 0, float(width) / image->width, rgba.data(), width, height, width * 4);
  const Window window = piece.court() ? CourtWindow(height) : Window{0, 0, width, height};
  // A quarter is far below what any finished drawing covers, and far above a
  // document that parsed but lost its shapes to an unsupported feature.
  EXPECT_GT(Coverage(rgba, width, window), 0.25);
}

TEST(EmbeddedArtwork, EveryPieceDecompressesParsesAndPaintsWhereTheCardShowsIt) {
  for (int32_t kind : {10, 11, 12, 1})
    for (uint8_t letter : {'c', 'd', 'h', 's'}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " suit " << letter);
      CheckPiece({kind, letter});
    }
}

}  // namespace
}  // namespace quen

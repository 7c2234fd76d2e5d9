// artwork_sheet out.png: every embedded drawing, decompressed from the program's
// own blobs, at 240 and at 48 pixels wide on one sheet, each on a white cell as
// on a card, so that the sixteen pieces can be judged side by side as one deck.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "artwork/artwork_blobs.h"
#include "graphics/ppmd/decompress_artwork.h"
#include "graphics/svg/svg_image.h"
#include "tools/svg_review/png_file.h"

namespace {

constexpr int kLargeWidth = 240, kSmallWidth = 48, kGap = 8, kLargeColumns = 8;
constexpr const char* kRowNames[] = {"jack", "queen", "king", "suit"};  // the blob table's rows
constexpr char kSuitLetters[] = "cdhs";

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // empty: the blob is missing or is no drawing with a size
};

Picture Render(const quen::ArtworkBlob& blob, int width) {
  if (!blob.bytes || blob.count <= 0) return {};
  quen::ArtworkText text = quen::DecompressArtwork(blob.bytes, uint32_t(blob.count));
  std::unique_ptr<SvgImage> image = ParseSvg(text.text.get(), "px", 96);
  if (!image || !(image->width > 0) || !(image->height > 0)) return {};
  const float scale = float(width) / image->width;
  Picture p;
  p.width = width;
  p.height = std::max(1, int(std::lround(image->height * scale)));
  p.rgba.assign(size_t(p.width) * size_t(p.height) * 4, 0);
  RasterizeSvg(*image, 0, 0, scale, p.rgba.data(), p.width, p.height, p.width * 4);
  return p;
}

struct Sheet {
  int width, height;
  std::vector<uint8_t> rgba;

  Sheet(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = rgba[i + 1] = rgba[i + 2] = 0x80;
      rgba[i + 3] = 0xFF;
    }
  }

  // The picture over white; a missing one leaves a red cell of the given size.
  void Place(const Picture& p, int x, int y, int cellWidth, int cellHeight) {
    for (int row = 0; row < cellHeight; ++row)
      for (int col = 0; col < cellWidth; ++col) {
        uint8_t* out = &rgba[(size_t(y + row) * size_t(width) + size_t(x + col)) * 4];
        if (p.rgba.empty()) {
          out[0] = 0xD0, out[1] = out[2] = 0x30;
          continue;
        }
        out[0] = out[1] = out[2] = 0xFF;
        if (row >= p.height || col >= p.width) continue;
        const uint8_t* in = &p.rgba[(size_t(row) * size_t(p.width) + size_t(col)) * 4];
        for (int c = 0; c < 3; ++c) out[c] = uint8_t((in[c] * in[3] + 0xFF * (0xFF - in[3]) + 127) / 0xFF);
      }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artwork_sheet out.png\n");
    return 2;
  }
  std::vector<Picture> large, small;
  int largeCell = kLargeWidth, smallCell = kSmallWidth;  // row heights: the tallest piece
  bool complete = true;
  for (int i = 0; i < quen::kArtworkBlobCount; ++i) {
    large.push_back(Render(quen::kArtworkBlobs[i], kLargeWidth));
    small.push_back(Render(quen::kArtworkBlobs[i], kSmallWidth));
    if (large.back().rgba.empty()) {
      std::fprintf(stderr, "artwork_sheet: %s_%c is missing or does not render\n", kRowNames[i / 4],
                   kSuitLetters[i % 4]);
      complete = false;
    }
    largeCell = std::max(largeCell, large.back().height);
    smallCell = std::max(smallCell, small.back().height);
  }
  const int count = quen::kArtworkBlobCount;
  const int largeRows = (count + kLargeColumns - 1) / kLargeColumns;
  const int width = std::max(kLargeColumns * (kLargeWidth + kGap), count * (kSmallWidth + kGap)) + kGap;
  const int height = kGap + largeRows * (largeCell + kGap) + smallCell + kGap;
  Sheet sheet(width, height);
  for (int i = 0; i < count; ++i) {
    const int largeHeight = large[i].rgba.empty() ? largeCell : large[i].height;
    const int smallHeight = small[i].rgba.empty() ? smallCell : small[i].height;
    sheet.Place(large[i], kGap + (i % kLargeColumns) * (kLargeWidth + kGap),
                kGap + (i / kLargeColumns) * (largeCell + kGap), kLargeWidth, largeHeight);
    sheet.Place(small[i], kGap + i * (kSmallWidth + kGap), kGap + largeRows * (largeCell + kGap), kSmallWidth,
                smallHeight);
  }
  if (!WritePngFile(argv[1], sheet.rgba.data(), sheet.width, sheet.height, sheet.width * 4)) {
    std::fprintf(stderr, "artwork_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return complete ? 0 : 1;
}

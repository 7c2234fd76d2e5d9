// svg_review in.svg width out.png: draws a document at a width in pixels (its
// height in proportion) onto a transparent picture, to look at the artwork.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "graphics/svg/svg_image.h"
#include "tools/svg_review/png_file.h"
#include "tools/svg_review/review_input.h"

namespace {

constexpr int kMaxWidth = 16384;

int Fail(const char* what, const char* name) {
  std::fprintf(stderr, "svg_review: %s%s\n", what, name);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: svg_review in.svg width out.png\n");
    return 2;
  }
  char* end = nullptr;
  long width = std::strtol(argv[2], &end, 10);
  // A leftover character at end rejects input such as "240px"; an empty argument parses as 0 and
  // fails the lower bound.
  if (*end || width < 1 || width > kMaxWidth) return Fail("width must be 1 to 16384 pixels: ", argv[2]);
  std::vector<char> text;
  if (!LoadReviewInput(argv[1], &text)) return Fail("cannot read ", argv[1]);
  std::unique_ptr<SvgImage> image = ParseSvg(text.data(), "px", 96);
  if (!image) return Fail("not an SVG document: ", argv[1]);
  // Written as a negated comparison so that a NaN size is refused as well.
  if (!(image->width > 0) || !(image->height > 0)) return Fail("the document has no size: ", argv[1]);
  float scale = float(width) / image->width;
  double height = std::round(double(image->height) * scale);
  // The check is made on the double, before the conversion to int, which could not hold a huge
  // height.
  if (height > kMaxWidth * 4.0) return Fail("the picture would be too tall: ", argv[1]);
  // A very flat document can round to 0 rows; it still gets one.
  int h = std::max(1, int(height)), w = int(width);
  // The largest picture, 16384 by 65536, takes 4 GiB, so the product is formed in size_t.
  std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4, 0);
  RasterizeSvg(*image, 0, 0, scale, pixels.data(), w, h, w * 4);
  if (!WritePngFile(argv[3], pixels.data(), w, h, w * 4)) return Fail("cannot write ", argv[3]);
  return 0;
}

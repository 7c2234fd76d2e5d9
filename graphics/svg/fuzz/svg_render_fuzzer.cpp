// Parses any bytes and draws the result into a small buffer whose padding must
// stay untouched; the first byte picks the scale so that huge and tiny both run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "graphics/svg/svg_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  float scale = float(data[0] % 64 + 1) / 16;
  std::vector<char> text(data + 1, data + size);
  text.push_back(0);
  std::unique_ptr<SvgImage> image = ParseSvg(text.data(), "px", 96);
  if (!image) return 0;
  constexpr int kW = 48, kH = 40, kStride = kW * 4 + 8;
  std::vector<uint8_t> pixels(size_t(kStride) * kH, 0xA5);
  RasterizeSvg(*image, -3.5f, 2.25f, scale, pixels.data(), kW, kH, kStride);
  for (int y = 0; y < kH; ++y) {
    for (int i = kW * 4; i < kStride; ++i) {
      if (pixels[size_t(y) * kStride + size_t(i)] != 0xA5) abort();
    }
  }
  return 0;
}

// Source-over compositing in straight (not premultiplied) alpha, in integers.
#pragma once

#include <array>
#include <cstdint>

// x / 255, rounded, for x up to 255 * 255 + 255.
inline uint32_t SvgDivide255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// 2^24 / n for n = 1 ... 255: dividing by the resulting alpha without a division.
inline const std::array<uint32_t, 256> kSvgReciprocals = [] {
  std::array<uint32_t, 256> r{};
  for (uint32_t n = 1; n < 256; ++n) r[n] = (uint32_t(1) << 24) / n;
  return r;
}();

// Draws the colour `s` with alpha `a` (1 ... 255) over the pixel `d`.
inline void SvgBlend(uint8_t* d, const uint8_t* s, uint32_t a) {
  if (a >= 255) {
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
    d[3] = 255;
    return;
  }
  uint32_t below = d[3];
  if (below == 255) {  // an opaque pixel stays opaque: a plain mix
    uint32_t keep = 255 - a;
    for (int i = 0; i < 3; ++i) d[i] = uint8_t(SvgDivide255(s[i] * a + d[i] * keep));
    return;
  }
  uint32_t keep = SvgDivide255(below * (255 - a));  // what shows of the pixel below
  uint32_t out = a + keep;
  // Colour = (s a + d keep) / out.
  uint64_t reciprocal = kSvgReciprocals[out];
  for (int i = 0; i < 3; ++i) {
    d[i] = uint8_t(((s[i] * a + d[i] * keep) * reciprocal + (uint64_t(1) << 23)) >> 24);
  }
  d[3] = uint8_t(out);
}

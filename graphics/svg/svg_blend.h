// Source-over compositing of 8-bit pixels in straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

// x / 255, rounded, for x up to 255 * 255 + 255.
inline uint32_t SvgDivide255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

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
  // Weights in 255ths of 255ths, so that faint pixels keep their colour exactly.
  uint32_t own = a * 255, keep = below * (255 - a);
  float inverse = 1.0f / float(own + keep);
  for (int i = 0; i < 3; ++i) d[i] = uint8_t(float(s[i] * own + d[i] * keep) * inverse + 0.5f);
  d[3] = uint8_t(SvgDivide255(own + keep));
}

// A shape's paint made ready for pixels: a colour, or a gradient's colour table
// with the map from device pixels to gradient space.
#pragma once

#include <cstdint>

#include "graphics/svg/svg_image.h"
#include "graphics/svg/svg_matrix.h"

struct SvgPixelColor {
  uint8_t rgb[3];
  float alpha;  // 0 ... 255, the shape's opacity included
};

struct SvgPixelPaint {
  static constexpr int kLutSize = 256;
  SvgPaintKind kind = SvgPaintKind::kNone;
  SvgPixelColor color;  // kColor
  SvgPixelColor lut[kLutSize];
  SvgMatrix toGradient;  // device pixels to gradient space
  float fx = 0, fy = 0;
  float inverseFocalTerm = 1;  // 1 / (1 - fx^2 - fy^2)
  SvgSpread spread = SvgSpread::kPad;
};

// False when the paint draws nothing.
bool SvgPreparePaint(const SvgPaint& paint, float opacity, float tx, float ty, float scale, SvgPixelPaint* p);

float SvgSpreadPosition(float t, SvgSpread spread);

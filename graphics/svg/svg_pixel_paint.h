// A shape's paint made ready for pixels: a colour, or a gradient's colour table
// with the map from device pixels to gradient space.
#pragma once

#include <cmath>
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

// The position along a radial gradient of the point (gx, gy) of gradient space: on
// which circle of those growing from the focal point to the end circle it lies.
inline float SvgRadialPosition(const SvgPixelPaint& p, float gx, float gy) {
  float qx = gx - p.fx, qy = gy - p.fy;
  float qf = qx * p.fx + qy * p.fy;
  float a = 1 - (p.fx * p.fx + p.fy * p.fy);
  return (qf + std::sqrt(qf * qf + a * (qx * qx + qy * qy))) * p.inverseFocalTerm;
}

float SvgSpreadPosition(float t, SvgSpread spread);

inline const SvgPixelColor& SvgLutEntry(const SvgPixelPaint& p, float t) {
  if (p.spread != SvgSpread::kPad) t = SvgSpreadPosition(t, p.spread);
  // Compare before converting: t may be huge or NaN.
  if (!(t > 0)) return p.lut[0];
  if (t >= 1) return p.lut[SvgPixelPaint::kLutSize - 1];
  return p.lut[int(t * (SvgPixelPaint::kLutSize - 1) + 0.5f)];
}

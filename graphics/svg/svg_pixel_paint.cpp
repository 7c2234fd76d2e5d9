/*
 * Works out a shape's paint once, so that drawing a pixel needs no mixing between gradient stops.
 * SvgPreparePaint fills an SvgPixelPaint: a plain colour becomes one pixel value, a gradient
 * becomes a table from BuildLut and a matrix from device pixels. SvgSpreadPosition serves the
 * drawing loop later, folding a position into 0 ... 1 before the table is read.
 */
#include "graphics/svg/svg_pixel_paint.h"

#include <algorithm>

namespace {

struct Rgba {
  float c[4];  // 0 ... 255 each
};

Rgba Unpack(uint32_t c, float opacity) {
  return {{float(c & 255), float((c >> 8) & 255), float((c >> 16) & 255), float(c >> 24) * opacity}};
}

// Alpha stays a float because coverage is still to be multiplied in; only the colours are rounded
// here.
SvgPixelColor ToPixel(const Rgba& c) {
  return {{uint8_t(c.c[0] + 0.5f), uint8_t(c.c[1] + 0.5f), uint8_t(c.c[2] + 0.5f)}, c.c[3]};
}

// Colours between stops are mixed component by component, alpha apart. Each
// entry steps on from the one before, from stop to stop.
void BuildLut(const std::vector<SvgGradientStop>& stops, float opacity, SvgPixelPaint* p) {
  constexpr int kLast = SvgPixelPaint::kLutSize - 1;
  int filled = 0;
  Rgba from = Unpack(stops[0].color, opacity);
  for (size_t k = 0; k < stops.size() && filled <= kLast; ++k) {
    Rgba to = Unpack(stops[k].color, opacity);
    // The entries up to this stop, whose offset is k's in table steps.
    int end = std::min(kLast, int(stops[k].offset * kLast + 0.5f));
    float start = k ? stops[k - 1].offset * kLast : 0;
    float span = float(end) - start;
    Rgba step, c = from;
    for (int j = 0; j < 4; ++j) step.c[j] = span > 0 ? (to.c[j] - from.c[j]) / span : 0;
    for (int j = 0; j < 4; ++j) c.c[j] += step.c[j] * (float(filled) - start);
    // A second stop at the same offset finds no entries left to fill, so the colour jumps there.
    for (; filled <= end; ++filled) {
      p->lut[filled] = ToPixel(k ? c : to);
      for (int j = 0; j < 4; ++j) c.c[j] += step.c[j];
    }
    from = to;
  }
  for (; filled <= kLast; ++filled) p->lut[filled] = ToPixel(from);
}

}  // namespace

float SvgSpreadPosition(float t, SvgSpread spread) {
  if (!std::isfinite(t)) return 0;
  // Repeat takes 1.25 to 0.25 and -0.25 to 0.75; reflect takes them to 0.75 and 0.25.
  switch (spread) {
    case SvgSpread::kPad: break;
    case SvgSpread::kRepeat: t -= std::floor(t); break;
    case SvgSpread::kReflect:
      t = std::fmod(std::fabs(t), 2.0f);
      if (t > 1) t = 2 - t;
      break;
  }
  return std::clamp(t, 0.0f, 1.0f);
}

bool SvgPreparePaint(const SvgPaint& paint, float opacity, float tx, float ty, float scale, SvgPixelPaint* p) {
  p->kind = paint.kind;
  if (paint.kind == SvgPaintKind::kNone) return false;
  if (paint.kind == SvgPaintKind::kColor) {
    p->color = ToPixel(Unpack(paint.color, opacity));
    return p->color.alpha > 0;
  }
  const SvgGradient* g = paint.gradient.get();
  if (!g || g->stops.empty()) return false;
  BuildLut(g->stops, opacity, p);
  // Undoes the scale and offset: with scale 2 and tx 10, device x 30 maps to 15 - 5 = 10. The
  // scale must not be zero.
  SvgMatrix deviceToImage{{1 / scale, 0, 0, 1 / scale, -tx / scale, -ty / scale}};
  SvgMatrix toGradient;
  std::copy(g->toGradient, g->toGradient + 6, toGradient.m);
  p->toGradient = SvgMultiply(deviceToImage, toGradient);
  p->fx = g->fx;
  p->fy = g->fy;
  p->inverseFocalTerm = 1 / (1 - (g->fx * g->fx + g->fy * g->fy));
  p->spread = g->spread;
  return true;
}

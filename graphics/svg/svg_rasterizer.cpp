// Draws each shape's fill, then its stroke: coverage of the flattened outline,
// times the paint's alpha and the shape's opacity, composited source-over.
#include <algorithm>
#include <cmath>

#include "graphics/svg/svg_coverage.h"
#include "graphics/svg/svg_image.h"
#include "graphics/svg/svg_matrix.h"
#include "graphics/svg/svg_polylines.h"

namespace {

constexpr int kLutSize = 256;

// A paint ready for pixels: a colour, or a gradient with its colour table and
// the map from device pixels to gradient space.
struct PixelPaint {
  SvgPaintKind kind = SvgPaintKind::kNone;
  float color[4];  // 0 ... 255 for R, G, B; alpha 0 ... 1, opacity included
  float lut[kLutSize][4];
  SvgMatrix toGradient;
  float fx = 0, fy = 0;
  SvgSpread spread = SvgSpread::kPad;
};

void Unpack(uint32_t c, float opacity, float* out) {
  out[0] = float(c & 255);
  out[1] = float((c >> 8) & 255);
  out[2] = float((c >> 16) & 255);
  out[3] = float(c >> 24) / 255 * opacity;
}

void BuildLut(const std::vector<SvgGradientStop>& stops, float opacity, PixelPaint* p) {
  size_t k = 0;
  for (int i = 0; i < kLutSize; ++i) {
    float t = float(i) / (kLutSize - 1);
    while (k + 1 < stops.size() && stops[k + 1].offset <= t) ++k;
    float a[4], b[4];
    Unpack(stops[k].color, opacity, a);
    if (k + 1 >= stops.size() || t <= stops[k].offset) {
      std::copy(a, a + 4, p->lut[i]);
      continue;
    }
    Unpack(stops[k + 1].color, opacity, b);
    float f = (t - stops[k].offset) / (stops[k + 1].offset - stops[k].offset);
    for (int j = 0; j < 4; ++j) p->lut[i][j] = a[j] + (b[j] - a[j]) * f;
  }
}

bool Prepare(const SvgPaint& paint, float opacity, float tx, float ty, float scale, PixelPaint* p) {
  p->kind = paint.kind;
  if (paint.kind == SvgPaintKind::kNone) return false;
  if (paint.kind == SvgPaintKind::kColor) {
    Unpack(paint.color, opacity, p->color);
    return p->color[3] > 0;
  }
  const SvgGradient* g = paint.gradient.get();
  if (!g || g->stops.empty()) return false;
  BuildLut(g->stops, opacity, p);
  SvgMatrix deviceToImage{{1 / scale, 0, 0, 1 / scale, -tx / scale, -ty / scale}};
  SvgMatrix toGradient;
  std::copy(g->toGradient, g->toGradient + 6, toGradient.m);
  p->toGradient = SvgMultiply(deviceToImage, toGradient);
  p->fx = g->fx;
  p->fy = g->fy;
  p->spread = g->spread;
  return true;
}

float Spread(float t, SvgSpread spread) {
  if (!(t == t)) return 0;  // NaN
  switch (spread) {
    case SvgSpread::kPad: break;
    case SvgSpread::kRepeat: t -= std::floor(t); break;
    case SvgSpread::kReflect:
      t = std::fabs(t);
      t = std::fmod(t, 2.0f);
      if (t > 1) t = 2 - t;
      break;
  }
  return std::clamp(t, 0.0f, 1.0f);
}

const float* GradientColor(const PixelPaint& p, float x, float y) {
  const float* m = p.toGradient.m;
  float gx = m[0] * x + m[2] * y + m[4];
  float t;
  if (p.kind == SvgPaintKind::kLinearGradient) {
    t = gx;
  } else {
    // The circle through the point among those that grow from the focal point to the end circle.
    float gy = m[1] * x + m[3] * y + m[5];
    float qx = gx - p.fx, qy = gy - p.fy;
    float qf = qx * p.fx + qy * p.fy;
    float a = 1 - (p.fx * p.fx + p.fy * p.fy);
    t = (qf + std::sqrt(qf * qf + a * (qx * qx + qy * qy))) / a;
  }
  int index = int(Spread(t, p.spread) * (kLutSize - 1) + 0.5f);
  return p.lut[index];
}

// Source-over with straight alpha on both sides.
inline void Blend(uint8_t* d, const float* s, float alpha) {
  if (alpha >= 0.999f) {
    d[0] = uint8_t(s[0] + 0.5f);
    d[1] = uint8_t(s[1] + 0.5f);
    d[2] = uint8_t(s[2] + 0.5f);
    d[3] = 255;
    return;
  }
  if (d[3] == 255) {  // an opaque background stays opaque: no division
    float keep = 1 - alpha;
    for (int i = 0; i < 3; ++i) d[i] = uint8_t(s[i] * alpha + float(d[i]) * keep + 0.5f);
    return;
  }
  float da = float(d[3]) / 255;
  float keep = da * (1 - alpha);
  float outA = alpha + keep;
  if (outA <= 0) return;
  float inv = 1 / outA;
  for (int i = 0; i < 3; ++i) d[i] = uint8_t((s[i] * alpha + float(d[i]) * keep) * inv + 0.5f);
  d[3] = uint8_t(outA * 255 + 0.5f);
}

struct Target {
  uint8_t* rgba;
  int w, h, stride;
};

void PaintCoverage(SvgCoverage* c, SvgFillRule rule, const PixelPaint& paint, const Target& t,
                   std::vector<float>* rowCoverage) {
  rowCoverage->resize(size_t(c->width + 2));
  for (int row = 0; row < c->height; ++row) {
    int y = c->top + row;
    uint8_t* line = t.rgba + size_t(y) * size_t(t.stride);
    SvgSweepRow(c, row, rule, rowCoverage->data(), [&](int x0, int x1, const float* coverage, bool constant) {
      for (int x = x0; x < x1; ++x) {
        float cover = constant ? *coverage : coverage[x - x0];
        if (cover < 1.0f / 1024) continue;
        int px = c->left + x;
        const float* color =
            paint.kind == SvgPaintKind::kColor ? paint.color : GradientColor(paint, float(px) + 0.5f, float(y) + 0.5f);
        float alpha = color[3] * cover;
        if (alpha > 1.0f / 1024) Blend(line + 4 * size_t(px), color, alpha);
      }
    });
  }
}

struct Scratch {
  SvgPolylines lines, outline;
  SvgCoverage coverage;
  std::vector<float> rowCoverage;
  PixelPaint paint;
};

void Fill(const SvgPolylines& polygons, SvgFillRule rule, const Target& t, Scratch* s) {
  if (!SvgBeginCoverage(polygons, t.w, t.h, &s->coverage)) return;
  SvgAddPolygons(polygons, &s->coverage);
  PaintCoverage(&s->coverage, rule, s->paint, t, &s->rowCoverage);
}

}  // namespace

void RasterizeSvg(const SvgImage& image, float tx, float ty, float scale, uint8_t* rgba, int w, int h, int stride) {
  if (!rgba || w <= 0 || h <= 0 || stride < 4 * w || !(scale > 0) || !std::isfinite(scale) || !std::isfinite(tx) ||
      !std::isfinite(ty)) {
    return;
  }
  Target target{rgba, w, h, stride};
  auto scratch = std::make_unique<Scratch>();  // the colour tables are too large for the stack
  for (const SvgShape& shape : image.shapes) {
    scratch->lines.Clear();
    SvgFlatten(shape.paths, tx, ty, scale, &scratch->lines);
    if (!scratch->lines.Count()) continue;
    if (Prepare(shape.fill, shape.opacity, tx, ty, scale, &scratch->paint)) {
      Fill(scratch->lines, shape.fillRule, target, scratch.get());
    }
    if (Prepare(shape.stroke, shape.opacity, tx, ty, scale, &scratch->paint)) {
      scratch->outline.Clear();
      SvgStrokeStyle pen{shape.strokeWidth * scale / 2, shape.miterLimit, shape.lineJoin, shape.lineCap};
      SvgStroke(scratch->lines, pen, &scratch->outline);
      Fill(scratch->outline, SvgFillRule::kNonZero, target, scratch.get());
    }
  }
}

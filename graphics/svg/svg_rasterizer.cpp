// Draws each shape's fill, then its stroke: coverage of the flattened outline,
// times the paint's alpha and the shape's opacity, composited source-over.
#include <algorithm>
#include <cmath>

#include "graphics/svg/svg_blend.h"
#include "graphics/svg/svg_coverage.h"
#include "graphics/svg/svg_image.h"
#include "graphics/svg/svg_pixel_paint.h"
#include "graphics/svg/svg_polylines.h"

namespace {

struct Target {
  uint8_t* rgba;
  int w, h, stride;
};

// One run of a row: pixels [x0, x1) of `line`, coverage per pixel or shared.
struct Run {
  uint8_t* line;
  int x0, x1, y;
  const float* coverage;
  bool constant;
};

inline uint32_t PixelAlpha(float alpha255, float cover) { return uint32_t(alpha255 * cover + 0.5f); }

void PaintSolidRun(const SvgPixelPaint& paint, const Run& r) {
  const SvgPixelColor& color = paint.color;
  if (r.constant) {
    uint32_t a = PixelAlpha(color.alpha, *r.coverage);
    if (!a) return;
    for (int x = r.x0; x < r.x1; ++x) SvgBlend(r.line + 4 * size_t(x), color.rgb, a);
    return;
  }
  for (int x = r.x0; x < r.x1; ++x) {
    uint32_t a = PixelAlpha(color.alpha, r.coverage[x - r.x0]);
    if (a) SvgBlend(r.line + 4 * size_t(x), color.rgb, a);
  }
}

// Positions along the gradient for the run's pixels, in 0 ... 1: a loop without
// branches of its own, which the compiler can turn into vector code.
template <bool kRadial>
void GradientPositions(const SvgPixelPaint& paint, const Run& r, float* t) {
  const float* m = paint.toGradient.m;
  float px = float(r.x0) + 0.5f, py = float(r.y) + 0.5f;
  float gx0 = m[0] * px + m[2] * py + m[4], gy0 = m[1] * px + m[3] * py + m[5];
  int n = r.x1 - r.x0;
  // Locals, so that the stores to t cannot be taken to change them.
  float dx = m[0], dy = m[1], fx = paint.fx, fy = paint.fy, inverse = paint.inverseFocalTerm;
  float focal = 1 - (fx * fx + fy * fy);
  for (int i = 0; i < n; ++i) {
    float gx = gx0 + dx * float(i), gy = gy0 + dy * float(i);
    if (kRadial) {
      // The circle through the point among those that grow from the focal point to the end circle.
      float qx = gx - fx, qy = gy - fy;
      float qf = qx * fx + qy * fy;
      t[i] = (qf + std::sqrt(qf * qf + focal * (qx * qx + qy * qy))) * inverse;
    } else {
      t[i] = gx;
    }
  }
  if (paint.spread != SvgSpread::kPad) {
    for (int i = 0; i < n; ++i) t[i] = SvgSpreadPosition(t[i], paint.spread);
  }
  for (int i = 0; i < n; ++i) {
    float v = t[i] > 0 ? t[i] : 0;  // NaN too
    t[i] = v < 1 ? v : 1;
  }
}

template <bool kConstant>
void BlendGradientRun(const SvgPixelPaint& paint, const Run& r, const float* positions) {
  uint8_t* pixel = r.line + 4 * size_t(r.x0);
  for (int i = 0, n = r.x1 - r.x0; i < n; ++i, pixel += 4) {
    const SvgPixelColor& color = paint.lut[int(positions[i] * (SvgPixelPaint::kLutSize - 1) + 0.5f)];
    uint32_t a = PixelAlpha(color.alpha, kConstant ? *r.coverage : r.coverage[i]);
    if (a) SvgBlend(pixel, color.rgb, a);
  }
}

template <bool kRadial>
void PaintGradientRun(const SvgPixelPaint& paint, const Run& r, float* positions) {
  GradientPositions<kRadial>(paint, r, positions);
  if (r.constant)
    BlendGradientRun<true>(paint, r, positions);
  else
    BlendGradientRun<false>(paint, r, positions);
}

void PaintCoverage(SvgCoverage* c, SvgFillRule rule, const SvgPixelPaint& paint, const Target& t,
                   std::vector<float>* rowCoverage, std::vector<float>* positions) {
  rowCoverage->resize(size_t(c->width + 2));
  positions->resize(size_t(c->width + 2));
  bool solid = paint.kind == SvgPaintKind::kColor;
  bool radial = paint.kind == SvgPaintKind::kRadialGradient;
  for (int row = 0; row < c->height; ++row) {
    int y = c->top + row;
    uint8_t* line = t.rgba + size_t(y) * size_t(t.stride);
    SvgSweepRow(c, row, rule, rowCoverage->data(), [&](int x0, int x1, const float* coverage, bool constant) {
      Run run{line, c->left + x0, c->left + x1, y, coverage, constant};
      if (solid)
        PaintSolidRun(paint, run);
      else if (radial)
        PaintGradientRun<true>(paint, run, positions->data());
      else
        PaintGradientRun<false>(paint, run, positions->data());
    });
  }
}

struct Scratch {
  SvgPolylines lines, outline;
  SvgCoverage coverage;
  std::vector<float> rowCoverage, positions;
  SvgPixelPaint paint;
};

void Fill(const SvgPolylines& polygons, SvgFillRule rule, const Target& t, Scratch* s) {
  if (!SvgBeginCoverage(polygons, t.w, t.h, &s->coverage)) return;
  SvgAddPolygons(polygons, &s->coverage);
  PaintCoverage(&s->coverage, rule, s->paint, t, &s->rowCoverage, &s->positions);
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
    if (SvgPreparePaint(shape.fill, shape.opacity, tx, ty, scale, &scratch->paint)) {
      Fill(scratch->lines, shape.fillRule, target, scratch.get());
    }
    if (SvgPreparePaint(shape.stroke, shape.opacity, tx, ty, scale, &scratch->paint)) {
      scratch->outline.Clear();
      SvgStrokeStyle pen{shape.strokeWidth * scale / 2, shape.miterLimit, shape.lineJoin, shape.lineCap};
      SvgStroke(scratch->lines, pen, &scratch->outline);
      Fill(scratch->outline, SvgFillRule::kNonZero, target, scratch.get());
    }
  }
}

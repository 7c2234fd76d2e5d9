// Gradients take what they do not set from the gradient they reference; each
// painted shape then gets its own gradient mapped from image space.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "graphics/svg/svg_document.h"

namespace {

// Longer href chains are treated as loops.
constexpr int kMaxChain = 16;

// Gradients by id; of two with one id the later counts.
using GradientIndex = std::unordered_map<std::string, const SvgGradientSpec*>;

// The index stores pointers into `gradients`, so that vector must not grow or move while the index
// is in use. Entries with an empty id are left out, which lets an empty href find nothing.
GradientIndex IndexById(const std::vector<SvgGradientSpec>& gradients) {
  GradientIndex index;
  for (const SvgGradientSpec& g : gradients) {
    if (!g.id.empty()) index[g.id] = &g;
  }
  return index;
}

const SvgGradientSpec* Find(const GradientIndex& index, const std::string& id) {
  auto it = index.find(id);
  return it == index.end() ? nullptr : it->second;
}

// The gradient with every unset attribute filled in from its href chain.
SvgGradientSpec Flatten(const GradientIndex& gradients, const SvgGradientSpec& start) {
  SvgGradientSpec g = start;
  const SvgGradientSpec* next = &start;
  // The walk follows the stored gradients, not the merged copy, whose href stays that of the
  // start. In a loop such as a, b, a the repeated visits find the attributes already set, and the
  // hop limit ends it.
  for (int hop = 0; hop < kMaxChain; ++hop) {
    next = Find(gradients, next->href);
    if (!next) break;
    for (int i = 0; i < kGradLengths; ++i) {
      if (!g.hasLength[i] && next->hasLength[i]) {
        g.lengths[i] = next->lengths[i];
        g.hasLength[i] = true;
      }
    }
    if (!g.hasUnits && next->hasUnits) g.hasUnits = true, g.userSpace = next->userSpace;
    if (!g.hasTransform && next->hasTransform) g.hasTransform = true, g.transform = next->transform;
    if (!g.hasSpread && next->hasSpread) g.hasSpread = true, g.spread = next->spread;
    // Stops are inherited as a whole list and never merged: a single stop of its own keeps the
    // referenced ones out.
    if (g.stops.empty()) g.stops = next->stops;
  }
  return g;
}

// Scales only the alpha byte and keeps R, G and B: alpha 255 at opacity 0.5 gives 127.5, rounded
// to 128.
SvgPaint Solid(uint32_t color, float opacity) {
  SvgPaint paint;
  paint.kind = SvgPaintKind::kColor;
  paint.color = (color & 0xFFFFFFu) | (uint32_t(std::lround((color >> 24) * opacity)) << 24);
  return paint;
}

struct Geometry {
  float v[kGradLengths];
};

// Both tables follow the order of SvgGradientLength, so a change to that enum must be repeated in
// them. In user space an unset length is a fraction of the viewport: x2 defaults to 1, which is
// 200 in a viewport 200 wide.
Geometry ResolveLengths(const SvgGradientSpec& g, const SvgViewport& viewport) {
  static const float kDefaults[kGradLengths] = {0, 0, 1, 0, 0.5f, 0.5f, 0.5f, 0, 0};
  // Percentages of a radius refer to this root mean square of the sides, about 353.6 for 300 x
  // 400.
  float diagonal = std::sqrt((viewport.width * viewport.width + viewport.height * viewport.height) / 2);
  const float references[kGradLengths] = {viewport.width,  viewport.height, viewport.width,
                                          viewport.height, viewport.width,  viewport.height,
                                          diagonal,        viewport.width,  viewport.height};
  Geometry out;
  for (int i = 0; i < kGradLengths; ++i) {
    if (!g.hasLength[i]) {
      out.v[i] = g.userSpace ? kDefaults[i] * references[i] : kDefaults[i];
    } else if (g.userSpace) {
      out.v[i] = SvgLengthToPixels(g.lengths[i], viewport.dpi, references[i]);
    } else {
      // Bounding-box units are fractions, whether written as 0.5 or 50%.
      out.v[i] = g.lengths[i].unit == SvgUnit::kPercent ? g.lengths[i].value / 100 : g.lengths[i].value;
    }
  }
  // The focal point defaults to the centre.
  if (!g.hasLength[kGradFx]) out.v[kGradFx] = out.v[kGradCx];
  if (!g.hasLength[kGradFy]) out.v[kGradFy] = out.v[kGradCy];
  return out;
}

// Builds the matrix from gradient units to the image, inverts it to go from pixels back to
// gradient units, and appends a step that brings the gradient to its unit form. Degenerate
// geometry falls back to the last stop's colour.
SvgPaint MakeGradientPaint(const SvgGradientSpec& g, const SvgPendingPaint& use, const SvgViewport& viewport) {
  if (g.stops.empty()) return SvgPaint{};
  uint32_t last = g.stops.back().color;
  if (g.stops.size() == 1) return Solid(last, use.opacity);
  SvgMatrix toImage = g.hasTransform ? g.transform : SvgMatrix{};
  if (!g.userSpace) {
    float bw = use.bounds[2] - use.bounds[0], bh = use.bounds[3] - use.bounds[1];
    // A box without area cannot carry a bounding-box gradient: the shape is not painted.
    if (!(bw > 0) || !(bh > 0)) return SvgPaint{};
    // Maps 0 ... 1 onto the box, after gradientTransform and before the shape's own transform.
    // With x from 10 to 30, 0.5 lands on 20.
    toImage = SvgMultiply(toImage, SvgMatrix{{bw, 0, 0, bh, use.bounds[0], use.bounds[1]}});
  }
  toImage = SvgMultiply(toImage, use.transform);
  SvgMatrix fromImage;
  if (!SvgInvert(toImage, &fromImage)) return Solid(last, use.opacity);
  Geometry geo = ResolveLengths(g, viewport);
  const float* v = geo.v;
  auto gradient = std::make_shared<SvgGradient>();
  SvgMatrix normalise;
  if (g.radial) {
    float r = v[kGradR];
    if (!(r > 0)) return Solid(last, use.opacity);
    // Moves the centre to the origin and shrinks the end circle to radius 1; the focal point below
    // gets the same treatment.
    normalise = SvgMultiply(SvgTranslation(-v[kGradCx], -v[kGradCy]), SvgScaling(1 / r, 1 / r));
    float fx = (v[kGradFx] - v[kGradCx]) / r, fy = (v[kGradFy] - v[kGradCy]) / r;
    // A focal point on or outside the end circle moves just inside it.
    float distance = std::sqrt(fx * fx + fy * fy);
    if (distance > 0.99f) fx *= 0.99f / distance, fy *= 0.99f / distance;
    gradient->fx = fx;
    gradient->fy = fy;
  } else {
    float dx = v[kGradX2] - v[kGradX1], dy = v[kGradY2] - v[kGradY1];
    float length2 = dx * dx + dy * dy;
    if (!(length2 > 0) || !std::isfinite(length2)) return Solid(last, use.opacity);
    // Projects a point onto the gradient line so that x runs from 0 at the start to 1 at the end.
    // From (0, 0) to (10, 0), length2 is 100 and the point (5, 3) gets x = 50 / 100 = 0.5.
    normalise = SvgMultiply(SvgTranslation(-v[kGradX1], -v[kGradY1]),
                            SvgMatrix{{dx / length2, -dy / length2, dy / length2, dx / length2, 0, 0}});
  }
  SvgMatrix full = SvgMultiply(fromImage, normalise);
  std::copy(full.m, full.m + 6, gradient->toGradient);
  gradient->spread = g.spread;
  gradient->stops = g.stops;
  // The paint's opacity goes into this shape's own copy of the stops, so other users of the
  // gradient keep theirs.
  for (SvgGradientStop& stop : gradient->stops) {
    stop.color = Solid(stop.color, use.opacity).color;
  }
  SvgPaint paint;
  paint.kind = g.radial ? SvgPaintKind::kRadialGradient : SvgPaintKind::kLinearGradient;
  paint.gradient = std::move(gradient);
  return paint;
}

}  // namespace

void SvgResolveGradients(const std::vector<SvgGradientSpec>& gradients, const std::vector<SvgPendingPaint>& pending,
                         const SvgViewport& viewport, SvgImage* image) {
  GradientIndex index = IndexById(gradients);
  for (const SvgPendingPaint& use : pending) {
    // `use.shape` is an index into the finished list, so shapes must not be removed or reordered
    // before this runs.
    SvgShape& shape = image->shapes[use.shape];
    SvgPaint& target = use.stroke ? shape.stroke : shape.fill;
    const SvgGradientSpec* found = Find(index, use.paintRequest.id);
    // The fallback colour serves only an id that is not found. A gradient that exists but has no
    // stops leaves the shape unpainted.
    if (found) {
      target = MakeGradientPaint(Flatten(index, *found), use, viewport);
    } else if (use.paintRequest.hasFallback) {
      target = Solid(use.paintRequest.fallbackColor, use.opacity);
    } else {
      target = SvgPaint{};
    }
  }
}

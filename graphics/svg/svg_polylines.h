// Outlines flattened into straight segments, in device pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/svg/svg_image.h"

struct SvgPolylines {
  std::vector<float> xy;       // the points of all polylines, x y pairs
  std::vector<uint32_t> ends;  // per polyline: one past its last point
  std::vector<uint8_t> closed;

  void Clear() {
    xy.clear();
    ends.clear();
    closed.clear();
  }
  void Add(float x, float y) { xy.insert(xy.end(), {x, y}); }
  void End(bool isClosed) {
    ends.push_back(uint32_t(xy.size() / 2));
    closed.push_back(isClosed);
  }
  size_t Count() const { return ends.size(); }
  uint32_t Begin(size_t i) const { return i ? ends[i - 1] : 0; }
};

// Largest distance, in pixels, between a curve and the segments that stand for it.
constexpr float kSvgFlatness = 0.15f;

// Flattens the paths, mapped by scale and offset, into `out` (appending). A subpath
// with a coordinate that is not finite is left out.
void SvgFlatten(const std::vector<SvgPath>& paths, float tx, float ty, float scale, SvgPolylines* out);

struct SvgStrokeStyle {
  float halfWidth;  // pixels
  float miterLimit;
  SvgLineJoin join;
  SvgLineCap cap;
};

// Appends the outline of every polyline of `lines` drawn with the pen to `out` as
// closed polygons that fill the stroked area under the nonzero rule.
void SvgStroke(const SvgPolylines& lines, const SvgStrokeStyle& pen, SvgPolylines* out);

// Exact-area coverage of polygons over a rectangle of pixels. Every edge adds, to
// each pixel row it crosses, the signed area it leaves to its right; a running sum
// along the row then gives each pixel's winding number averaged over its area.
#pragma once

#include <vector>

#include "graphics/svg/svg_image.h"
#include "graphics/svg/svg_polylines.h"

struct SvgCoverage {
  int left = 0, top = 0;  // the rectangle in device pixels
  int width = 0, height = 0;
  std::vector<float> cells;            // (width + 2) a row: signed area, then the rest of the row
  std::vector<int> rowFirst, rowLast;  // the touched cells of each row (first > last: none)
};

// Prepares the rectangle that holds every polygon of `shapes`, clipped to the
// w x h target; false when nothing of them lies on it.
bool SvgBeginCoverage(const SvgPolylines& shapes, int w, int h, SvgCoverage* c);
// Adds every polyline of `shapes` as a closed polygon.
void SvgAddPolygons(const SvgPolylines& shapes, SvgCoverage* c);

// Coverage 0 ... 1 of the pixels of one row (relative to c.left), handed to `span`
// as runs; the cells of the row are cleared for the next use.
template <typename SpanFn>
void SvgSweepRow(SvgCoverage* c, int row, SvgFillRule rule, float* rowCoverage, SpanFn&& span);

float SvgCoverageOf(float winding, SvgFillRule rule);

#include "graphics/svg/svg_coverage_sweep.inl"

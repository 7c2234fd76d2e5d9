#include "graphics/svg/svg_coverage.h"

#include <algorithm>
#include <cmath>

namespace {

void Touch(SvgCoverage* c, int row, int first, int last) {
  c->rowFirst[size_t(row)] = std::min(c->rowFirst[size_t(row)], first);
  c->rowLast[size_t(row)] = std::max(c->rowLast[size_t(row)], last);
}

// A piece of an edge inside one row and one column (or left of the rectangle,
// clamped to x = 0, or right of it, at x = width); y in row units.
void AddCell(float* cells, int column, float xa, float xb, float dy) {
  float inside = dy * (1 - ((xa + xb) / 2 - float(column)));
  cells[column] += inside;
  cells[column + 1] += dy - inside;
}

// An edge within one row: x from xa to xb while y advances by dy (signed).
void AddRowSegment(SvgCoverage* c, int row, float xa, float xb, float dy) {
  float* cells = &c->cells[size_t(row) * size_t(c->width + 2)];
  int ca = std::min(int(xa), c->width), cb = std::min(int(xb), c->width);
  if (ca == cb) {
    AddCell(cells, ca, xa, xb, dy);
    Touch(c, row, ca, ca + 1);
    return;
  }
  // Walk left to right through the columns; y is linear in x within the row.
  float lo = xa, hi = xb;
  if (lo > hi) std::swap(lo, hi);
  int first = std::min(ca, cb), last = std::max(ca, cb);
  float perX = dy / (hi - lo);
  float x = lo;
  for (int column = first; column <= last; ++column) {
    float next = column == last ? hi : std::min(hi, float(column + 1));
    if (next > x) AddCell(cells, column, x, next, perX * (next - x));
    x = next;
  }
  Touch(c, row, first, last + 1);
}

// An edge already clipped to 0 <= x <= width, 0 <= y <= height.
void AddClippedEdge(SvgCoverage* c, float x0, float y0, float x1, float y1) {
  float sign = 1;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    sign = -1;
  }
  if (!(y1 > y0)) return;
  float dxdy = (x1 - x0) / (y1 - y0);
  int firstRow = int(y0), endRow = int(y1);  // both are at least 0: truncation floors
  if (float(endRow) < y1) ++endRow;
  int lastRow = std::min(endRow - 1, c->height - 1);
  for (int row = firstRow; row <= lastRow; ++row) {
    float ya = std::max(y0, float(row)), yb = std::min(y1, float(row + 1));
    if (yb <= ya) continue;
    float xa = x0 + (ya - y0) * dxdy, xb = x0 + (yb - y0) * dxdy;
    xa = std::clamp(xa, 0.0f, float(c->width));
    xb = std::clamp(xb, 0.0f, float(c->width));
    AddRowSegment(c, row, xa, xb, sign * (yb - ya));
  }
}

// Clips an edge (in rectangle coordinates) to the rows, and splits it where it
// crosses x = 0 or x = width so that the parts outside can be clamped exactly: left
// of the rectangle an edge still covers the whole row, right of it nothing.
void AddEdge(SvgCoverage* c, float x0, float y0, float x1, float y1) {
  float h = float(c->height), w = float(c->width);
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
  if ((y0 <= 0 && y1 <= 0) || (y0 >= h && y1 >= h) || y0 == y1) return;
  if (x0 >= 0 && x1 >= 0 && x0 <= w && x1 <= w && y0 >= 0 && y1 >= 0 && y0 <= h && y1 <= h) {
    AddClippedEdge(c, x0, y0, x1, y1);  // the usual case: nothing to clip
    return;
  }
  auto xAt = [&](float y) { return x0 + (x1 - x0) * ((y - y0) / (y1 - y0)); };
  if (y0 < 0)
    x0 = xAt(0), y0 = 0;
  else if (y0 > h)
    x0 = xAt(h), y0 = h;
  if (y1 < 0)
    x1 = xAt(0), y1 = 0;
  else if (y1 > h)
    x1 = xAt(h), y1 = h;
  float ys[4] = {y0, 0, 0, y1};
  float xs[4] = {x0, 0, 0, x1};
  int n = 1;
  float crossings[2] = {0, w};
  if (x0 > x1) std::swap(crossings[0], crossings[1]);
  for (float bound : crossings) {
    float lo = std::min(x0, x1), hi = std::max(x0, x1);
    if (bound > lo && bound < hi) {
      xs[n] = bound;
      ys[n] = y0 + (y1 - y0) * ((bound - x0) / (x1 - x0));
      ++n;
    }
  }
  xs[n] = x1;
  ys[n] = y1;
  for (int i = 0; i < n; ++i) {
    float ya = std::clamp(ys[i], 0.0f, h), yb = std::clamp(ys[i + 1], 0.0f, h);
    float mid = (xs[i] + xs[i + 1]) / 2;
    float xa = mid < 0 ? 0 : mid > w ? w : xs[i];
    float xb = mid < 0 ? 0 : mid > w ? w : xs[i + 1];
    AddClippedEdge(c, std::clamp(xa, 0.0f, w), ya, std::clamp(xb, 0.0f, w), yb);
  }
}

}  // namespace

bool SvgBeginCoverage(const SvgPolylines& shapes, int w, int h, SvgCoverage* c) {
  float x0 = HUGE_VALF, y0 = HUGE_VALF, x1 = -HUGE_VALF, y1 = -HUGE_VALF;
  for (size_t i = 0; i + 1 < shapes.xy.size(); i += 2) {
    if (!std::isfinite(shapes.xy[i]) || !std::isfinite(shapes.xy[i + 1])) continue;  // AddEdge drops them
    x0 = std::min(x0, shapes.xy[i]);
    x1 = std::max(x1, shapes.xy[i]);
    y0 = std::min(y0, shapes.xy[i + 1]);
    y1 = std::max(y1, shapes.xy[i + 1]);
  }
  if (!(x1 > 0 && y1 > 0 && x0 < float(w) && y0 < float(h))) return false;
  // Parts left of the target still count: AddEdge clamps them onto its left column.
  c->left = int(std::max(0.0f, std::floor(x0)));
  c->top = int(std::max(0.0f, std::floor(y0)));
  int right = int(std::min(float(w), std::ceil(x1))), bottom = int(std::min(float(h), std::ceil(y1)));
  c->width = right - c->left;
  c->height = bottom - c->top;
  if (c->width <= 0 || c->height <= 0) return false;
  size_t cells = size_t(c->width + 2) * size_t(c->height);
  if (c->cells.size() < cells) c->cells.resize(cells, 0.0f);
  c->rowFirst.assign(size_t(c->height), c->width + 2);
  c->rowLast.assign(size_t(c->height), -1);
  return true;
}

void SvgAddPolygons(const SvgPolylines& shapes, SvgCoverage* c) {
  float dx = float(c->left), dy = float(c->top);
  for (size_t i = 0; i < shapes.Count(); ++i) {
    uint32_t begin = shapes.Begin(i), end = shapes.ends[i];
    if (end - begin < 2) continue;
    const float* p = &shapes.xy[2 * size_t(begin)];
    uint32_t n = end - begin;
    for (uint32_t k = 0; k < n; ++k) {
      uint32_t next = k + 1 == n ? 0 : k + 1;
      AddEdge(c, p[2 * k] - dx, p[2 * k + 1] - dy, p[2 * next] - dx, p[2 * next + 1] - dy);
    }
  }
}

// The row sweep, inline because it runs for every painted pixel.
#include <cmath>

inline float SvgCoverageOf(float winding, SvgFillRule rule) {
  float a = std::fabs(winding);
  if (rule == SvgFillRule::kEvenOdd) {
    a = std::fmod(a, 2.0f);
    if (a > 1) a = 2 - a;
  }
  return a > 1 ? 1 : a;
}

// `span(x0, x1, coverage)` gets the pixels [x0, x1) of the row; `coverage` points at
// their values, or at a single value when every pixel of the run shares it (the
// inside of a shape right of its last edge on the row).
template <typename SpanFn>
void SvgSweepRow(SvgCoverage* c, int row, SvgFillRule rule, float* rowCoverage, SpanFn&& span) {
  int first = c->rowFirst[size_t(row)], last = c->rowLast[size_t(row)];
  if (first > last) return;
  float* cells = &c->cells[size_t(row) * size_t(c->width + 2)];
  float winding = 0;
  int end = last < c->width ? last + 1 : c->width;
  for (int x = first; x < end; ++x) {
    winding += cells[x];
    cells[x] = 0;
    rowCoverage[x - first] = SvgCoverageOf(winding, rule);
  }
  if (end > first) span(first, end, rowCoverage, false);
  for (int x = end; x <= last; ++x) {
    winding += cells[x];
    cells[x] = 0;
  }
  cells[c->width] = cells[c->width + 1] = 0;
  float rest = SvgCoverageOf(winding, rule);
  if (end < c->width && rest > 1.0f / 1024) span(end, c->width, &rest, true);
  c->rowFirst[size_t(row)] = c->width + 2;
  c->rowLast[size_t(row)] = -1;
}

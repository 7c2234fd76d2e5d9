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

// `span(x0, x1, coverage, constant)` gets the pixels [x0, x1) of the row;
// `coverage` points at their values, or, when `constant`, at one value they all
// share: between edges the winding does not change, so long runs inside (or
// outside) a shape cost one call.
template <typename SpanFn>
void SvgSweepRow(SvgCoverage* c, int row, SvgFillRule rule, float* rowCoverage, SpanFn&& span) {
  int first = c->rowFirst[size_t(row)], last = c->rowLast[size_t(row)];
  if (first > last) return;
  float* cells = &c->cells[size_t(row) * size_t(c->width + 2)];
  float winding = 0;
  int end = last < c->width ? last + 1 : c->width;
  int x = first;
  while (x < end) {
    int start = x;
    if (cells[x] != 0) {
      for (; x < end && cells[x] != 0; ++x) {
        winding += cells[x];
        cells[x] = 0;
        rowCoverage[x - start] = SvgCoverageOf(winding, rule);
      }
      span(start, x, rowCoverage, false);
    } else {
      while (x < end && cells[x] == 0) ++x;
      float shared = SvgCoverageOf(winding, rule);
      if (shared > 1.0f / 512) span(start, x, &shared, true);
    }
  }
  for (x = end; x <= last; ++x) cells[x] = 0;
  cells[c->width] = cells[c->width + 1] = 0;
  c->rowFirst[size_t(row)] = c->width + 2;
  c->rowLast[size_t(row)] = -1;
}

#include <algorithm>
#include <cmath>

#include "graphics/svg/svg_polylines.h"

namespace {

// Enough segments that none strays more than kSvgFlatness from the curve: the bound
// on a cubic's deviation from its chords is 3/4 of its largest second difference
// over the square of the number of segments.
int SegmentCount(const float* p) {
  float ddx1 = p[0] - 2 * p[2] + p[4], ddy1 = p[1] - 2 * p[3] + p[5];
  float ddx2 = p[2] - 2 * p[4] + p[6], ddy2 = p[3] - 2 * p[5] + p[7];
  float dd = std::sqrt(std::max(ddx1 * ddx1 + ddy1 * ddy1, ddx2 * ddx2 + ddy2 * ddy2));
  float n = std::ceil(std::sqrt(0.75f * dd / kSvgFlatness));
  if (!(n >= 1)) return 1;
  return int(std::min(n, 256.0f));
}

// The inner points of a cubic cut into n chords. Chords run inside the curve, on
// average by 2/3 of their sagitta, which is about 1/8 of the second difference of
// the points; moving each point outward by 1/12 of that difference balances the
// area, so that fills neither shrink nor lose weight along curved edges.
void AddSamples(const float* p, int n, SvgPolylines* out) {
  if (n < 2) return;
  float prevX = p[0], prevY = p[1];
  auto at = [&](int s, float* x, float* y) {
    float t = float(s) / float(n), u = 1 - t;
    float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    *x = a * p[0] + b * p[2] + c * p[4] + d * p[6];
    *y = a * p[1] + b * p[3] + c * p[5] + d * p[7];
  };
  float x, y;
  at(1, &x, &y);
  for (int s = 1; s < n; ++s) {
    float nextX = p[6], nextY = p[7];
    if (s + 1 < n) at(s + 1, &nextX, &nextY);
    out->Add(x - (prevX - 2 * x + nextX) / 12, y - (prevY - 2 * y + nextY) / 12);
    prevX = x;
    prevY = y;
    x = nextX;
    y = nextY;
  }
}

bool AllFinite(const std::vector<float>& v) {
  for (float f : v) {
    if (!std::isfinite(f)) return false;
  }
  return true;
}

}  // namespace

void SvgFlatten(const std::vector<SvgPath>& paths, float tx, float ty, float scale, SvgPolylines* out) {
  for (const SvgPath& path : paths) {
    const std::vector<float>& q = path.points;
    if (q.size() < 2 || !AllFinite(q)) continue;
    size_t begin = out->xy.size();
    out->Add(q[0] * scale + tx, q[1] * scale + ty);
    for (size_t i = 2; i + 5 < q.size(); i += 6) {
      float p[8];
      for (int k = 0; k < 8; ++k) p[k] = q[i - 2 + k] * scale + (k % 2 ? ty : tx);
      int n = SegmentCount(p);  // 1 for lines, whose controls sit on the chord
      AddSamples(p, n, out);
      out->Add(p[6], p[7]);
    }
    // Scaling can overflow what was finite.
    if (!std::all_of(out->xy.begin() + long(begin), out->xy.end(), [](float f) { return std::isfinite(f); })) {
      out->xy.resize(begin);
      continue;
    }
    out->End(path.closed);
  }
}

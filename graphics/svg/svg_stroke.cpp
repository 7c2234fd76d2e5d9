// Strokes become filled outlines: an open polyline gives one polygon (left side
// forward, end cap, right side backward, start cap); a closed one gives its left
// side and its reversed right side. Inner corners pass through the vertex itself,
// so short segments leave no gaps under the nonzero rule.
#include <algorithm>
#include <cmath>

#include "graphics/svg/svg_polylines.h"

namespace {

constexpr float kPi = 3.14159265358979f;

struct Vec {
  float x, y;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
Vec Normal(Vec d) { return {-d.y, d.x}; }

struct Pen {
  const SvgStrokeStyle& style;
  float arcStep;  // angle between the points of a round join or cap
};

void Emit(std::vector<Vec>* out, Vec p) { out->push_back(p); }

// Points of an arc about `centre` from angle `start` over `sweep`, both ends included.
void EmitArc(const Pen& pen, Vec centre, float start, float sweep, std::vector<Vec>* out) {
  int steps = std::clamp(int(std::ceil(std::fabs(sweep) / pen.arcStep)), 1, 256);
  float r = pen.style.halfWidth;
  for (int i = 0; i <= steps; ++i) {
    float a = start + sweep * float(i) / float(steps);
    Emit(out, centre + Vec{std::cos(a), std::sin(a)} * r);
  }
}

// The corner at `p` on one side (`side` +1 left, -1 right) between the unit directions `in` and `out`.
void EmitJoin(const Pen& pen, Vec p, Vec in, Vec outDir, float side, std::vector<Vec>* out) {
  float hw = pen.style.halfWidth;
  Vec na = Normal(in) * side, nb = Normal(outDir) * side;
  Vec a = p + na * hw, b = p + nb * hw;
  float turn = Cross(in, outDir) * side;
  float dot = Dot(in, outDir);
  Vec sum = na + nb;
  float sum2 = Dot(sum, sum);  // 4 cos^2 of half the angle between the normals
  // Where a curve was flattened the turns are slight: the two offset lines meet
  // within a tenth of a pixel of the true outline, whatever the join.
  if (dot > 0 && hw * (2 / std::sqrt(sum2) - 1) <= 0.1f) {
    Emit(out, p + sum * (2 * hw / sum2));
    return;
  }
  if (turn > 0) {  // the inner side of the corner
    Emit(out, a);
    Emit(out, p);
    Emit(out, b);
    return;
  }
  switch (pen.style.join) {
    case SvgLineJoin::kMiter: {
      // The miter's length over the stroke width is 1 / cos(half that angle).
      if (sum2 > 1e-12f && 4 / sum2 <= pen.style.miterLimit * pen.style.miterLimit) {
        Emit(out, p + sum * (2 * hw / sum2));
        return;
      }
      break;
    }
    case SvgLineJoin::kRound: {
      float sweep = std::atan2(Cross(na, nb), Dot(na, nb));
      // The outer arc turns against the side; a full reversal is ambiguous otherwise.
      if (sweep * side > 0) sweep -= side * 2 * kPi;
      if (std::fabs(sweep) > kPi) sweep = -side * kPi;
      EmitArc(pen, p, std::atan2(na.y, na.x), sweep, out);
      return;
    }
    case SvgLineJoin::kBevel: break;
  }
  Emit(out, a);
  Emit(out, b);
}

// The cap at `p` for a line leaving in direction `d`, from p + n*hw round to p - n*hw.
void EmitCap(const Pen& pen, Vec p, Vec d, std::vector<Vec>* out) {
  float hw = pen.style.halfWidth;
  Vec n = Normal(d);
  switch (pen.style.cap) {
    case SvgLineCap::kButt:
      Emit(out, p + n * hw);
      Emit(out, p - n * hw);
      break;
    case SvgLineCap::kSquare:
      Emit(out, p + n * hw);
      Emit(out, p + (n + d) * hw);
      Emit(out, p + (d - n) * hw);
      Emit(out, p - n * hw);
      break;
    case SvgLineCap::kRound: EmitArc(pen, p, std::atan2(n.y, n.x), -kPi, out); break;
  }
}

void Flush(const std::vector<Vec>& points, SvgPolylines* out) {
  if (points.size() < 3) return;
  for (Vec p : points) out->Add(p.x, p.y);
  out->End(true);
}

// Points without their zero-length steps (and, closed, without a repeated start).
std::vector<Vec> Distinct(const float* xy, uint32_t n, bool closed) {
  std::vector<Vec> v;
  for (uint32_t i = 0; i < n; ++i) {
    Vec p{xy[2 * i], xy[2 * i + 1]};
    if (v.empty() || std::fabs(p.x - v.back().x) + std::fabs(p.y - v.back().y) > 1e-4f) v.push_back(p);
  }
  if (closed && v.size() > 1 && std::fabs(v[0].x - v.back().x) + std::fabs(v[0].y - v.back().y) <= 1e-4f) {
    v.pop_back();
  }
  return v;
}

Vec Direction(Vec from, Vec to) {
  Vec d = to - from;
  float length = std::sqrt(Dot(d, d));
  return d * (1 / length);
}

void StrokeDot(const Pen& pen, Vec p, SvgPolylines* out) {
  // A zero-length subpath shows its caps only: a disc or a square along the x axis.
  std::vector<Vec> points;
  if (pen.style.cap == SvgLineCap::kRound) {
    EmitArc(pen, p, 0, 2 * kPi, &points);
  } else if (pen.style.cap == SvgLineCap::kSquare) {
    float hw = pen.style.halfWidth;
    points = {p + Vec{-hw, -hw}, p + Vec{hw, -hw}, p + Vec{hw, hw}, p + Vec{-hw, hw}};
  }
  Flush(points, out);
}

void StrokeOne(const Pen& pen, const std::vector<Vec>& v, bool closed, SvgPolylines* out) {
  size_t n = v.size();
  std::vector<Vec> dirs;
  for (size_t i = 0; i + 1 < n; ++i) dirs.push_back(Direction(v[i], v[i + 1]));
  if (closed) dirs.push_back(Direction(v[n - 1], v[0]));
  std::vector<Vec> left, right;
  if (closed) {
    for (size_t i = 0; i < n; ++i) {
      Vec in = dirs[(i + n - 1) % n];
      EmitJoin(pen, v[i], in, dirs[i], 1, &left);
      EmitJoin(pen, v[i], in, dirs[i], -1, &right);
    }
    std::reverse(right.begin(), right.end());
    Flush(left, out);
    Flush(right, out);
    return;
  }
  for (size_t i = 1; i + 1 < n; ++i) {
    EmitJoin(pen, v[i], dirs[i - 1], dirs[i], 1, &left);
    EmitJoin(pen, v[i], dirs[i - 1], dirs[i], -1, &right);
  }
  // Each cap starts on one side and ends on the other, so the pieces join up in this order.
  EmitCap(pen, v[n - 1], dirs.back(), &left);
  left.insert(left.end(), right.rbegin(), right.rend());
  EmitCap(pen, v[0], dirs[0] * -1, &left);
  Flush(left, out);
}

}  // namespace

void SvgStroke(const SvgPolylines& lines, const SvgStrokeStyle& style, SvgPolylines* out) {
  if (!(style.halfWidth > 0) || !std::isfinite(style.halfWidth)) return;
  // Round parts keep within the flatness of their true circle.
  float ratio = std::max(0.0f, 1 - kSvgFlatness / style.halfWidth);
  Pen pen{style, std::max(2 * std::acos(ratio), 0.05f)};
  for (size_t i = 0; i < lines.Count(); ++i) {
    uint32_t begin = lines.Begin(i);
    std::vector<Vec> v = Distinct(&lines.xy[2 * begin], lines.ends[i] - begin, lines.closed[i]);
    if (v.empty()) continue;
    if (v.size() == 1) {
      StrokeDot(pen, v[0], out);
    } else {
      StrokeOne(pen, v, lines.closed[i], out);
    }
  }
}

/*
 * Reduces every segment to a cubic appended to the current subpath, whose points hold a start
 * point and then six floats per segment. LineTo, QuadTo and ArcTo work out control points from the
 * current point and hand over to CubicTo, which gets its subpath from Open and moves the current
 * point on. Call order therefore matters: a segment starts where the call before it ended.
 * SvgAddRect and SvgAddEllipse use the public calls alone.
 */
#include "graphics/svg/svg_path_builder.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Control-point distance for a quarter circle of radius 1 drawn as one cubic.
constexpr float kKappa = 0.5522847498f;

}  // namespace

// The pointer holds only until paths grows again, since emplace_back may move the elements.
SvgPath* SvgPathBuilder::Open() {
  if (!open_) {
    paths.emplace_back();
    paths.back().points = {x, y};
    startX = x;
    startY = y;
    open_ = true;
  }
  return &paths.back();
}

void SvgPathBuilder::MoveTo(float px, float py) {
  // A subpath of a lone point still matters: round and square caps draw it.
  open_ = false;
  x = px;
  y = py;
  Open();
}

void SvgPathBuilder::CubicTo(float c1x, float c1y, float c2x, float c2y, float px, float py) {
  SvgPath* p = Open();
  p->points.insert(p->points.end(), {c1x, c1y, c2x, c2y, px, py});
  x = px;
  y = py;
}

void SvgPathBuilder::LineTo(float px, float py) {
  float dx = px - x, dy = py - y;
  // Control points sit at the thirds of the line: from (0, 0) to (9, 3) they are (3, 1) and (6,
  // 2).
  CubicTo(x + dx / 3, y + dy / 3, px - dx / 3, py - dy / 3, px, py);
}

void SvgPathBuilder::QuadTo(float cx, float cy, float px, float py) {
  // Each cubic control lies two thirds of the way from its end point to the quadratic's control,
  // which gives the same curve.
  CubicTo(x + 2 * (cx - x) / 3, y + 2 * (cy - y) / 3, px + 2 * (cx - px) / 3, py + 2 * (cy - py) / 3, px, py);
}

void SvgPathBuilder::Close() {
  if (!open_) return;
  SvgPath* p = &paths.back();
  // The closing edge becomes a real segment, unless the current point is already exactly at the
  // start.
  if (x != startX || y != startY) LineTo(startX, startY);
  p->closed = true;
  open_ = false;
  // A segment after the close starts a new subpath at the same start point.
  x = startX;
  y = startY;
}

// Endpoint to centre parameterisation, then at most four cubics of up to 90 degrees.
void SvgPathBuilder::ArcTo(float rxIn, float ryIn, float rotationDegrees, bool largeArc, bool sweep, float px,
                           float py) {
  double x1 = x, y1 = y, x2 = px, y2 = py;
  double rx = std::fabs(rxIn), ry = std::fabs(ryIn);
  if ((x1 == x2 && y1 == y2)) return;
  if (rx == 0 || ry == 0 || !std::isfinite(rx) || !std::isfinite(ry)) {
    LineTo(px, py);
    return;
  }
  double phi = rotationDegrees * kPi / 180, cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  // Half the chord, turned into the ellipse's own axes, with the chord's midpoint as origin.
  double hx = (x1 - x2) / 2, hy = (y1 - y2) / 2;
  double x1p = cosPhi * hx + sinPhi * hy;
  double y1p = -sinPhi * hx + cosPhi * hy;
  // Radii too small to reach the end point grow just enough.
  double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
  if (lambda > 1) {
    double grow = std::sqrt(lambda);
    rx *= grow;
    ry *= grow;
  }
  double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
  double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
  // Once the radii have grown, num is about zero and may round below it; the centre is then the
  // chord's midpoint.
  double root = (num > 0 && den > 0) ? std::sqrt(num / den) : 0;
  if (largeArc == sweep) root = -root;
  double cxp = root * rx * y1p / ry;
  double cyp = -root * ry * x1p / rx;
  double cx = cosPhi * cxp - sinPhi * cyp + (x1 + x2) / 2;
  double cy = sinPhi * cxp + cosPhi * cyp + (y1 + y2) / 2;
  double ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
  double vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
  double theta = std::atan2(uy, ux);
  double delta = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  // atan2 gives the shorter way round; a full turn is added or taken off when sweep asks for the
  // other, so -90 degrees becomes 270.
  if (!sweep && delta > 0) delta -= 2 * kPi;
  if (sweep && delta < 0) delta += 2 * kPi;
  if (!std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) {
    LineTo(px, py);
    return;
  }
  // The small term keeps rounding from adding a cubic: 90 degrees stays at one, 180 at two.
  int segments = int(std::ceil(std::fabs(delta) / (kPi / 2) - 1e-6));
  if (segments < 1) segments = 1;
  double step = delta / segments;
  // Tangent length for one step on the unit circle, about 0.5523 at 90 degrees. It takes the sign
  // of step, so both directions share the formulas below.
  double k = 4.0 / 3.0 * std::tan(step / 4);
  auto point = [&](double angle, double dx, double dy, float* ox, float* oy) {
    double ex = rx * (std::cos(angle) + dx), ey = ry * (std::sin(angle) + dy);
    *ox = float(cx + cosPhi * ex - sinPhi * ey);
    *oy = float(cy + sinPhi * ex + cosPhi * ey);
  };
  for (int i = 0; i < segments; ++i) {
    double a0 = theta + step * i, a1 = a0 + step;
    float c1x, c1y, c2x, c2y, ex, ey;
    point(a0, -k * std::sin(a0), k * std::cos(a0), &c1x, &c1y);
    point(a1, k * std::sin(a1), -k * std::cos(a1), &c2x, &c2y);
    point(a1, 0, 0, &ex, &ey);
    if (i == segments - 1) {
      ex = px;  // land exactly on the end point
      ey = py;
    }
    CubicTo(c1x, c1y, c2x, c2y, ex, ey);
  }
}

void SvgAddRect(SvgPathBuilder* b, float x, float y, float w, float h, float rx, float ry) {
  // Oversized radii stop at half the side: w = 10 and rx = 8 give 5, and the straight edge shrinks
  // to nothing.
  if (rx > w / 2) rx = w / 2;
  if (ry > h / 2) ry = h / 2;
  if (rx <= 0 || ry <= 0) {
    b->MoveTo(x, y);
    b->LineTo(x + w, y);
    b->LineTo(x + w, y + h);
    b->LineTo(x, y + h);
    b->Close();
    return;
  }
  float kx = rx * (1 - kKappa), ky = ry * (1 - kKappa);
  float r = x + w, bottom = y + h;
  b->MoveTo(x + rx, y);
  b->LineTo(r - rx, y);
  b->CubicTo(r - kx, y, r, y + ky, r, y + ry);
  b->LineTo(r, bottom - ry);
  b->CubicTo(r, bottom - ky, r - kx, bottom, r - rx, bottom);
  b->LineTo(x + rx, bottom);
  b->CubicTo(x + kx, bottom, x, bottom - ky, x, bottom - ry);
  b->LineTo(x, y + ry);
  b->CubicTo(x, y + ky, x + kx, y, x + rx, y);
  b->Close();
}

void SvgAddEllipse(SvgPathBuilder* b, float cx, float cy, float rx, float ry) {
  float kx = rx * kKappa, ky = ry * kKappa;
  b->MoveTo(cx + rx, cy);
  b->CubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  b->CubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  b->CubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  b->CubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  // The last cubic ended at the start point, so this adds no edge and only marks the subpath
  // closed.
  b->Close();
}

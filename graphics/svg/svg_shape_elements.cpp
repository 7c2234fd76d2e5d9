// The basic shapes and paths as outlines, and the bounding box of an outline.
#include "graphics/svg/svg_shape_elements.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool Is(const char* a, const char* b) { return !std::strcmp(a, b); }

// Reference length for a value that belongs to neither axis, such as a circle's r: width 300 and
// height 400 give about 353.6.
float Diagonal(const SvgViewport& v) { return std::sqrt((v.width * v.width + v.height * v.height) / 2); }

enum class Axis { kX, kY, kDiagonal };

// A missing attribute and one that fails to parse both give the fallback, so callers pass -1 where
// they must tell "not given" from 0.
float LengthAttribute(const SvgViewport& v, const char** attributes, const char* name, Axis axis, float fallback = 0) {
  const char* value = SvgAttribute(attributes, name);
  SvgLength length;
  if (!value || !SvgParseLength(value, &length)) return fallback;
  float reference = axis == Axis::kX ? v.width : axis == Axis::kY ? v.height : Diagonal(v);
  return SvgLengthToPixels(length, v.dpi, reference);
}

// Extremes of one cubic coordinate: the end points and where the derivative is zero.
void CubicRange(float p0, float p1, float p2, float p3, float* lo, float* hi) {
  auto include = [&](float v) {
    *lo = std::min(*lo, v);
    *hi = std::max(*hi, v);
  };
  // p0 is left to the caller, which already has it in the range as the path's start or the
  // previous segment's p3.
  include(p3);
  double a = -p0 + 3.0 * p1 - 3.0 * p2 + p3, b = 2.0 * (p0 - 2.0 * p1 + p2), c = p1 - double(p0);
  double roots[2];
  int n = 0;
  // Lines and quadratics raised to cubics can have an a of about zero, and the quadratic formula
  // would divide by it.
  if (std::fabs(a) < 1e-12) {
    if (std::fabs(b) > 1e-12) roots[n++] = -c / b;
  } else {
    double disc = b * b - 4 * a * c;
    if (disc >= 0) {
      double r = std::sqrt(disc);
      roots[n++] = (-b + r) / (2 * a);
      roots[n++] = (-b - r) / (2 * a);
    }
  }
  for (int i = 0; i < n; ++i) {
    double t = roots[i];
    // Roots outside the segment do not count. The values 0, 1, 1, 0 have theirs at t = 0.5 and
    // reach 0.75, short of the control points' 1.
    if (t > 0 && t < 1) {
      double u = 1 - t;
      include(float(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3));
    }
  }
}

void ReadPoints(const char* s, SvgPathBuilder* b, bool close) {
  if (!s) return;
  s = SvgSkipSpaces(s);
  bool first = true;
  for (;;) {
    float x, y;
    if (!SvgReadNumber(&s, &x)) break;
    s = SvgSkipSeparator(s);
    if (!SvgReadNumber(&s, &y)) break;  // an odd number drops the last coordinate
    s = SvgSkipSeparator(s);
    if (first)
      b->MoveTo(x, y);
    else
      b->LineTo(x, y);
    first = false;
  }
  // With no point read, Close would act on whatever subpath b already had open.
  if (close && !first) b->Close();
}

}  // namespace

const char* SvgAttribute(const char** attributes, const char* name) {
  // Steps by pairs, so a value that equals the name is not taken for it; the first match wins.
  for (const char** a = attributes; *a; a += 2) {
    if (Is(a[0], name)) return a[1];
  }
  return nullptr;
}

void SvgPathBounds(const std::vector<SvgPath>& paths, float* b) {
  // An empty list leaves this inverted box, with x0 above x1.
  b[0] = b[1] = HUGE_VALF;
  b[2] = b[3] = -HUGE_VALF;
  for (const SvgPath& path : paths) {
    const std::vector<float>& q = path.points;
    for (int axis = 0; axis < 2; ++axis) {
      b[axis] = std::min(b[axis], q[axis]);
      b[axis + 2] = std::max(b[axis + 2], q[axis]);
      // Here i is the first control point's coordinate; q[i - 2] is where the segment starts and
      // q[i + 4] where it ends.
      for (size_t i = 2 + axis; i + 4 < q.size(); i += 6) {
        CubicRange(q[i - 2], q[i], q[i + 2], q[i + 4], &b[axis], &b[axis + 2]);
      }
    }
  }
}

// Builds the outline of a shape element; false for an element that is no shape.
bool SvgBuildShape(const SvgViewport& p, const char* name, const char** a, SvgPathBuilder* b) {
  if (Is(name, "path")) {
    const char* d = SvgAttribute(a, "d");
    if (d) SvgParsePathData(d, b);
  } else if (Is(name, "rect")) {
    float x = LengthAttribute(p, a, "x", Axis::kX), y = LengthAttribute(p, a, "y", Axis::kY);
    float w = LengthAttribute(p, a, "width", Axis::kX), h = LengthAttribute(p, a, "height", Axis::kY);
    float rx = LengthAttribute(p, a, "rx", Axis::kX, -1), ry = LengthAttribute(p, a, "ry", Axis::kY, -1);
    // With only rx = 5 given, ry becomes 5 too; with neither given both stay -1 and SvgAddRect
    // draws square corners.
    if (rx < 0) rx = ry;
    if (ry < 0) ry = rx;
    if (w > 0 && h > 0) SvgAddRect(b, x, y, w, h, rx, ry);
  } else if (Is(name, "circle")) {
    float r = LengthAttribute(p, a, "r", Axis::kDiagonal);
    if (r > 0) SvgAddEllipse(b, LengthAttribute(p, a, "cx", Axis::kX), LengthAttribute(p, a, "cy", Axis::kY), r, r);
  } else if (Is(name, "ellipse")) {
    float rx = LengthAttribute(p, a, "rx", Axis::kX, -1), ry = LengthAttribute(p, a, "ry", Axis::kY, -1);
    if (rx < 0) rx = ry;  // an "auto" radius takes the other one
    if (ry < 0) ry = rx;
    if (rx > 0 && ry > 0) {
      SvgAddEllipse(b, LengthAttribute(p, a, "cx", Axis::kX), LengthAttribute(p, a, "cy", Axis::kY), rx, ry);
    }
  } else if (Is(name, "line")) {
    b->MoveTo(LengthAttribute(p, a, "x1", Axis::kX), LengthAttribute(p, a, "y1", Axis::kY));
    b->LineTo(LengthAttribute(p, a, "x2", Axis::kX), LengthAttribute(p, a, "y2", Axis::kY));
  } else if (Is(name, "polyline")) {
    ReadPoints(SvgAttribute(a, "points"), b, false);
  } else if (Is(name, "polygon")) {
    ReadPoints(SvgAttribute(a, "points"), b, true);
  } else {
    return false;
  }
  // Also reached when missing or zero sizes added nothing to b: true says the name is a shape's,
  // not that there is an outline.
  return true;
}

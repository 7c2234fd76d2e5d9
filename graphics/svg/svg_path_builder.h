// Collects subpaths as cubic Bezier segments in user space: lines, quadratics and
// elliptical arcs all become cubics here.
#pragma once

#include <vector>

#include "graphics/svg/svg_image.h"

struct SvgPathBuilder {
  std::vector<SvgPath> paths;
  float x = 0, y = 0;            // the current point
  float startX = 0, startY = 0;  // where the current subpath began

  void MoveTo(float px, float py);
  void LineTo(float px, float py);
  void CubicTo(float c1x, float c1y, float c2x, float c2y, float px, float py);
  void QuadTo(float cx, float cy, float px, float py);
  void ArcTo(float rx, float ry, float rotationDegrees, bool largeArc, bool sweep, float px, float py);
  void Close();

 private:
  SvgPath* Open();  // the subpath being drawn, started at the current point if none is
  bool open_ = false;
};

void SvgAddRect(SvgPathBuilder* b, float x, float y, float w, float h, float rx, float ry);
void SvgAddEllipse(SvgPathBuilder* b, float cx, float cy, float rx, float ry);

// Reads SVG path data into the builder up to its end or its first error (what came
// before an error is kept, as SVG asks).
void SvgParsePathData(const char* d, SvgPathBuilder* b);

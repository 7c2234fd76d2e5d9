// A parsed SVG document: shapes in output pixels with every transform applied,
// outlines as cubic Bezier paths, ready for the rasteriser.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

enum class SvgPaintKind : uint8_t { kNone, kColor, kLinearGradient, kRadialGradient };
enum class SvgFillRule : uint8_t { kNonZero, kEvenOdd };
enum class SvgLineJoin : uint8_t { kMiter, kRound, kBevel };
enum class SvgLineCap : uint8_t { kButt, kRound, kSquare };
enum class SvgSpread : uint8_t { kPad, kReflect, kRepeat };

// Colours are straight-alpha bytes packed as R | G << 8 | B << 16 | A << 24.
constexpr uint32_t SvgRgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

struct SvgGradientStop {
  float offset;  // 0 ... 1, never decreasing along the list
  uint32_t color;
};

struct SvgGradient {
  // Image space to gradient space. Linear: the position along the gradient is the
  // x coordinate there (0 at the start, 1 at the end). Radial: the end circle is
  // the unit circle about the origin and (fx, fy) the focal point.
  float toGradient[6];
  float fx = 0, fy = 0;
  SvgSpread spread = SvgSpread::kPad;
  std::vector<SvgGradientStop> stops;  // at least two
};

struct SvgPaint {
  SvgPaintKind kind = SvgPaintKind::kNone;
  uint32_t color = 0;                     // kColor
  std::shared_ptr<SvgGradient> gradient;  // the gradient kinds
};

// One subpath: a start point, then three points (two controls, an end) per cubic.
struct SvgPath {
  std::vector<float> points;  // x, y pairs: 1 + 3n points
  bool closed = false;
};

struct SvgShape {
  SvgPaint fill;
  SvgPaint stroke;
  float opacity = 1;  // applies to fill and stroke alike
  float strokeWidth = 1;
  float miterLimit = 4;
  SvgFillRule fillRule = SvgFillRule::kNonZero;
  SvgLineJoin lineJoin = SvgLineJoin::kMiter;
  SvgLineCap lineCap = SvgLineCap::kButt;
  std::vector<SvgPath> paths;
};

struct SvgImage {
  float width = 0, height = 0;
  std::vector<SvgShape> shapes;  // in painting order
};

// Parses a NUL-terminated document, which it overwrites while it works. Lengths end
// up in `units` ("px", "pt", "pc", "mm", "cm", "in") at `dpi`. Returns null when the
// text has no <svg> element.
std::unique_ptr<SvgImage> ParseSvg(char* text, const char* units, float dpi);

// Draws the image scaled by `scale` and then moved by (tx, ty) pixels, composited
// source-over onto a straight-alpha R, G, B, A buffer of w x h pixels, `stride`
// bytes a row.
void RasterizeSvg(const SvgImage& image, float tx, float ty, float scale, uint8_t* rgba, int w, int h, int stride);

// What the parser gathers while it walks the document, before gradients are
// resolved: the image under construction, the inherited styles and the gradients.
#pragma once

#include <string>
#include <vector>

#include "graphics/svg/svg_image.h"
#include "graphics/svg/svg_matrix.h"
#include "graphics/svg/svg_values.h"

enum class SvgPaintSpecKind : uint8_t { kNone, kColor, kCurrentColor, kUrl };

struct SvgPaintSpec {
  SvgPaintSpecKind kind = SvgPaintSpecKind::kNone;
  uint32_t color = 0;
  std::string id;            // kUrl: the referenced element's id
  bool hasFallback = false;  // kUrl: "url(#id) colour"
  uint32_t fallbackColor = 0;
};

inline SvgPaintSpec SvgSpecOf(SvgPaintSpecKind kind, uint32_t color = 0) {
  SvgPaintSpec paintRequest;
  paintRequest.kind = kind;
  paintRequest.color = color;
  return paintRequest;
}

// The inherited (and the few per-element) presentation properties.
struct SvgStyle {
  SvgMatrix transform;  // user space to image space
  SvgPaintSpec fill = SvgSpecOf(SvgPaintSpecKind::kColor, SvgRgba(0, 0, 0, 255));
  SvgPaintSpec stroke;
  uint32_t color = SvgRgba(0, 0, 0, 255);  // currentColor
  float fillOpacity = 1, strokeOpacity = 1;
  float opacity = 1;      // the product of the element's and its ancestors' opacities
  float ownOpacity = 1;   // this element's own, folded into `opacity` once it is read
  float strokeWidth = 1;  // user units
  float miterLimit = 4;
  SvgFillRule fillRule = SvgFillRule::kNonZero;
  SvgLineJoin lineJoin = SvgLineJoin::kMiter;
  SvgLineCap lineCap = SvgLineCap::kButt;
  bool displayNone = false;
  bool hidden = false;  // visibility
  uint32_t stopColor = SvgRgba(0, 0, 0, 255);
  float stopOpacity = 1;
};

enum SvgGradientLength { kGradX1, kGradY1, kGradX2, kGradY2, kGradCx, kGradCy, kGradR, kGradFx, kGradFy, kGradLengths };

struct SvgGradientSpec {
  std::string id, href;
  bool radial = false;
  SvgLength lengths[kGradLengths];
  bool hasLength[kGradLengths] = {};
  bool hasUnits = false, userSpace = false;
  bool hasTransform = false;
  SvgMatrix transform;
  bool hasSpread = false;
  SvgSpread spread = SvgSpread::kPad;
  std::vector<SvgGradientStop> stops;
};

// A shape's paint that names a gradient, resolved once the whole document is read
// (gradients may come after their users).
struct SvgPendingPaint {
  size_t shape;
  bool stroke;
  SvgPaintSpec paintRequest;
  float opacity;        // fill-opacity or stroke-opacity
  float bounds[4];      // the shape's bounding box in user space: x0, y0, x1, y1
  SvgMatrix transform;  // user space to image space
};

struct SvgViewport {
  float width = 0, height = 0;  // user units of the outermost viewport
  float dpi = 96;
};

// Reads one presentation property (from an attribute or the style attribute).
void SvgApplyProperty(SvgStyle* style, const char* name, const char* value);
// Reads "name: value; ..." declarations; writes NULs into the text.
void SvgApplyStyleAttribute(SvgStyle* style, char* declarations);
bool SvgParsePaint(const char* value, SvgPaintSpec* out);

// Turns each pending paint into a gradient (or a plain colour, or nothing).
void SvgResolveGradients(const std::vector<SvgGradientSpec>& gradients, const std::vector<SvgPendingPaint>& pending,
                         const SvgViewport& viewport, SvgImage* image);

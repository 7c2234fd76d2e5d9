// Walks the document's elements, keeps the inherited style of each, and turns
// shapes into paths in image space.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "graphics/svg/svg_document.h"
#include "graphics/svg/svg_path_builder.h"
#include "graphics/svg/svg_shape_elements.h"
#include "graphics/svg/svg_xml.h"

namespace {

// Deeper nesting than this is ignored rather than followed (hostile input).
constexpr size_t kMaxDepth = 256;

enum class Container : uint8_t { kRendered, kNotRendered };

// The state shared by StartElement and EndElement. `styles` and `notRendered` are pushed and
// popped together, so their backs describe the same element.
struct Parser {
  SvgImage* image;
  SvgViewport viewport;
  float unitsPerPixel = 1;
  bool sawRoot = false;
  std::vector<SvgStyle> styles;   // one per open element; the back is the current one
  std::vector<bool> notRendered;  // per open element: inside defs, a mask, text and the like
  size_t ignoredDepth = 0;        // open elements beyond kMaxDepth
  // An index rather than a pointer, since `gradients` may reallocate as it grows.
  int gradient = -1;              // the gradient whose stops are being read, or -1
  std::vector<SvgGradientSpec> gradients;
  std::vector<SvgPendingPaint> pending;
};

bool Is(const char* a, const char* b) { return !std::strcmp(a, b); }

// The style of a new element: its parent's, then its attributes, then its style attribute.
SvgStyle ReadStyle(const SvgStyle& parent, const char** attributes) {
  SvgStyle st = parent;
  // These four do not inherit, so the copied parent values are reset. A parent's display:none
  // still reaches its children, through `notRendered`.
  st.ownOpacity = 1;
  st.displayNone = false;
  st.stopColor = SvgRgba(0, 0, 0, 255);
  st.stopOpacity = 1;
  char* style = nullptr;
  for (const char** a = attributes; *a; a += 2) {
    if (Is(a[0], "style")) {
      // Only remembered here and applied after the loop, so that it overrides the presentation
      // attributes wherever it stands in the tag.
      style = const_cast<char*>(a[1]);
    } else if (Is(a[0], "transform")) {
      SvgMatrix local;
      // The element's own transform applies first, then the parent's. One that fails to parse
      // leaves the parent's in place.
      if (SvgParseTransform(a[1], &local)) st.transform = SvgMultiply(local, parent.transform);
    } else {
      SvgApplyProperty(&st, a[0], a[1]);
    }
  }
  if (style) SvgApplyStyleAttribute(&st, style);
  // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25. It needs the final ownOpacity, so
  // it comes after both attribute sources.
  st.opacity = parent.opacity * st.ownOpacity;
  return st;
}

// ---- the outermost <svg>: image size and the view box transform ----

bool ParseViewBox(const char* s, float* box) {
  if (!s) return false;
  s = SvgSkipSpaces(s);
  for (int i = 0; i < 4; ++i) {
    if (i) s = SvgSkipSeparator(s);
    if (!SvgReadNumber(&s, &box[i])) return false;
  }
  // A box with a zero or negative side counts as absent, which also keeps the divisions in
  // ReadRoot away from zero.
  return box[2] > 0 && box[3] > 0;
}

void ReadRoot(Parser* p, const char** attributes, SvgStyle* st) {
  float box[4];
  bool hasBox = ParseViewBox(SvgAttribute(attributes, "viewBox"), box);
  // Returns -1 for a side that is missing, unreadable or not positive. A percentage is taken of
  // the view box side, so 50% of 200 is 100; without a view box it gives the default size.
  auto size = [&](const char* name, float boxSize, float defaultSize) {
    const char* value = SvgAttribute(attributes, name);
    SvgLength length;
    if (!value || !SvgParseLength(value, &length) || length.value <= 0) return -1.0f;
    if (length.unit == SvgUnit::kPercent) return hasBox ? boxSize * length.value / 100 : defaultSize;
    return SvgLengthToPixels(length, p->viewport.dpi, 0);
  };
  float width = size("width", hasBox ? box[2] : 0, 300);
  float height = size("height", hasBox ? box[3] : 0, 150);
  // With a 200 x 100 box and only height = 50 given, the width becomes 50 * 200 / 100 = 100.
  if (hasBox) {
    // A missing side follows the view box's proportions.
    if (width < 0 && height < 0)
      width = box[2], height = box[3];
    else if (width < 0)
      width = height * box[2] / box[3];
    else if (height < 0)
      height = width * box[3] / box[2];
  } else {
    if (width < 0) width = 300;
    if (height < 0) height = 150;
  }
  SvgMatrix view;
  if (hasBox) {
    float sx = width / box[2], sy = height / box[3];
    float tx = -box[0] * sx, ty = -box[1] * sy;
    const char* aspect = SvgAttribute(attributes, "preserveAspectRatio");
    aspect = aspect ? SvgSkipSpaces(aspect) : "xMidYMid";
    if (std::strncmp(aspect, "none", 4) != 0) {
      bool slice = std::strstr(aspect, "slice") != nullptr;
      // One scale for both axes: the smaller fits the whole box into the image, the larger
      // ("slice") covers the image and lets the box overhang.
      float s = slice ? std::max(sx, sy) : std::min(sx, sy);
      float alignX = std::strstr(aspect, "xMin") ? 0 : std::strstr(aspect, "xMax") ? 1 : 0.5f;
      float alignY = std::strstr(aspect, "YMin") ? 0 : std::strstr(aspect, "YMax") ? 1 : 0.5f;
      sx = sy = s;
      // The space left over is shared out by the alignment. A 100 x 100 box in a 200 x 100 image
      // has s = 1 and 100 spare, so centring shifts it by 50.
      tx = -box[0] * s + (width - box[2] * s) * alignX;
      ty = -box[1] * s + (height - box[3] * s) * alignY;
    }
    view = SvgMatrix{{sx, 0, 0, sy, tx, ty}};
    // Lengths inside the document are in view box units, so percentages of shapes and gradients
    // must refer to the box and not to the image size.
    p->viewport.width = box[2];
    p->viewport.height = box[3];
  } else {
    p->viewport.width = width;
    p->viewport.height = height;
  }
  float u = p->unitsPerPixel;
  p->image->width = width * u;
  p->image->height = height * u;
  // The order matters: view box to pixels, then pixels to output units, then the transform already
  // read into `st`.
  st->transform = SvgMultiply(SvgMultiply(view, SvgScaling(u, u)), st->transform);
}

// ---- shapes ----

SvgPaint PlainPaint(const SvgPaintSpec& paintRequest, const SvgStyle& st, float opacity) {
  SvgPaint paint;
  uint32_t color = paintRequest.kind == SvgPaintSpecKind::kCurrentColor ? st.color : paintRequest.color;
  // A kUrl paint stays kNone here; SvgResolveGradients fills it in later.
  if (paintRequest.kind == SvgPaintSpecKind::kColor || paintRequest.kind == SvgPaintSpecKind::kCurrentColor) {
    paint.kind = SvgPaintKind::kColor;
    uint32_t alpha = uint32_t(std::lround((color >> 24) * opacity));
    paint.color = (color & 0xFFFFFFu) | (alpha << 24);
  }
  return paint;
}

// Takes the builder's paths in user space, records any gradient paints, and only then moves the
// points to image space.
void AddShape(Parser* p, const SvgStyle& st, SvgPathBuilder&& builder) {
  std::vector<SvgPath>& paths = builder.paths;
  // A lone move draws nothing; a move closed at once is a zero-length subpath, which caps show.
  paths.erase(std::remove_if(paths.begin(), paths.end(),
                             [](const SvgPath& path) { return path.points.size() < 4 && !path.closed; }),
              paths.end());
  if (paths.empty()) return;
  bool stroked = st.stroke.kind != SvgPaintSpecKind::kNone && st.strokeWidth > 0;
  bool filled = st.fill.kind != SvgPaintSpecKind::kNone;
  if (!stroked && !filled) return;
  SvgShape shape;
  shape.opacity = st.opacity;
  // The outline is stroked after transforming, so the width is scaled by the mean stretch: width 3
  // under a scale of 2 by 8 becomes 3 * sqrt(16) = 12.
  shape.strokeWidth = st.strokeWidth * SvgMeanScale(st.transform);
  shape.miterLimit = st.miterLimit;
  shape.fillRule = st.fillRule;
  shape.lineJoin = st.lineJoin;
  shape.lineCap = st.lineCap;
  shape.fill = PlainPaint(st.fill, st, st.fillOpacity);
  if (stroked) shape.stroke = PlainPaint(st.stroke, st, st.strokeOpacity);
  // The current size is the index this shape gets from the push_back at the end, so no other shape
  // may be added in between.
  SvgPendingPaint pending{p->image->shapes.size(), false, {}, 0, {}, st.transform};
  if (st.fill.kind == SvgPaintSpecKind::kUrl || (stroked && st.stroke.kind == SvgPaintSpecKind::kUrl)) {
    // Must run before the points are transformed below, because bounding-box gradients are
    // measured in user space.
    SvgPathBounds(paths, pending.bounds);
  }
  if (st.fill.kind == SvgPaintSpecKind::kUrl) {
    pending.paintRequest = st.fill;
    pending.opacity = st.fillOpacity;
    p->pending.push_back(pending);
  }
  if (stroked && st.stroke.kind == SvgPaintSpecKind::kUrl) {
    pending.stroke = true;
    pending.paintRequest = st.stroke;
    pending.opacity = st.strokeOpacity;
    p->pending.push_back(pending);
  }
  for (SvgPath& path : paths) {
    for (size_t i = 0; i + 1 < path.points.size(); i += 2) {
      SvgApply(st.transform, path.points[i], path.points[i + 1], &path.points[i], &path.points[i + 1]);
    }
  }
  shape.paths = std::move(paths);
  p->image->shapes.push_back(std::move(shape));
}

// ---- gradients ----

void ReadGradient(Parser* p, bool radial, const char** a) {
  SvgGradientSpec g;
  g.radial = radial;
  if (const char* id = SvgAttribute(a, "id")) g.id = id;
  const char* href = SvgAttribute(a, "xlink:href");
  if (!href) href = SvgAttribute(a, "href");
  if (href) {
    href = SvgSkipSpaces(href);
    // The leading # is dropped because the index is keyed by bare ids.
    g.href = *href == '#' ? href + 1 : href;
  }
  // Must keep the order of SvgGradientLength, which indexes both arrays.
  static const char* const kNames[kGradLengths] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
  for (int i = 0; i < kGradLengths; ++i) {
    const char* value = SvgAttribute(a, kNames[i]);
    // A value that does not parse counts as unset, so the href chain or the default can still
    // supply it.
    g.hasLength[i] = value && SvgParseLength(value, &g.lengths[i]);
  }
  if (const char* units = SvgAttribute(a, "gradientUnits")) {
    g.hasUnits = true;
    // Any other value selects bounding-box units but still counts as set, which stops inheritance
    // of the units.
    g.userSpace = !std::strcmp(SvgSkipSpaces(units), "userSpaceOnUse");
  }
  if (const char* transform = SvgAttribute(a, "gradientTransform")) {
    g.hasTransform = SvgParseTransform(transform, &g.transform);
  }
  if (const char* spread = SvgAttribute(a, "spreadMethod")) {
    g.hasSpread = true;
    spread = SvgSkipSpaces(spread);
    g.spread = !std::strncmp(spread, "reflect", 7)  ? SvgSpread::kReflect
               : !std::strncmp(spread, "repeat", 6) ? SvgSpread::kRepeat
                                                    : SvgSpread::kPad;
  }
  p->gradients.push_back(std::move(g));
  // Stops that follow go to this gradient until its end tag resets the index.
  p->gradient = int(p->gradients.size()) - 1;
}

// The caller has checked that a gradient is open; the index is used unchecked.
void ReadStop(Parser* p, const SvgStyle& st, const char** a) {
  SvgGradientSpec& g = p->gradients[size_t(p->gradient)];
  float offset = 0;
  if (const char* value = SvgAttribute(a, "offset")) {
    const char* s = SvgSkipSpaces(value);
    // Reading the number moves `s` past it, so a following % is visible here: "50%" gives 0.5.
    if (SvgReadNumber(&s, &offset) && *s == '%') offset /= 100;
  }
  offset = std::clamp(offset, 0.0f, 1.0f);
  // Each offset is at least the one before it.
  if (!g.stops.empty()) offset = std::max(offset, g.stops.back().offset);
  // The stop's own opacity goes into its alpha now; the opacity of the painted shape is multiplied
  // in later, for each use.
  uint32_t alpha = uint32_t(std::lround((st.stopColor >> 24) * st.stopOpacity));
  g.stops.push_back({offset, (st.stopColor & 0xFFFFFFu) | (alpha << 24)});
}

// ---- the element walk ----

// Elements whose content is not drawn where it stands (or not drawn at all). A
// <switch> is drawn as a group: its usual alternative to a foreignObject is a <g>.
bool IsNotRenderedContainer(const char* name) {
  static const char* const kNames[] = {"defs",   "clipPath", "mask",  "pattern", "marker",       "symbol",
                                       "filter", "text",     "image", "style",   "foreignObject"};
  for (const char* n : kNames) {
    if (Is(name, n)) return true;
  }
  return false;
}

void StartElement(void* context, const char* name, const char** attributes) {
  Parser* p = static_cast<Parser*>(context);
  if (!p->sawRoot) {
    if (!Is(name, "svg")) return;  // whatever comes before the document element
    p->sawRoot = true;
    p->styles.emplace_back();
    p->notRendered.push_back(false);
    // The root's style starts from the defaults just pushed, and is stored only after ReadRoot has
    // added the view box transform that children inherit.
    SvgStyle root = ReadStyle(p->styles.back(), attributes);
    ReadRoot(p, attributes, &root);
    p->styles.back() = root;
    return;
  }
  // Covers elements after the root has closed, those beyond the depth limit, and all their
  // descendants. Counting them lets EndElement match their end tags without touching the stacks.
  if (p->styles.empty() || p->ignoredDepth || p->styles.size() >= kMaxDepth) {
    ++p->ignoredDepth;
    return;
  }
  SvgStyle st = ReadStyle(p->styles.back(), attributes);
  bool hiddenTree = p->notRendered.back() || IsNotRenderedContainer(name) || st.displayNone;
  if (Is(name, "linearGradient") || Is(name, "radialGradient")) {
    ReadGradient(p, Is(name, "radialGradient"), attributes);
    // Gradients are read even inside defs or a hidden tree, but shapes within them are never
    // drawn.
    hiddenTree = true;
  } else if (Is(name, "stop")) {
    if (p->gradient >= 0) ReadStop(p, st, attributes);
  } else if (!hiddenTree && !st.hidden) {
    // Visibility is tested per element and does not go into hiddenTree, so a visible child of a
    // hidden group is still drawn.
    SvgPathBuilder builder;
    if (SvgBuildShape(p->viewport, name, attributes, &builder)) AddShape(p, st, std::move(builder));
  }
  // Every element that gets here is pushed, drawn or not, because its end tag will pop one entry
  // from each stack.
  p->styles.push_back(st);
  p->notRendered.push_back(hiddenTree);
}

void EndElement(void* context, const char* name) {
  Parser* p = static_cast<Parser*>(context);
  if (p->ignoredDepth) {
    --p->ignoredDepth;
    return;
  }
  // A stray end tag does not close the document element early.
  if (p->styles.empty() || (p->styles.size() == 1 && !Is(name, "svg"))) return;
  if (Is(name, "linearGradient") || Is(name, "radialGradient")) p->gradient = -1;
  // Apart from the guard on the root, names are not matched: an end tag closes the innermost open
  // element.
  p->styles.pop_back();
  p->notRendered.pop_back();
}

// The inverse of one unit's length in pixels: for "in" at 96 dpi it is 1/96, so an image 192
// pixels wide is reported as 2. Names outside the table, "px" among them, keep the plain unit.
float UnitsPerPixel(const char* units, float dpi) {
  if (!units || dpi <= 0) return 1;
  SvgLength one{1, SvgUnit::kNone};
  static const struct {
    const char* name;
    SvgUnit unit;
  } kUnits[] = {
      {"pt", SvgUnit::kPt}, {"pc", SvgUnit::kPc}, {"mm", SvgUnit::kMm}, {"cm", SvgUnit::kCm}, {"in", SvgUnit::kIn}};
  for (const auto& u : kUnits) {
    if (Is(units, u.name)) one.unit = u.unit;
  }
  return 1 / SvgLengthToPixels(one, dpi, 0);
}

}  // namespace

std::unique_ptr<SvgImage> ParseSvg(char* text, const char* units, float dpi) {
  if (!text) return nullptr;
  auto image = std::make_unique<SvgImage>();
  Parser p;
  p.image = image.get();
  // An unusable dpi is replaced before UnitsPerPixel divides by a length that depends on it.
  p.viewport.dpi = std::isfinite(dpi) && dpi > 0 ? dpi : 96;
  p.unitsPerPixel = UnitsPerPixel(units, p.viewport.dpi);
  SvgReadXml(text, SvgXmlHandler{&p, StartElement, EndElement});
  if (!p.sawRoot) return nullptr;
  // Runs after the whole document is read, when the gradient list no longer grows and the viewport
  // is known.
  SvgResolveGradients(p.gradients, p.pending, p.viewport, image.get());
  return image;
}

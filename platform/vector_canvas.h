// A GDI+-like vector canvas: anti-aliased fills and strokes, gradients, world
// transforms, clipping to rectangles and rounded rectangles, alpha bitmaps and
// text. Every call takes its own colours and widths, so painting code never saves
// and restores state. Colours are ARGB (0xAARRGGBB). A canvas records the first
// failure of any call and otherwise carries on.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/raster_surface.h"

struct PointF {
  float x, y;
};

struct RectF {
  float x, y, width, height;
};

struct FontSpec {
  const char16_t* family;  // for example u"Arial"
  float emPixels;
  bool bold;
  bool genericFallback;  // use the generic sans-serif family when the named one is missing
};

// A 32-bit bitmap with straight alpha; locked pixels are B, G, R, A bytes.
class CanvasBitmap {
 public:
  virtual ~CanvasBitmap() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Ok() const = 0;
  // Write access to all pixels; false when the bitmap cannot be locked.
  virtual bool Lock(uint8_t** pixels, int* stride) = 0;
  virtual void Unlock() = 0;
};

enum class TextHint { kAntiAlias, kAntiAliasGridFit };

class VectorCanvas {
 public:
  virtual ~VectorCanvas() = default;
  virtual bool Ok() const = 0;  // no call has failed so far
  virtual void SetAntiAlias(bool on) = 0;
  virtual void SetTextHint(TextHint hint) = 0;
  virtual void ResetTransform() = 0;
  virtual void Translate(float dx, float dy) = 0;
  virtual void Rotate(float degrees) = 0;
  virtual void FillRect(const RectF& r, uint32_t argb) = 0;
  virtual void StrokeRect(const RectF& r, uint32_t argb, float penWidth) = 0;
  // Fills `area` with a vertical linear gradient over `span` (top colour to bottom colour, tiled).
  virtual void FillRectGradient(const RectF& area, const RectF& span, uint32_t top, uint32_t bottom) = 0;
  virtual void FillEllipseGradient(const RectF& bounds, const RectF& span, uint32_t top, uint32_t bottom) = 0;
  // Alternate fill mode.
  virtual void FillPolygon(const PointF* points, int count, uint32_t argb) = 0;
  // Fills the union of `quads` four-point polygons (all wound the same way), as
  // one shape: many small fills cost a canvas far more than one.
  virtual void FillQuads(const PointF* points, int quads, uint32_t argb) {
    for (int q = 0; q < quads; ++q) FillPolygon(points + 4 * q, 4, argb);
  }
  virtual void FillEllipse(const RectF& bounds, uint32_t argb) = 0;
  virtual void DrawLine(PointF from, PointF to, uint32_t argb, float penWidth) = 0;
  // Draws `lines` separate segments (points 2i to 2i + 1) with one pen.
  virtual void DrawLines(const PointF* points, int lines, uint32_t argb, float penWidth) {
    for (int i = 0; i < lines; ++i) DrawLine(points[2 * i], points[2 * i + 1], argb, penWidth);
  }
  virtual void ClipToRect(const RectF& r) = 0;
  // A rounded rectangle made of four 90-degree arcs of radius `radius`.
  virtual void ClipToRoundedRect(const RectF& r, float radius) = 0;
  virtual void ResetClip() = 0;
  virtual void StrokeRoundedRect(const RectF& r, float radius, uint32_t argb, float penWidth) = 0;
  virtual void DrawBitmap(CanvasBitmap& bitmap, const RectF& destination) = 0;
  virtual void DrawBitmapInt(CanvasBitmap& bitmap, int x, int y, int width, int height) = 0;
  // Draws text anchored at its top-left corner, unwrapped; false when the font cannot be made.
  virtual bool DrawString(const char16_t* text, const FontSpec& font, PointF origin, uint32_t argb) = 0;
};

// How canvases and bitmaps are made: GDI+ on Windows, recorders in tests.
struct GraphicsBackend {
  std::unique_ptr<CanvasBitmap> (*createBitmap)(int width, int height);  // all pixels zero
  std::unique_ptr<VectorCanvas> (*canvasOnBitmap)(CanvasBitmap& bitmap);
  std::unique_ptr<VectorCanvas> (*canvasOnSurface)(RasterSurface& surface);
};

const GraphicsBackend& Graphics();
// Members left null make nothing (null results).
void InstallGraphicsBackend(const GraphicsBackend& backend);

/*
 * Implements the portable canvas and bitmap interfaces on the flat GDI+ functions.
 * InstallGdiplusBackend starts the library and registers three factories, which hand out bitmaps
 * and canvases that draw on a bitmap or on a surface's device context. Drawing calls make the
 * brush, pen or path they need and delete it before returning. Errors do not stop the drawing:
 * each object keeps the first failing status it notes, and callers learn of it through Ok.
 */
#include "platform/win32/gdiplus_canvas_win.h"

#include <windows.h>

#include <objidl.h>

// windows.h and objidl.h first: the GDI+ headers need their types.
#include <gdiplus.h>

#include "platform/vector_canvas.h"

namespace gp = Gdiplus::DllExports;
using Gdiplus::GpStatus;
using Gdiplus::Ok;

namespace {

// Keeps the first failure of an object's calls.
struct StatusRecord {
  GpStatus status = Ok;
  void Note(GpStatus s) {
    if (status == Ok) status = s;
  }
};

class GdiplusBitmap : public CanvasBitmap {
 public:
  GdiplusBitmap(int width, int height) : width_(width), height_(height) {
    // With no pixel buffer passed in, GDI+ allocates the memory itself, so the stride may be 0. On
    // failure bitmap_ stays null and Ok reports false.
    status_.Note(gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap_));
  }
  ~GdiplusBitmap() override {
    if (bitmap_) gp::GdipDisposeImage(bitmap_);
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  bool Ok() const override { return bitmap_ && status_.status == Gdiplus::Ok; }
  // Gives direct access to the pixels as 32-bit ARGB with straight, not premultiplied, alpha. The
  // pointer is good only until Unlock, which hands the same locked_ record back to GDI+, so locks
  // must not be nested. On false, pixels and stride are left unset.
  bool Lock(uint8_t** pixels, int* stride) override {
    if (!bitmap_) return false;
    Gdiplus::GpRect all(0, 0, width_, height_);
    const GpStatus s = gp::GdipBitmapLockBits(bitmap_, &all, Gdiplus::ImageLockModeWrite | Gdiplus::ImageLockModeRead,
                                              PixelFormat32bppARGB, &locked_);
    status_.Note(s);
    if (s != Gdiplus::Ok) return false;
    *pixels = static_cast<uint8_t*>(locked_.Scan0);
    *stride = locked_.Stride;
    return true;
  }
  void Unlock() override { status_.Note(gp::GdipBitmapUnlockBits(bitmap_, &locked_)); }
  Gdiplus::GpBitmap* Handle() const { return bitmap_; }

 private:
  int width_, height_;
  Gdiplus::GpBitmap* bitmap_ = nullptr;
  Gdiplus::BitmapData locked_ = {};
  StatusRecord status_;
};

// A path of a rounded rectangle from four 90-degree arcs; null when it could not
// be made. Every failing step is noted.
Gdiplus::GpPath* RoundedPath(const RectF& r, float radius, StatusRecord& status) {
  Gdiplus::GpPath* path = nullptr;
  status.Note(gp::GdipCreatePath(Gdiplus::FillModeAlternate, &path));
  if (!path) return nullptr;
  // Each arc is a quarter of a circle d across, set in a corner and running clockwise from the
  // left side. With r at 0,0 sized 100 by 40 and radius 8, d is 16 and the top right arc's box
  // starts at x = 84. GDI+ joins the arc ends with straight lines, which form the sides.
  const float d = 2 * radius;
  status.Note(gp::GdipAddPathArc(path, r.x, r.y, d, d, 180, 90));
  status.Note(gp::GdipAddPathArc(path, r.x + r.width - d, r.y, d, d, 270, 90));
  status.Note(gp::GdipAddPathArc(path, r.x + r.width - d, r.y + r.height - d, d, d, 0, 90));
  status.Note(gp::GdipAddPathArc(path, r.x, r.y + r.height - d, d, d, 90, 90));
  status.Note(gp::GdipClosePathFigure(path));
  return path;
}

class GdiplusCanvas : public VectorCanvas {
 public:
  explicit GdiplusCanvas(Gdiplus::GpGraphics* graphics, GpStatus created) : graphics_(graphics) {
    // Noted before anything else, so a context that could not be made stays the recorded cause.
    status_.Note(created);
  }
  ~GdiplusCanvas() override {
    if (graphics_) gp::GdipDeleteGraphics(graphics_);
  }
  // A failure sticks: later calls still try to draw, but Ok stays false for the rest of the
  // canvas's life.
  bool Ok() const override { return graphics_ && status_.status == Gdiplus::Ok; }
  void SetAntiAlias(bool on) override {
    Note(gp::GdipSetSmoothingMode(graphics_, on ? Gdiplus::SmoothingModeAntiAlias : Gdiplus::SmoothingModeDefault));
  }
  void SetTextHint(TextHint hint) override {
    Note(gp::GdipSetTextRenderingHint(graphics_, hint == TextHint::kAntiAlias
                                                     ? Gdiplus::TextRenderingHintAntiAlias
                                                     : Gdiplus::TextRenderingHintAntiAliasGridFit));
  }
  void ResetTransform() override { Note(gp::GdipResetWorldTransform(graphics_)); }
  void Translate(float dx, float dy) override {
    // Prepending makes the newest transform act on points first, so a Rotate after a Translate
    // turns about the translated origin. After Translate(10, 0) and Rotate(90), the point (1, 0)
    // turns to (0, 1) and lands at (10, 1).
    Note(gp::GdipTranslateWorldTransform(graphics_, dx, dy, Gdiplus::MatrixOrderPrepend));
  }
  void Rotate(float degrees) override {
    Note(gp::GdipRotateWorldTransform(graphics_, degrees, Gdiplus::MatrixOrderPrepend));
  }
  void FillRect(const RectF& r, uint32_t argb) override {
    WithSolid(argb,
              [&](Gdiplus::GpBrush* b) { return gp::GdipFillRectangle(graphics_, b, r.x, r.y, r.width, r.height); });
  }
  void StrokeRect(const RectF& r, uint32_t argb, float penWidth) override {
    // The pen is centred on the outline, so half its width falls outside r: a width of 2 on a left
    // edge at x = 10 covers 9 to 11.
    WithPen(argb, penWidth,
            [&](Gdiplus::GpPen* p) { return gp::GdipDrawRectangle(graphics_, p, r.x, r.y, r.width, r.height); });
  }
  void FillRectGradient(const RectF& area, const RectF& span, uint32_t top, uint32_t bottom) override {
    // span places the colour ramp and area is what gets painted, so several areas can share one
    // continuous gradient.
    WithGradient(span, top, bottom, [&](Gdiplus::GpBrush* b) {
      return gp::GdipFillRectangle(graphics_, b, area.x, area.y, area.width, area.height);
    });
  }
  void FillEllipseGradient(const RectF& bounds, const RectF& span, uint32_t top, uint32_t bottom) override {
    WithGradient(span, top, bottom, [&](Gdiplus::GpBrush* b) {
      return gp::GdipFillEllipse(graphics_, b, bounds.x, bounds.y, bounds.width, bounds.height);
    });
  }
  void FillPolygon(const PointF* points, int count, uint32_t argb) override {
    // The cast below passes the caller's array straight to GDI+. Only the size is checked here; x
    // must also come before y. FillQuads relies on the same layout.
    static_assert(sizeof(PointF) == sizeof(Gdiplus::GpPointF), "same point layout");
    WithSolid(argb, [&](Gdiplus::GpBrush* b) {
      return gp::GdipFillPolygon(graphics_, b, reinterpret_cast<const Gdiplus::GpPointF*>(points), count,
                                 Gdiplus::FillModeAlternate);
    });
  }
  void FillQuads(const PointF* points, int quads, uint32_t argb) override {
    Gdiplus::GpPath* path = nullptr;
    // Winding fill keeps the overlap of quads that run in the same direction filled, where
    // alternate fill would leave a hole. Filling them as one path also means a translucent colour
    // is not laid twice on an overlap.
    const GpStatus made = gp::GdipCreatePath(Gdiplus::FillModeWinding, &path);
    Note(made);
    if (made != Gdiplus::Ok) return;
    // Quad q takes the four points from index 4 * q, so quad 2 uses points 8 to 11 and the array
    // must hold 4 * quads points.
    for (int q = 0; q < quads; ++q)
      Note(gp::GdipAddPathPolygon(path, reinterpret_cast<const Gdiplus::GpPointF*>(points + 4 * q), 4));
    WithSolid(argb, [&](Gdiplus::GpBrush* b) { return gp::GdipFillPath(graphics_, b, path); });
    gp::GdipDeletePath(path);
  }
  void FillEllipse(const RectF& r, uint32_t argb) override {
    WithSolid(argb,
              [&](Gdiplus::GpBrush* b) { return gp::GdipFillEllipse(graphics_, b, r.x, r.y, r.width, r.height); });
  }
  void DrawLines(const PointF* points, int lines, uint32_t argb, float penWidth) override {
    Gdiplus::GpPath* path = nullptr;
    const GpStatus made = gp::GdipCreatePath(Gdiplus::FillModeAlternate, &path);
    Note(made);
    if (made != Gdiplus::Ok) return;
    for (int i = 0; i < lines; ++i) {
      // Without a new figure, GDI+ would connect the end of one line to the start of the next.
      // Line i runs from point 2 * i to point 2 * i + 1.
      Note(gp::GdipStartPathFigure(path));
      Note(gp::GdipAddPathLine(path, points[2 * i].x, points[2 * i].y, points[2 * i + 1].x, points[2 * i + 1].y));
    }
    WithPen(argb, penWidth, [&](Gdiplus::GpPen* p) { return gp::GdipDrawPath(graphics_, p, path); });
    gp::GdipDeletePath(path);
  }
  void DrawLine(PointF a, PointF b, uint32_t argb, float penWidth) override {
    WithPen(argb, penWidth, [&](Gdiplus::GpPen* p) { return gp::GdipDrawLine(graphics_, p, a.x, a.y, b.x, b.y); });
  }
  void ClipToRect(const RectF& r) override {
    // Replaces the clip instead of narrowing it, as ClipToRoundedRect does too, so the last of
    // these calls decides alone.
    Note(gp::GdipSetClipRect(graphics_, r.x, r.y, r.width, r.height, Gdiplus::CombineModeReplace));
  }
  void ClipToRoundedRect(const RectF& r, float radius) override {
    Gdiplus::GpPath* path = RoundedPath(r, radius, status_);
    if (!path) return;
    Gdiplus::GpRegion* region = nullptr;
    Note(gp::GdipCreateRegionPath(path, &region));
    if (region) {
      // GDI+ copies the region into the graphics state, so it can be deleted right away. When no
      // region or path could be made, the former clip stays in force.
      Note(gp::GdipSetClipRegion(graphics_, region, Gdiplus::CombineModeReplace));
      gp::GdipDeleteRegion(region);
    }
    gp::GdipDeletePath(path);
  }
  void ResetClip() override { Note(gp::GdipResetClip(graphics_)); }
  void StrokeRoundedRect(const RectF& r, float radius, uint32_t argb, float penWidth) override {
    Gdiplus::GpPath* path = RoundedPath(r, radius, status_);
    if (!path) return;
    WithPen(argb, penWidth, [&](Gdiplus::GpPen* p) { return gp::GdipDrawPath(graphics_, p, path); });
    gp::GdipDeletePath(path);
  }
  void DrawBitmap(CanvasBitmap& bitmap, const RectF& d) override {
    // The cast is unchecked: the bitmap must come from this backend's CreateBitmap.
    Note(gp::GdipDrawImageRect(graphics_, static_cast<GdiplusBitmap&>(bitmap).Handle(), d.x, d.y, d.width, d.height));
  }
  void DrawBitmapInt(CanvasBitmap& bitmap, int x, int y, int width, int height) override {
    Note(gp::GdipDrawImageRectI(graphics_, static_cast<GdiplusBitmap&>(bitmap).Handle(), x, y, width, height));
  }
  bool DrawString(const char16_t* text, const FontSpec& fontSpec, PointF origin, uint32_t argb) override {
    Gdiplus::GpFontFamily* family = nullptr;
    const auto* name = reinterpret_cast<const WCHAR*>(fontSpec.family);
    const GpStatus named = gp::GdipCreateFontFamilyFromName(name, nullptr, &family);
    // An unknown family is noted even when the generic one replaces it, so Ok can turn false
    // although the text is drawn and the result is true.
    if (named != Gdiplus::Ok) {
      Note(named);
      family = nullptr;
      if (fontSpec.genericFallback) Note(gp::GdipGetGenericFontFamilySansSerif(&family));
    }
    if (!family) return false;
    Gdiplus::GpFont* font = nullptr;
    const INT style = fontSpec.bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular;
    // UnitPixel makes emPixels the em height in pixels, not points.
    GpStatus made = gp::GdipCreateFont(family, fontSpec.emPixels, style, Gdiplus::UnitPixel, &font);
    // A family can exist and still refuse the style asked for. The first failure is not noted by
    // itself: if the generic family works, only the result of the second try counts.
    if (made != Gdiplus::Ok && fontSpec.genericFallback) {
      gp::GdipDeleteFontFamily(family);
      family = nullptr;
      const GpStatus generic = gp::GdipGetGenericFontFamilySansSerif(&family);
      Note(generic);
      if (generic == Gdiplus::Ok)
        made = gp::GdipCreateFont(family, fontSpec.emPixels, style, Gdiplus::UnitPixel, &font);
    }
    Note(made);
    bool drawn = false;
    if (made == Gdiplus::Ok && font) {
      Gdiplus::GpSolidFill* brush = nullptr;
      Note(gp::GdipCreateSolidFill(argb, &brush));
      if (brush) {
        // A layout of zero width and height sets no bounds, so the text is neither wrapped nor cut
        // off and origin is its top left corner. The length -1 means that the text ends at its
        // null character.
        const Gdiplus::RectF layout(origin.x, origin.y, 0, 0);
        const GpStatus s =
            gp::GdipDrawString(graphics_, reinterpret_cast<const WCHAR*>(text), -1, font, &layout, nullptr, brush);
        Note(s);
        drawn = s == Gdiplus::Ok;
        gp::GdipDeleteBrush(brush);
      }
      gp::GdipDeleteFont(font);
    }
    if (family) gp::GdipDeleteFontFamily(family);
    return drawn;
  }

 private:
  void Note(GpStatus s) { status_.Note(s); }
  // Lends draw a brush for the length of one call and notes the status it returns. When the brush
  // cannot be made, draw is not called and only that failure is kept. WithPen and WithGradient
  // follow the same pattern.
  template <typename Draw>
  void WithSolid(uint32_t argb, Draw draw) {
    Gdiplus::GpSolidFill* brush = nullptr;
    Note(gp::GdipCreateSolidFill(argb, &brush));
    if (!brush) return;
    Note(draw(brush));
    gp::GdipDeleteBrush(brush);
  }
  template <typename Draw>
  void WithPen(uint32_t argb, float width, Draw draw) {
    Gdiplus::GpPen* pen = nullptr;
    Note(gp::GdipCreatePen1(argb, width, Gdiplus::UnitWorld, &pen));
    if (!pen) return;
    Note(draw(pen));
    gp::GdipDeletePen(pen);
  }
  template <typename Draw>
  void WithGradient(const RectF& span, uint32_t top, uint32_t bottom, Draw draw) {
    Gdiplus::GpLineGradient* brush = nullptr;
    const Gdiplus::RectF rect(span.x, span.y, span.width, span.height);
    // The ramp runs down the height of span and repeats beyond it: with span from y = 0 to 10, a
    // fill reaching y = 15 starts again at the top colour at 10.
    Note(gp::GdipCreateLineBrushFromRect(&rect, top, bottom, Gdiplus::LinearGradientModeVertical, Gdiplus::WrapModeTile,
                                         &brush));
    if (!brush) return;
    Note(draw(brush));
    gp::GdipDeleteBrush(brush);
  }
  // Owned by the canvas, but it draws on a bitmap or device context that is not, and which must
  // outlive the canvas.
  Gdiplus::GpGraphics* graphics_;
  StatusRecord status_;
};

std::unique_ptr<CanvasBitmap> CreateBitmap(int width, int height) {
  return std::make_unique<GdiplusBitmap>(width, height);
}

std::unique_ptr<VectorCanvas> CanvasOnBitmap(CanvasBitmap& bitmap) {
  Gdiplus::GpGraphics* graphics = nullptr;
  const GpStatus s = gp::GdipGetImageGraphicsContext(static_cast<GdiplusBitmap&>(bitmap).Handle(), &graphics);
  // A failed creation still yields a canvas, so callers have to check Ok and not just the pointer.
  return std::make_unique<GdiplusCanvas>(graphics, s);
}

std::unique_ptr<VectorCanvas> CanvasOnSurface(RasterSurface& surface) {
  Gdiplus::GpGraphics* graphics = nullptr;
  const GpStatus s = gp::GdipCreateFromHDC(static_cast<HDC>(surface.NativeContext()), &graphics);
  return std::make_unique<GdiplusCanvas>(graphics, s);
}

}  // namespace

bool InstallGdiplusBackend() {
  static bool started = false;
  if (!started) {
    // The token would serve only for shutdown, so it is dropped.
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    // The default input keeps GDI+'s own background thread, which is what allows the output
    // argument to be null. After a failure started stays false and the next call tries again.
    started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }
  if (started)
    InstallGraphicsBackend(
        {.createBitmap = CreateBitmap, .canvasOnBitmap = CanvasOnBitmap, .canvasOnSurface = CanvasOnSurface});
  return started;
}

void WarmUpGdiplus() {
  if (!InstallGdiplusBackend()) return;
  // The first bitmap, anti-aliased fill, image draw and text each load parts of
  // the library and the font tables; done here they overlap the work ahead.
  auto bitmap = CreateBitmap(16, 16), image = CreateBitmap(4, 4);
  // Declared after the bitmaps, so it is destroyed before the one it draws on.
  auto canvas = CanvasOnBitmap(*bitmap);
  if (!canvas) return;
  canvas->SetAntiAlias(true);
  // Slanted edges give the anti-aliasing partly covered pixels to work on.
  const PointF triangle[3] = {{1, 1}, {14, 3}, {5, 13}};
  canvas->FillPolygon(triangle, 3, 0xFF000000);
  // Stretching 4 by 4 pixels to 7.5 by 7.5 makes GDI+ resample the image and not merely copy it.
  canvas->DrawBitmap(*image, {0, 0, 7.5f, 7.5f});
  canvas->DrawString(u"10", {u"Arial", 8, true, false}, {0, 0}, 0xFF000000);
}

/*
 * Stands in for the graphics backend by logging drawing, clipping and anti-alias calls instead of
 * rendering them. Each canvas has its own transform and anti-alias state, but all canvases append
 * to one log, so their calls stand in the order they were made. Record maps the rectangle and
 * stamps the current state, and the drawing methods then add what is special to them. Transform
 * changes are not logged themselves; they show in the coordinates and rotation of later calls.
 * InstallRecordingGraphics must run before the canvases to be recorded are made.
 */
#include "tests/support/recording_canvas.h"

#include <algorithm>
#include <cmath>

namespace {

CanvasLog log_;

class RecordingBitmap : public CanvasBitmap {
 public:
  // Negative sizes count as 0 for the buffer, but the given size is kept so that Ok can report the
  // failure.
  RecordingBitmap(int w, int h) : w_(w), h_(h), pixels_(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0) * 4) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  bool Ok() const override { return w_ > 0 && h_ > 0; }
  // The pointer leads to the bitmap's own buffer, so it lives as long as the bitmap and Unlock has
  // nothing to release.
  bool Lock(uint8_t** pixels, int* stride) override {
    *pixels = pixels_.data();
    *stride = w_ * 4;
    return Ok();
  }
  void Unlock() override {}

 private:
  int w_, h_;
  std::vector<uint8_t> pixels_;
};

// Affine map p' = (a x + c y + e, b x + d y + f), with prepended operations.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  PointF Map(PointF p) const {
    return {static_cast<float>(a * p.x + c * p.y + e), static_cast<float>(b * p.x + d * p.y + f)};
  }
};

class RecordingCanvas : public VectorCanvas {
 public:
  bool Ok() const override { return true; }
  void SetAntiAlias(bool on) override {
    antiAlias_ = on;
    Record(CanvasOp::kAntiAlias, {});
  }
  void SetTextHint(TextHint) override {}
  void ResetTransform() override {
    m_ = Affine();
    rotation_ = 0;
  }
  // The shift runs along the current axes: after a quarter turn, Translate(10, 0) adds 10 to the
  // device y.
  void Translate(float dx, float dy) override {
    m_.e += m_.a * dx + m_.c * dy;
    m_.f += m_.b * dx + m_.d * dy;
  }
  void Rotate(float degrees) override {
    const double r = degrees * 3.14159265358979323846 / 180, cs = std::cos(r), sn = std::sin(r);
    // The copy is needed because c and d are worked out from the old a and b, which are
    // overwritten first.
    const Affine old = m_;
    m_.a = old.a * cs + old.c * sn;
    m_.b = old.b * cs + old.d * sn;
    m_.c = -old.a * sn + old.c * cs;
    m_.d = -old.b * sn + old.d * cs;
    // fmod keeps the sign: 350 plus 20 gives 10, while -90 stays -90.
    rotation_ = std::fmod(rotation_ + degrees, 360.0f);
  }
  void FillRect(const RectF& r, uint32_t argb) override { Record(CanvasOp::kFillRect, r, argb); }
  void StrokeRect(const RectF& r, uint32_t argb, float pen) override { Record(CanvasOp::kStrokeRect, r, argb, pen); }
  // The second rectangle is not logged, so a test cannot check it here.
  void FillRectGradient(const RectF& area, const RectF&, uint32_t top, uint32_t bottom) override {
    Record(CanvasOp::kGradient, area, top).bottomArgb = bottom;
  }
  void FillEllipseGradient(const RectF& r, const RectF&, uint32_t top, uint32_t bottom) override {
    Record(CanvasOp::kEllipseGradient, r, top).bottomArgb = bottom;
  }
  void FillPolygon(const PointF* points, int count, uint32_t argb) override {
    CanvasCall& call = Record(CanvasOp::kPolygon, Bounds(points, count), argb);
    // The corners are mapped one by one, since the box in the call does not tell a turned shape.
    for (int i = 0; i < count; ++i) call.points.push_back(m_.Map(points[i]));
  }
  void FillEllipse(const RectF& r, uint32_t argb) override { Record(CanvasOp::kEllipse, r, argb); }
  void DrawLine(PointF from, PointF to, uint32_t argb, float pen) override {
    const PointF both[2] = {from, to};
    CanvasCall& call = Record(CanvasOp::kLine, Bounds(both, 2), argb, pen);
    call.points = {m_.Map(from), m_.Map(to)};
  }
  void ClipToRect(const RectF& r) override { Record(CanvasOp::kClipRect, r); }
  void ClipToRoundedRect(const RectF& r, float radius) override { Record(CanvasOp::kClipRounded, r, 0, radius); }
  void ResetClip() override { Record(CanvasOp::kResetClip, {}); }
  void StrokeRoundedRect(const RectF& r, float radius, uint32_t argb, float pen) override {
    CanvasCall& call = Record(CanvasOp::kStrokeRounded, r, argb, pen);
    // The width field already holds the pen, so the radius travels as the x of a single point, not
    // mapped through the transform.
    call.points = {{radius, 0}};
  }
  void DrawBitmap(CanvasBitmap& bitmap, const RectF& d) override {
    CanvasCall& call = Record(CanvasOp::kBitmap, d);
    call.bitmap = &bitmap;
    uint8_t* pixels = nullptr;
    int stride = 0;
    // The bytes are copied now, so later changes to the bitmap do not alter the log. A failed lock
    // leaves them empty. The bitmap pointer is for comparing identity and may outlive its object.
    if (bitmap.Lock(&pixels, &stride)) {
      call.bitmapPixels.assign(pixels, pixels + static_cast<size_t>(stride) * bitmap.Height());
      bitmap.Unlock();
    }
  }
  void DrawBitmapInt(CanvasBitmap& bitmap, int x, int y, int w, int h) override {
    DrawBitmap(bitmap, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)});
  }
  bool DrawString(const char16_t* text, const FontSpec& font, PointF origin, uint32_t argb) override {
    // Text is not measured: the rectangle is just the mapped origin with no size, and width
    // carries the font's em size.
    CanvasCall& call = Record(CanvasOp::kString, {origin.x, origin.y, 0, 0}, argb, font.emPixels);
    call.text = text;
    return true;
  }
  float Rotation() const { return rotation_; }
  PointF Map(PointF p) const { return m_.Map(p); }

 private:
  // Needs at least one point, as the first is read before the count is looked at.
  static RectF Bounds(const PointF* p, int n) {
    float x0 = p[0].x, y0 = p[0].y, x1 = x0, y1 = y0;
    for (int i = 1; i < n; ++i) {
      x0 = std::min(x0, p[i].x), y0 = std::min(y0, p[i].y);
      x1 = std::max(x1, p[i].x), y1 = std::max(y1, p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  CanvasCall& Record(CanvasOp op, const RectF& r, uint32_t argb = 0, float width = 0) {
    // A turn can swap the order of the corners, hence the minimum and the absolute size. A quarter
    // turn takes a 10 by 4 rectangle at the origin to x -4, y 0, width 4, height 10.
    const PointF p0 = m_.Map({r.x, r.y}), p1 = m_.Map({r.x + r.width, r.y + r.height});
    CanvasCall call;
    call.op = op;
    call.rect = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    call.argb = argb;
    call.width = width;
    call.rotation = rotation_;
    call.antiAlias = antiAlias_;
    log_.calls.push_back(call);
    // The reference holds only until the next Record, which may move the vector; callers must fill
    // in their fields before that.
    return log_.calls.back();
  }
  Affine m_;
  float rotation_ = 0;
  bool antiAlias_ = false;
};

std::unique_ptr<CanvasBitmap> MakeBitmap(int w, int h) {
  ++log_.bitmapsMade;
  return std::make_unique<RecordingBitmap>(w, h);
}
std::unique_ptr<VectorCanvas> MakeCanvas() {
  ++log_.canvasesMade;
  return std::make_unique<RecordingCanvas>();
}
// The target is ignored: drawing on a bitmap or a surface leaves its pixels alone and goes to the
// same log.
std::unique_ptr<VectorCanvas> OnBitmap(CanvasBitmap&) { return MakeCanvas(); }
std::unique_ptr<VectorCanvas> OnSurface(RasterSurface&) { return MakeCanvas(); }

}  // namespace

std::vector<CanvasCall> CanvasLog::Of(CanvasOp op) const {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

CanvasLog& InstallRecordingGraphics() {
  log_ = CanvasLog();
  InstallGraphicsBackend({MakeBitmap, OnBitmap, OnSurface});
  return log_;
}

// The cast is unchecked, so the canvas must come from this backend.
float CanvasRotation(const VectorCanvas& canvas) { return static_cast<const RecordingCanvas&>(canvas).Rotation(); }

PointF MapThroughCanvas(const VectorCanvas& canvas, PointF p) {
  return static_cast<const RecordingCanvas&>(canvas).Map(p);
}

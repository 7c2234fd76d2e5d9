/*
 * Keeps a picture as one row-by-row pixel array plus a list of excluded rectangles. Copying and
 * both fills write through SetPixel, so Writable alone decides on bounds and clipping. Pixel needs
 * coordinates inside the surface, which is why Copy tests the source position itself.
 */
#include "platform/memory_surface.h"

#include <algorithm>

// width_ and height_ are declared before pixels_, so they are set when its size is computed;
// negative sizes give an empty surface.
MemorySurface::MemorySurface(int width, int height, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

std::unique_ptr<RasterSurface> MemorySurface::CreateCompatible(int width, int height) {
  return std::make_unique<MemorySurface>(width, height);
}

bool MemorySurface::Writable(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  // Right and bottom edges are exclusive: a rectangle from 0 to 10 blocks 0 to 9.
  for (const PixelRect& r : excluded_)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return false;
  return true;
}

void MemorySurface::SetPixel(int x, int y, uint32_t colour) {
  if (Writable(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void MemorySurface::Copy(int dx, int dy, int w, int h, RasterSurface& src, int sx, int sy) {
  // NativeContext returns the surface itself here, so src must be a MemorySurface too; the cast
  // cannot check that.
  auto* source = static_cast<MemorySurface*>(src.NativeContext());
  // Read everything first: source and destination may be the same surface.
  std::vector<uint32_t> block(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int px = sx + x, py = sy + y;
      // Outside the source GDI copies nothing meaningful; black is what a screen DC yields off-window.
      if (px >= 0 && py >= 0 && px < source->width_ && py < source->height_)
        block[static_cast<size_t>(y) * w + x] = source->Pixel(px, py);
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixel(dx + x, dy + y, block[static_cast<size_t>(y) * w + x]);
}

void MemorySurface::ExcludeClip(const PixelRect& r) { excluded_.push_back(r); }

void MemorySurface::FillSolid(const PixelRect& r, uint32_t colour) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) SetPixel(x, y, colour);
}

void MemorySurface::FillBrush(const PixelRect& r, BrushHandle brush, int originX, int originY) {
  const auto* pattern = static_cast<const PatternBrush*>(brush);
  // An empty pattern would also make the remainders below divide by zero.
  if (!pattern || pattern->width <= 0 || pattern->height <= 0) return;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      int u = (x - originX) % pattern->width, v = (y - originY) % pattern->height;
      // A C++ remainder keeps the dividend's sign: 3 pixels left of the origin with a width of 8
      // gives -3, lifted to column 5.
      if (u < 0) u += pattern->width;
      if (v < 0) v += pattern->height;
      SetPixel(x, y, pattern->pixels[static_cast<size_t>(v) * pattern->width + u]);
    }
}

// A raster surface held in memory, pixel for pixel: the portable stand-in for a
// device context, so that painting and the drag save-under can be checked exactly.
#pragma once

#include <vector>

#include "platform/raster_surface.h"

// A pattern brush for memory surfaces: COLORREF pixels, row by row.
struct PatternBrush {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

class MemorySurface : public RasterSurface {
 public:
  MemorySurface(int width, int height, uint32_t fill = 0);
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  std::unique_ptr<RasterSurface> CreateCompatible(int width, int height) override;
  void Copy(int dx, int dy, int w, int h, RasterSurface& src, int sx, int sy) override;
  void ExcludeClip(const PixelRect& r) override;
  void ResetClip() override { excluded_.clear(); }
  void FillSolid(const PixelRect& r, uint32_t colour) override;
  void FillBrush(const PixelRect& r, BrushHandle brush, int originX, int originY) override;
  void* NativeContext() override { return this; }

  uint32_t Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void SetPixel(int x, int y, uint32_t colour);
  const std::vector<uint32_t>& Pixels() const { return pixels_; }

 private:
  bool Writable(int x, int y) const;
  int width_, height_;
  std::vector<uint32_t> pixels_;
  std::vector<PixelRect> excluded_;
};

// The raster surface on a GDI device context: a window's own context, or a
// memory context with a compatible bitmap that it owns.
#pragma once

#include <windows.h>

#include "platform/raster_surface.h"

class GdiSurface : public RasterSurface {
 public:
  // Borrows dc (the caller releases it); width and height are its drawable size.
  GdiSurface(HDC dc, int width, int height);
  // The window's own device context, released with the surface; null when there is none.
  static std::unique_ptr<GdiSurface> ForWindow(HWND window);
  // A memory surface compatible with `like`, owning its context and bitmap.
  static std::unique_ptr<GdiSurface> CreateMemory(HDC like, int width, int height);
  ~GdiSurface() override;
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  std::unique_ptr<RasterSurface> CreateCompatible(int width, int height) override;
  void Copy(int dx, int dy, int w, int h, RasterSurface& src, int sx, int sy) override;
  void ExcludeClip(const PixelRect& r) override;
  void ResetClip() override;
  void FillSolid(const PixelRect& r, uint32_t colour) override;
  void FillBrush(const PixelRect& r, BrushHandle brush, int originX, int originY) override;
  void* NativeContext() override { return dc_; }
  HDC Dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }

 private:
  HDC dc_;
  int width_, height_;
  bool ownsDc_ = false;
  HWND releaseTo_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  HPALETTE previousPalette_ = nullptr;
};

// The palette selected into every surface before anything is drawn (it matters only
// on displays with 256 colours or fewer). Set once; null selects nothing.
void SetSurfacePalette(HPALETTE palette);

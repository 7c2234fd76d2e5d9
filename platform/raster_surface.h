// A GDI-like drawing surface: memory surfaces, block copies, fills with solid
// colours and pattern brushes (with brush origins), and clipping by excluded
// rectangles. The table and the drag code draw through it; Windows implements
// it on device contexts, tests on pixels in memory.
#pragma once

#include <cstdint>
#include <memory>

struct PixelRect {
  int left, top, right, bottom;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

using BrushHandle = void*;  // an HBRUSH on Windows; a PatternBrush* on memory surfaces

class RasterSurface {
 public:
  virtual ~RasterSurface() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // An off-screen surface of the given size that this one can copy to and from.
  virtual std::unique_ptr<RasterSurface> CreateCompatible(int width, int height) = 0;
  // Copies a w x h block of src at (sx, sy) to (dx, dy) here; this surface's clipping applies.
  virtual void Copy(int dx, int dy, int w, int h, RasterSurface& src, int sx, int sy) = 0;
  virtual void ExcludeClip(const PixelRect& r) = 0;
  virtual void ResetClip() = 0;
  // colour is a COLORREF (0x00BBGGRR).
  virtual void FillSolid(const PixelRect& r, uint32_t colour) = 0;
  // Fills with a pattern brush whose pattern starts at (originX, originY) of this surface.
  virtual void FillBrush(const PixelRect& r, BrushHandle brush, int originX, int originY) = 0;
  // The native drawing context (an HDC on Windows), for the card picture renderer.
  virtual void* NativeContext() = 0;
};

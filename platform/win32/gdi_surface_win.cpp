/*
 * Draws on a GDI device context, whether borrowed, taken from a window or created in memory. The
 * constructor treats the context as borrowed; ForWindow and CreateMemory then set the fields that
 * tell the destructor what to release or delete. The destructor puts the earlier palette and
 * bitmap back before the context goes.
 */
#include "platform/win32/gdi_surface_win.h"

namespace {
HPALETTE surfacePalette = nullptr;
}

void SetSurfacePalette(HPALETTE palette) { surfacePalette = palette; }

GdiSurface::GdiSurface(HDC dc, int width, int height) : dc_(dc), width_(width), height_(height) {
  // The palette is selected at construction, so a later SetSurfacePalette does not reach surfaces
  // that already exist.
  if (surfacePalette && dc_) {
    previousPalette_ = SelectPalette(dc_, surfacePalette, TRUE);
    RealizePalette(dc_);
  }
}

std::unique_ptr<GdiSurface> GdiSurface::ForWindow(HWND window) {
  if (!window) return nullptr;
  HDC dc = GetDC(window);
  if (!dc) return nullptr;
  RECT client;
  GetClientRect(window, &client);
  auto surface = std::make_unique<GdiSurface>(dc, client.right, client.bottom);
  surface->releaseTo_ = window;
  return surface;
}

std::unique_ptr<GdiSurface> GdiSurface::CreateMemory(HDC like, int width, int height) {
  HDC dc = CreateCompatibleDC(like);
  auto surface = std::make_unique<GdiSurface>(dc, width, height);
  surface->ownsDc_ = true;
  // The colour format comes from like, because a fresh memory context holds a monochrome bitmap
  // and would yield another. Sizes below 1 get a one-pixel side, though Width and Height keep the
  // size asked for.
  surface->bitmap_ = CreateCompatibleBitmap(like, width > 0 ? width : 1, height > 0 ? height : 1);
  if (surface->bitmap_) surface->previousBitmap_ = SelectObject(dc, surface->bitmap_);
  return surface;
}

GdiSurface::~GdiSurface() {
  if (!dc_) return;
  SelectClipRgn(dc_, nullptr);
  if (previousPalette_) SelectPalette(dc_, previousPalette_, TRUE);
  // GDI does not delete a bitmap that is still selected into a context, so the earlier one goes
  // back first.
  if (previousBitmap_) SelectObject(dc_, previousBitmap_);
  if (bitmap_) DeleteObject(bitmap_);
  if (ownsDc_) DeleteDC(dc_);
  if (releaseTo_) ReleaseDC(releaseTo_, dc_);
}

std::unique_ptr<RasterSurface> GdiSurface::CreateCompatible(int width, int height) {
  return CreateMemory(dc_, width, height);
}

void GdiSurface::Copy(int dx, int dy, int w, int h, RasterSurface& src, int sx, int sy) {
  if (w <= 0 || h <= 0) return;
  BitBlt(dc_, dx, dy, w, h, static_cast<HDC>(src.NativeContext()), sx, sy, SRCCOPY);
}

void GdiSurface::ExcludeClip(const PixelRect& r) { ExcludeClipRect(dc_, r.left, r.top, r.right, r.bottom); }

void GdiSurface::ResetClip() { SelectClipRgn(dc_, nullptr); }

void GdiSurface::FillSolid(const PixelRect& r, uint32_t colour) {
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(colour));
  const RECT rect = {r.left, r.top, r.right, r.bottom};
  FillRect(dc_, &rect, brush);
  DeleteObject(brush);
}

void GdiSurface::FillBrush(const PixelRect& r, BrushHandle brush, int originX, int originY) {
  POINT previous;
  // Pattern brushes tile from this origin; it is restored below so that later fills keep theirs.
  SetBrushOrgEx(dc_, originX, originY, &previous);
  const RECT rect = {r.left, r.top, r.right, r.bottom};
  FillRect(dc_, &rect, static_cast<HBRUSH>(brush));
  SetBrushOrgEx(dc_, previous.x, previous.y, nullptr);
}

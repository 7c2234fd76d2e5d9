// Solid brushes and pens of the dark colours, made on first use and kept for
// the life of the process (they are shared by every dialog).
#pragma once

#include <windows.h>

#include "platform/raster_surface.h"

HBRUSH DarkBrush(COLORREF colour);
HPEN DarkPen(COLORREF colour);

// Draws a rounded frame without filling it.
void FrameRounded(HDC dc, const RECT& rect, COLORREF colour, int corner);

// The portable painters' rectangles and the system's.
inline RECT ToRect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }
inline PixelRect ToPixel(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The window's keyboard cues say to hide the mnemonic underlines.
inline bool AcceleratorsHidden(HWND window) {
  return (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) != 0;
}

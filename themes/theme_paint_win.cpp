/*
 * Shifts the brush origin for one fill, then restores the device context's own.
 */
#include "themes/theme_paint_win.h"

POINT OffsetInMainWindow(HWND window, HWND mainWindow) {
  POINT origin = {0, 0};
  if (window != mainWindow) MapWindowPoints(window, mainWindow, &origin, 1);
  return origin;
}

bool FillAligned(HDC dc, const RECT& area, HBRUSH brush, POINT offsetInMain) {
  if (!brush) return false;
  POINT previous;
  // With offset (0, 40) the origin becomes (0, -40), so row 0 shows pattern row 40.
  SetBrushOrgEx(dc, -offsetInMain.x, -offsetInMain.y, &previous);
  FillRect(dc, &area, brush);
  SetBrushOrgEx(dc, previous.x, previous.y, nullptr);
  return true;
}

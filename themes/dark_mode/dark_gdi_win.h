// Solid brushes and pens of the dark colours, made on first use and kept for
// the life of the process (they are shared by every dialog).
#pragma once

#include <windows.h>

HBRUSH DarkBrush(COLORREF colour);
HPEN DarkPen(COLORREF colour);

// Draws a rounded frame without filling it.
void FrameRounded(HDC dc, const RECT& rect, COLORREF colour, int corner);

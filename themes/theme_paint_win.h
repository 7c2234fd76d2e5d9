// Painting with the theme brushes so that the pattern runs on seamlessly
// across the main window, the table window and the status bar: every painter
// places the pattern's origin at the main window's client origin.
#pragma once

#include <windows.h>

// Where window's client area starts inside mainWindow's client area
// ((0, 0) for the main window itself and for the table window at (0, 0)).
POINT OffsetInMainWindow(HWND window, HWND mainWindow);

// Fills area of dc (whose (0, 0) is that window's client origin, or the
// origin of its off-screen copy) with brush, pattern aligned to the main
// window. False, with nothing drawn, when brush is null (no theme picture).
bool FillAligned(HDC dc, const RECT& area, HBRUSH brush, POINT offsetInMain);

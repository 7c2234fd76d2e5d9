#pragma once

#include <windows.h>

// Registers the "CardWnd32" class once and creates the table window as a child of parent.
HWND CreateTableWindow(HWND parent, int x, int y, int width, int height);

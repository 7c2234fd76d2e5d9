#pragma once

#include <windows.h>

// While the main window is being destroyed: stores its placement.
void SaveWindowPlacement(HWND window);
// Once at start-up while the window is still hidden: applies the stored placement.
void RestoreWindowPlacement(HWND window);
// Moves the window back within reach of the desktop when it lies too far off.
void KeepOnScreen(HWND window);

// The "CardWnd32" window that shows the one card table.
#pragma once

#include <windows.h>

// First call in the process: the card graphics and the table palette.
void SetUpTable();
// Creates the table window; false when the table already has one.
bool CreateTableWindow(HWND parent, DWORD exStyle, DWORD style, int x, int y, int width, int height);
// The table's window procedure, exposed for tests that drive it with messages.
LRESULT CALLBACK TableWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#pragma once

#include <windows.h>

constexpr wchar_t kProductName[] = L"Quenlore";

// Registers the main window class and creates the main window with its table.
HWND CreateMainWindow(HINSTANCE instance);

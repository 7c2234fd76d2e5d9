// A plain top-level window for tests of Windows-bound code.
#pragma once

#include <windows.h>

// Registers the window class once, on the first call, and reuses its atom afterwards. The result
// is null on failure, and the caller must destroy the window.
inline HWND CreateTestWindow(DWORD style, int x, int y, int width, int height) {
  static const ATOM windowClass = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QuenTestWindow";
    return RegisterClassW(&wc);
  }();
  return CreateWindowExW(0, MAKEINTATOM(windowClass), L"", style, x, y, width, height, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

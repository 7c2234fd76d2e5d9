#include "shell/main_window_win.h"

#include "cards/table_window_win.h"

namespace {

HWND tableWindow = nullptr;

void LayOutMainWindow(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  if (tableWindow) MoveWindow(tableWindow, 0, 0, client.right, client.bottom, TRUE);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      tableWindow = CreateTableWindow(window, 0, 0, 0, 0);
      LayOutMainWindow(window);
      return tableWindow ? 0 : -1;
    case WM_SIZE: LayOutMainWindow(window); return 0;
    case WM_DESTROY:
      tableWindow = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreateMainWindow(HINSTANCE instance) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = MainWindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = CreateSolidBrush(RGB(0, 80, 0));
  wc.lpszClassName = kProductName;
  if (!RegisterClassExW(&wc)) return nullptr;
  return CreateWindowExW(0, kProductName, kProductName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                         CW_USEDEFAULT, 1024, 600, nullptr, nullptr, instance, nullptr);
}

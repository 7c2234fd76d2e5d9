#include "cards/table_window_win.h"

#include "cards/card_table.h"

namespace {

constexpr wchar_t kTableClass[] = L"CardWnd32";

void PaintTable(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  HBRUSH brush = CreateSolidBrush(TheTable().colour);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  EndPaint(window, &ps);
}

LRESULT CALLBACK TableWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: PaintTable(window); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_DESTROY:
      if (TheTable().window == window) TheTable().window = nullptr;
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterTableClass() {
  static bool registered = false;
  if (registered) return true;
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = TableWindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kTableClass;
  registered = RegisterClassExW(&wc) != 0;
  return registered;
}

}  // namespace

HWND CreateTableWindow(HWND parent, int x, int y, int width, int height) {
  if (!RegisterTableClass()) return nullptr;
  HWND window = CreateWindowExW(0, kTableClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, width, height,
                                parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  TheTable().window = window;
  return window;
}

// The platform's floor for a first frame: a window that starts GDI+, fills its
// client area and paints one anti-aliased shape and one text, timed from its
// entry point to its first painted frame the way the game times itself. It
// closes itself after that frame.
#include <windows.h>

#include "platform/vector_canvas.h"
#include "platform/win32/first_frame_trace_win.h"
#include "platform/win32/gdi_surface_win.h"
#include "platform/win32/gdiplus_canvas_win.h"

namespace {

void Paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  if (auto memory = GdiSurface::CreateMemory(dc, client.right, client.bottom)) {
    memory->FillSolid({0, 0, client.right, client.bottom}, RGB(0, 80, 0));
    if (auto canvas = Graphics().canvasOnSurface(*memory)) {
      canvas->SetAntiAlias(true);
      canvas->FillEllipse({40, 40, 200, 120}, 0xFFFFFFFF);
      canvas->DrawString(u"Floor", {u"Arial", 24, true, false}, {60, 80}, 0xFF000000);
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, memory->Dc(), 0, 0, SRCCOPY);
    NoteFrameShown();
  }
  EndPaint(window, &ps);
  PostMessageW(window, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  MarkProgramEntry();
  InstallGdiplusBackend();
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = FloorProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"QuenloreFloor";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 1024, 700, nullptr, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}

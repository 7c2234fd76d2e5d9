/*
 * Fills the portable window-system table with thin wrappers over Win32 calls. Handles pass through
 * as HWNDs, and InstallWin32WindowSystem must run before portable code can get real services from
 * the table.
 */
#include "platform/win32/window_system_win.h"

#include <windows.h>

#include "platform/win32/gdi_surface_win.h"
#include "platform/window_system.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows texts are UTF-16");

namespace {

HWND AsHwnd(WindowHandle window) { return static_cast<HWND>(window); }

void Repaint(WindowHandle window) {
  if (!window) return;  // a null window would mean every window on the desktop
  // FALSE leaves the background unerased. UpdateWindow then sends WM_PAINT directly, so the
  // window's paint code runs before this returns.
  InvalidateRect(AsHwnd(window), nullptr, FALSE);
  UpdateWindow(AsHwnd(window));
}

void StartTimer(WindowHandle window, uintptr_t timerId, uint32_t periodMs) {
  // With no callback the ticks arrive as WM_TIMER messages; reusing an id on the same window
  // replaces its timer.
  SetTimer(AsHwnd(window), timerId, periodMs, nullptr);
}

void StopTimer(WindowHandle window, uintptr_t timerId) { KillTimer(AsHwnd(window), timerId); }

// Wraps to 0 after about 49.7 days, so compare times by unsigned subtraction.
uint32_t TickCount() { return GetTickCount(); }

void SleepFor(uint32_t milliseconds) { Sleep(milliseconds); }

void Capture(WindowHandle window) { SetCapture(AsHwnd(window)); }

void Release() { ReleaseCapture(); }

std::unique_ptr<RasterSurface> OpenWindowSurface(WindowHandle window) { return GdiSurface::ForWindow(AsHwnd(window)); }

}  // namespace

void InstallWin32WindowSystem() {
  InstallWindowSystem({.repaint = Repaint,
                       .startTimer = StartTimer,
                       .stopTimer = StopTimer,
                       .tickCount = TickCount,
                       .sleepMs = SleepFor,
                       .captureMouse = Capture,
                       .releaseMouse = Release,
                       .windowSurface = OpenWindowSurface});
}

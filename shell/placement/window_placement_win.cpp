/*
 * Stores the main window's placement as one text in the program's settings and applies it again.
 * Restoring sets the normal rectangle first, pulls it within reach of the desktop and only then
 * maximizes, so that leaving the maximized state returns to a reachable window.
 */
#include "shell/placement/window_placement_win.h"

#include "platform/win32/wide_text_win.h"
#include "settings/settings_store.h"
#include "shell/placement/window_placement.h"

namespace {

constexpr char16_t kPlacementKey[] = u"WinRC";

ScreenRect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

void SaveWindowPlacement(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  WINDOWPLACEMENT placement = {};
  // GetWindowPlacement needs the structure's size filled in beforehand.
  placement.length = sizeof(placement);
  if (GetWindowPlacement(window, &placement)) {
    // A maximized or minimized window's own rectangle is not the one to return to, so the normal
    // one is stored instead.
    if (placement.showCmd != SW_SHOWNORMAL) rect = placement.rcNormalPosition;
  }
  WriteProgramString(kPlacementKey, FormatWindowPlacement(FromRect(rect), static_cast<int32_t>(placement.showCmd)));
}

void RestoreWindowPlacement(HWND window) {
  std::u16string text;
  ReadProgramString(kPlacementKey, text);
  StoredPlacement stored;
  if (!ParseWindowPlacement(text, stored)) return;
  const ScreenRect& r = stored.rect;
  SetWindowPos(window, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE);
  KeepOnScreen(window);
  // Other stored states are not applied, so a window saved while minimized does not start
  // minimized.
  if (stored.hasShowState && stored.showState == kShowMaximized) ShowWindow(window, SW_SHOWMAXIMIZED);
}

void KeepOnScreen(HWND window) {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(placement);
  if (!GetWindowPlacement(window, &placement)) return;
  const int vx = GetSystemMetrics(SM_XVIRTUALSCREEN), vy = GetSystemMetrics(SM_YVIRTUALSCREEN);
  // The origin is negative when a monitor lies left of or above the primary one, so the far edges
  // are counted from it.
  const ScreenRect virtualScreen = {vx, vy, vx + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                    vy + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  RECT current = {};
  GetWindowRect(window, &current);
  const ScreenRect restored = FromRect(placement.rcNormalPosition);
  int32_t x = 0, y = 0;
  if (KeepOnScreenPosition(restored, FromRect(current), virtualScreen, x, y))
    MoveWindow(window, x, y, restored.right - restored.left, restored.bottom - restored.top, FALSE);
}

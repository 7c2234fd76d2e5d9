/*
 * Keeps one status control and subclasses it: WM_PAINT goes to PaintStatusBar, everything else to
 * the control's original procedure. The control stores the texts, with points and time in part 0
 * and the note in part 1. Once the window is destroyed its handle is cleared, and later text
 * updates do nothing.
 */
#include "shell/status_bar/status_bar_win.h"

#include <commctrl.h>

#include "game/klondike_game.h"
#include "game/options.h"
#include "platform/win32/wide_text_win.h"
#include "shell/status_bar/status_bar_paint_win.h"
#include "shell/status_bar/status_text.h"

namespace {

constexpr int kFirstPartRight = 150;

HWND statusBar = nullptr;
int statusBarHeight = 0;
WNDPROC controlProc = nullptr;

LRESULT CALLBACK StatusBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintStatusBar(bar);
    return 0;
  }
  const WNDPROC control = controlProc;
  if (message == WM_NCDESTROY && bar == statusBar) statusBar = nullptr;  // no stale handle for later updates
  return CallWindowProcW(control, bar, message, wParam, lParam);
}

void SetFirstPartText(const std::u16string& text) {
  SendMessageW(statusBar, SB_SETTEXTW, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(Wide(text)));
}

}  // namespace

HWND CreateStatusBarControl(HWND parent) {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  statusBar = CreateStatusWindowW(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_BOTTOM, L"Ready", parent, 0);
  if (!statusBar) return nullptr;
  // Keeps the procedure being replaced, because StatusBarProc forwards to it.
  controlProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(statusBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StatusBarProc)));
  // The edge -1 stretches the last part to the right end of the bar.
  int rightEdges[2] = {kFirstPartRight, -1};
  SendMessageW(statusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(rightEdges));
  SetFirstPartText(u"");
  RECT rect;
  GetWindowRect(statusBar, &rect);
  // Measured whether or not the bar is hidden next, so StatusBarHeight is not zero for a hidden
  // bar.
  statusBarHeight = rect.bottom - rect.top;
  if (!OptionSet(kOptionStatusBar)) ShowWindow(statusBar, SW_HIDE);
  return statusBar;
}

HWND StatusBarWindow() { return statusBar; }

int StatusBarHeight() { return statusBarHeight; }

void UpdateStatusText() {
  if (statusBar) SetFirstPartText(FormatStatusText(m_options, game.score, game.elapsedSeconds));
}

void SetStatusNoteText(const std::u16string& text) {
  if (!statusBar) return;
  SendMessageW(statusBar, SB_SETTEXTW, 1 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(Wide(text)));
  // The note is painted right-aligned across the whole bar and not just inside part 1, so the
  // whole bar is redrawn.
  InvalidateRect(statusBar, nullptr, TRUE);
}

#include "shell/status_bar/status_bar_win.h"

#include <commctrl.h>
#include <mmsystem.h>

#include "cards/table_hooks.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/shell_hooks.h"
#include "platform/win32/wide_text_win.h"
#include "shell/status_bar/card_sound.h"
#include "shell/status_bar/status_text.h"

namespace {

constexpr int kFirstPartRight = 150;
constexpr COLORREF kGripDot = RGB(128, 128, 128);
constexpr COLORREF kGripLight = RGB(220, 220, 220);

struct DefaultBrush {
  HBRUSH brush = CreateSolidBrush(RGB(0, 80, 0));
  ~DefaultBrush() { DeleteObject(brush); }
};

HBRUSH DefaultStatusBrush() {
  static DefaultBrush green;
  return green.brush;
}

HWND statusBar = nullptr;
int statusBarHeight = 0;
WNDPROC controlProc = nullptr;
HBRUSH (*brushSource)() = DefaultStatusBrush;

void DrawSizeGrip(HDC dc, const RECT& client) {
  for (int column = 0; column < 4; ++column) {
    const int x = client.right - 14 + 3 * column;
    for (int dot = 0; dot <= column; ++dot) {
      const int y = client.bottom - 2 - 3 * dot;
      for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy) SetPixel(dc, x - dx, y - dy, kGripDot);
      SetPixel(dc, x - 2, y - 2, kGripLight);
    }
  }
}

// The second part's note (a hint's verdict), right-aligned before the grip.
void DrawNote(HWND bar, HDC dc, const RECT& client) {
  wchar_t note[kStatusTextChars + 2] = {};
  if (LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, 1, 0)) > kStatusTextChars) return;
  SendMessageW(bar, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(note));
  if (!note[0]) return;
  RECT rect = client;
  rect.right -= 20;
  RECT shadow = rect;
  shadow.left += 2;
  shadow.top += 2;
  shadow.right += 2;
  constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX;
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextW(dc, note, -1, &shadow, kFormat);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextW(dc, note, -1, &rect, kFormat);
}

void PaintStatusBar(HWND bar) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(bar, &ps);
  RECT client;
  GetClientRect(bar, &client);
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(bar, WM_GETFONT, 0, 0)));
  // The patterned brush continues the main window's pattern across the bar.
  POINT corner = {0, 0};
  MapWindowPoints(bar, GetParent(bar), &corner, 1);
  SetBrushOrgEx(dc, -corner.x, -corner.y, nullptr);
  FillRect(dc, &client, brushSource());

  wchar_t text[kStatusTextChars + 2] = {};
  if (LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, 0, 0)) <= kStatusTextChars)
    SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
  RECT textRect = client;
  textRect.left += GetSystemMetrics(SM_CXSMICON) / 4;
  RECT shadow = textRect;
  shadow.left += 2;
  shadow.top += 2;
  SetBkMode(dc, TRANSPARENT);
  constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX;
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextW(dc, text, -1, &shadow, kFormat);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextW(dc, text, -1, &textRect, kFormat);
  DrawNote(bar, dc, client);

  DrawSizeGrip(dc, client);
  SelectObject(dc, oldFont);
  EndPaint(bar, &ps);
}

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

void ConnectStatusAndSound() {
  SetCardSoundPlayer(PlayCardSoundResource);
  ShellHooks shell = Shell();
  shell.updateStatusText = UpdateStatusText;
  InstallShellHooks(shell);
  TableHooks table = TableServices();
  table.playCardSound = PlayCardSound;
  InstallTableHooks(table);
}

HWND CreateStatusBarControl(HWND parent) {
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  statusBar = CreateStatusWindowW(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_BOTTOM, L"Ready", parent, 0);
  if (!statusBar) return nullptr;
  controlProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(statusBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StatusBarProc)));
  int rightEdges[2] = {kFirstPartRight, -1};
  SendMessageW(statusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(rightEdges));
  SetFirstPartText(u"");
  RECT rect;
  GetWindowRect(statusBar, &rect);
  statusBarHeight = rect.bottom - rect.top;
  if (!OptionSet(kOptionStatusBar)) ShowWindow(statusBar, SW_HIDE);

  ConnectStatusAndSound();
  return statusBar;
}

HWND StatusBarWindow() { return statusBar; }

int StatusBarHeight() { return statusBarHeight; }

void SetStatusBarBrushSource(HBRUSH (*source)()) { brushSource = source ? source : DefaultStatusBrush; }

void UpdateStatusText() {
  if (statusBar) SetFirstPartText(FormatStatusText(m_options, game.score, game.elapsedSeconds));
}

void SetStatusNoteText(const std::u16string& text) {
  if (!statusBar) return;
  SendMessageW(statusBar, SB_SETTEXTW, 1 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(Wide(text)));
  InvalidateRect(statusBar, nullptr, TRUE);
}

void PlayCardSoundResource() {
  PlaySoundW(L"cardFlip", GetModuleHandleW(nullptr), SND_RESOURCE | SND_ASYNC | SND_NODEFAULT);
}

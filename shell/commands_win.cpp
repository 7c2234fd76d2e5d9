/*
 * Connects the command dispatcher to the Win32 main window. InstallWin32ShellWindowActions stores
 * the window handle and hands the small functions here to the shell, which must happen before a
 * command uses them, as they act on mainWindow.
 */
#include "shell/commands_win.h"

#include "platform/shell_open.h"
#include "shell/commands.h"
#include "shell/shell_window_actions.h"
#include "themes/theme_brushes_win.h"

namespace {

HWND mainWindow = nullptr;
MenuBarPainterFn menuBarPainter = nullptr;

void PostClose() { PostMessageW(mainWindow, WM_CLOSE, 0, 0); }
// Waits until the window procedure has dealt with WM_CLOSE, whereas PostClose returns at once.
void SendClose() { SendMessageW(mainWindow, WM_CLOSE, 0, 0); }
// Children too: the table and the status bar paint with the theme's brushes.
void Invalidate() { RedrawWindow(mainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN); }
void RedrawMenuBar() { DrawMenuBar(mainWindow); }
void Uncheck(int command) { CheckMenuItem(GetMenu(mainWindow), command, MF_BYCOMMAND | MF_UNCHECKED); }

void SetCaption(const char16_t* text) {
  if (text) SetWindowTextW(mainWindow, reinterpret_cast<const wchar_t*>(text));
}

void OpenWebPage(const std::u16string& address) { ShellOpen(address); }

TimeZoneReading ReadTimeZone() {
  TIME_ZONE_INFORMATION zone = {};
  const DWORD result = GetTimeZoneInformation(&zone);
  // Bias is in minutes with UTC = local time + bias, so UTC+1 gives -60.
  return {static_cast<uint32_t>(result), static_cast<int32_t>(zone.Bias)};
}

}  // namespace

bool DispatchCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The painter comes first, so a WM_COMMAND it handles never reaches the dispatcher.
  if (menuBarPainter && menuBarPainter(window, message, wParam, lParam)) return true;
  if (message != WM_COMMAND) return false;
  return DispatchCommandNumber(LOWORD(wParam));
}

void InstallWin32ShellWindowActions(HWND window) {
  mainWindow = window;
  InstallShellWindowActions({PostClose, SendClose, Invalidate, RedrawMenuBar, Uncheck, SetCaption, OpenWebPage,
                             BuildThemeBrushes, ReadTimeZone});
}

void SetMenuBarPainterHook(MenuBarPainterFn painter) { menuBarPainter = painter; }

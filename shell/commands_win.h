// The main window's command dispatcher on Win32.
#pragma once

#include <windows.h>

// Offered every message of the main window before its own handling; true
// means handled (the window procedure then returns 1).
bool DispatchCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Makes the dispatcher act on the main window through the real system
// (close requests, repaint, menu bar, web pages, theme brushes, time zone).
void InstallWin32ShellWindowActions(HWND mainWindow);

// The dark menu bar's painter, offered each message first; true = handled.
using MenuBarPainterFn = bool (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void SetMenuBarPainterHook(MenuBarPainterFn painter);

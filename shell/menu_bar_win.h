// The main window's menu bar, built in code so that every caption comes from
// the text archive in the current language.
#pragma once

#include <windows.h>

// Builds the bar in the current language and remembers its Game menu. The
// caller sets it on the main window (and destroys a bar it replaces).
HMENU BuildMenuBar();
// Enables or greys Undo on the latest bar's Game menu.
void SetUndoEnabled(bool enabled);
// On every menu-open notification: the current theme's check mark and the sound mark.
void UpdateMenuChecks(HWND mainWindow);
// The icon drawn into a fresh, fully transparent 32-bit bitmap of the small-icon size.
HBITMAP MenuIconBitmap(HICON icon);

// Fills the language submenu (items from baseCommand on, the current one marked);
// the language selection installs it. Until then the submenu stays empty.
using FillLanguageMenuFn = void (*)(HMENU menu, int baseCommand);
void SetFillLanguageMenuHook(FillLanguageMenuFn fill);

// The main window's menu bar in the theme's tinted brush, in light and dark
// mode alike: white item texts with a black shadow, green while hot or
// selected. Two routes paint it the same way: the system's menu-bar drawing
// messages where it sends them, and owner-drawn top-level items (with their
// own hover tracking and mnemonics) where it does not.
#pragma once

#include <windows.h>

// The system's menu-bar messages (0x91 draw bar, 0x92 draw item, 0x94 measure
// item) and the non-client paint and activation; true = handled.
bool HandleMenuBarMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Makes the bar's top-level items owner-drawn, keeping their captions; call
// for every freshly built bar before it is set on the window.
void ThemeMenuBarItems(HMENU bar);
// The owner-drawn items' measuring and drawing, and the hot item under the
// pointer; true = handled (the window procedure returns 1).
bool HandleThemedMenuBarItems(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Both of the above, in the order the main window offers them.
bool PaintThemedMenuBar(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The answer to a mnemonic key pressed with the bar active: the item whose
// caption marks that letter opens. False when no item does.
bool MenuBarMenuChar(HWND window, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Paints the whole bar and the separator row now (after a theme change).
void RepaintMenuBar(HWND window);
// The item drawn hot by the pointer, -1 for none (tests).
int HotMenuBarItem();

// The status bar at the bottom of the main window: a standard control whose
// painting is our own (status_bar_paint_win.h).
#pragma once

#include <windows.h>

#include <string>

// Creates the bar in the main window (hidden when the status-bar option is off)
// and measures its height.
HWND CreateStatusBarControl(HWND parent);
HWND StatusBarWindow();
// The bar's window height, measured at creation.
int StatusBarHeight();
// Rebuilds the text from the score, the clock and the option bits.
void UpdateStatusText();
// The note beside the score (empty: none); it stays until replaced.
void SetStatusNoteText(const std::u16string& text);

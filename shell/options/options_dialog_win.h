#pragma once

#include <windows.h>

// Command 1004: runs the modal Options dialog over the main window and applies
// what changed (a new deal only when the rules of the game changed).
void ShowOptionsDialog(HWND mainWindow);
// The main window's layout, run after the status bar was shown or hidden
// (the owner of the main window installs it; null: none).
void SetOptionsLayoutHook(void (*layOut)());
// The dialog as a modeless window, for driving it with messages; OK and Cancel
// end it with EndDialog as in the modal run.
HWND CreateOptionsDialog(HWND owner);

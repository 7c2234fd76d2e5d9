// The main window: layout, the surface around the table, the close question,
// the clock's timer, the right-click automatic move and the minimum size.
#pragma once

#include <windows.h>

#include "game/game_clock.h"

constexpr wchar_t kProductName[] = L"Quenlore";
constexpr int kMinimumWidth = 700, kMinimumHeight = 500;

extern HWND mainWindow;
extern HINSTANCE appInstance;

bool RegisterMainWindowClass(HINSTANCE instance);
HWND CreateMainWindow(HINSTANCE instance);
// Creates the table window, the piles and the first deal inside the main window.
void CreateTableAndDeal(HWND window);
// The status bar, then the table, its piles and the deal, then the caption.
void CreateStatusBar(HWND window);
void LayOutMainWindow();
void ShowMainWindowFirstTime(HWND window);
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The system's dark application setting and its undocumented dark-mode
// functions, looked up at run time; nothing here is imported statically, and
// every missing library or function switches off only what needs it.
#pragma once

#include <windows.h>

// HKCU "...\Themes\Personalize" value "AppsUseLightTheme" exists and is 0.
bool SystemPrefersDarkApps();
// The main window's title bar in the dark colours (window attribute 20).
void SetTitleBarDark(HWND window);

// Once at start-up, before any window exists: finds the functions, decides
// IsDarkModeActive, allows dark mode for the application.
void InitDarkMode();
// The functions are present and the system wants dark applications.
bool IsDarkModeActive();
bool DarkModeFunctionsPresent();
void AllowDarkForWindow(HWND window, bool allow);
void RefreshTitleBarTheme(HWND window);

// What the system offers, as the dark-mode code sees it; tests stand in for it.
struct DarkModeSystem {
  // A function of library by name or by ordinal (MAKEINTRESOURCEA); a null
  // procedure asks whether the library loads at all. Null when missing.
  void* (*lookup)(const wchar_t* library, const char* procedure);
  bool (*highContrastOn)();
};
// Null members fall back to the real system. Forgets what InitDarkMode found.
void SetDarkModeSystem(const DarkModeSystem& system);
// Back to the state before InitDarkMode (tests).
void ResetDarkMode();

// SetWindowTheme from UxTheme.dll, loaded on first use; nothing when missing.
// A null subList passes no sub-list; an empty one passes L"".
void SetControlTheme(HWND window, const wchar_t* application, const wchar_t* subList);
// The colour of a theme part's property, when the theme library and the theme exist.
bool ThemeColour(HWND window, const wchar_t* classList, int part, int state, int property, COLORREF* colour);

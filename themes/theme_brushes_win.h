// The theme's picture as the two pattern brushes the painters use: the table
// brush for the table and the main window, the tinted brush (mixed with the
// menu colour) for the menu bar and the status bar. Patterns line up only
// when every painter sets its brush origin to its window's offset inside the
// main window's client area.
#pragma once

#include <windows.h>

// Builds the picture of m_theme and its brushes unless they are already the
// current theme's; then hands them on through the theme-changed hook.
void BuildThemeBrushes();
// Begins generating m_theme's picture on a worker thread, to be taken over by
// the next BuildThemeBrushes for the same theme. The shared generator moves
// on at once by the numbers the picture draws, so the numbers drawn after it
// are the same as if it had been built here and now.
void BeginBuildingThemeBrushes();

// Null before the first build and after a build whose picture failed.
HBRUSH TableBrush();
HBRUSH TintedBrush();
HBITMAP ThemeBitmap();

// Called after every build with the new brushes (the table window's
// background, the status bar); the brushes stay valid until the next build.
using ThemeChangedHook = void (*)(HBRUSH tableBrush, HBRUSH tintedBrush);
void SetThemeChangedHook(ThemeChangedHook hook);

// Releases the brushes and bitmaps and forgets the last build (shutdown, tests).
void ReleaseThemeBrushes();

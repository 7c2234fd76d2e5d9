// The status bar at the bottom of the main window, painted in the theme's
// colours with a shadowed white line of text and a dotted size grip.
#pragma once

#include <windows.h>

// Creates the bar in the main window (hidden when the status-bar option is off),
// measures its height and connects the game's status and sound hooks.
HWND CreateStatusBarControl(HWND parent);
HWND StatusBarWindow();
// The bar's window height, measured at creation.
int StatusBarHeight();
// The brush the bar is filled with, asked for at every paint (the theme's tinted
// brush). Null restores the built-in dark green.
void SetStatusBarBrushSource(HBRUSH (*source)());
// Rebuilds the text from the score, the clock and the option bits.
void UpdateStatusText();
// Plays the WAVE resource "CARDFLIP" asynchronously.
void PlayCardSoundResource();

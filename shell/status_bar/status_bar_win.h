// The status bar at the bottom of the main window, painted in the theme's
// colours with a shadowed white line of text and a dotted size grip.
#pragma once

#include <windows.h>

#include <string>

// Creates the bar in the main window (hidden when the status-bar option is off),
// measures its height and runs ConnectStatusAndSound.
HWND CreateStatusBarControl(HWND parent);
// Points the game's status hook at UpdateStatusText and the table's sound hook at
// PlayCardSound, keeping every other hook as installed.
void ConnectStatusAndSound();
HWND StatusBarWindow();
// The bar's window height, measured at creation.
int StatusBarHeight();
// The brush the bar is filled with, asked for at every paint (the theme's tinted
// brush). Null restores the built-in dark green.
void SetStatusBarBrushSource(HBRUSH (*source)());
// Rebuilds the text from the score, the clock and the option bits.
void UpdateStatusText();
// The note beside the score (empty: none); it stays until replaced.
void SetStatusNoteText(const std::u16string& text);
// Plays the WAVE resource "CARDFLIP" asynchronously.
void PlayCardSoundResource();

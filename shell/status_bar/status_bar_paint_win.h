// The status bar's own painting: the theme's brush continued from the main
// window, a shadowed white line of text and a dotted size grip.
#pragma once

#include <windows.h>

// The bar's whole paint, for its WM_PAINT.
void PaintStatusBar(HWND bar);
// The brush the bar is filled with, asked for at every paint (the theme's tinted
// brush). Null restores the built-in dark green, which also stands in whenever the
// source gives no brush.
void SetStatusBarBrushSource(HBRUSH (*source)());

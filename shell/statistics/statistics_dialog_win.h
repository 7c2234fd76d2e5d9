// Command 4120: the statistics of each board mode and draw, with a Reset button
// that asks first.
#pragma once

#include <windows.h>

// Modal over the owner; opens on the mode and draw of the current options.
void RunStatisticsDialog(HWND owner);
// The dialog as a modeless window, for driving it with messages (tests).
HWND CreateStatisticsDialog(HWND owner);

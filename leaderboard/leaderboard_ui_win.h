// The leaderboard's questions, name dialog and view changes on Win32.
#pragma once

#include <windows.h>

// mainWindow owns the name dialog, titles the reset question and is laid out with
// layOutMainWindow (then invalidated without erasing) whenever the view changes.
void InstallWin32LeaderboardUi(HWND mainWindow, void (*layOutMainWindow)());

// The leaderboard's questions, name dialog and view changes on Win32.
#pragma once

#include <windows.h>

// mainWindow owns the name dialog, titles the reset question and is repainted
// (without erasing) when a reset empties the tables.
void InstallWin32LeaderboardUi(HWND mainWindow);

// Showing and hiding the leaderboard view in the main window (leaderboardView).
// Every change calls the installed viewChanged hook, which lays the main window
// out again (the table window gets no area while a view is shown) and invalidates it.
#pragma once

#include <cstdint>

// view 0 hides the view, 1 .. 3 show board mode 0 .. 2 (commands 4000 .. 4002).
void ShowLeaderboardView(int view);
// Esc: hides a shown view, otherwise shows the board of the current scoring mode.
void ToggleLeaderboardView();

// The one place every menu command and accelerator of the main window runs.
#pragma once

// Runs command (the low word of a command message). True when the window
// procedure must do nothing more with the message; unknown numbers: false.
bool DispatchCommandNumber(int command);

// The leaderboard board (1 .. 3) Esc shows for the current scoring options.
int LeaderboardViewForScoring();

// Shows the table (leaving a leaderboard view) and runs deal, as New Game does.
void StartDeal(void (*deal)());

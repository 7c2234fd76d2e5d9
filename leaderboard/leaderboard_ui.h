// What the leaderboard asks of the user interface: the clock, the reset question,
// the name dialog and a repaint of the view. Installed by the program at start-up
// (and by tests); members left null answer no, cancel, do nothing, and the clock
// reads the system time.
#pragma once

#include <cstdint>
#include <string>

// 0 while the game is shown; 1, 2 or 3 while the leaderboard of board mode
// 0 (Standard), 1 (Vegas) or 2 (Vegas Hold) fills the main window.
extern int32_t leaderboardView;

struct LeaderboardUi {
  // Seconds since 1970-01-01 00:00 UTC.
  uint32_t (*currentTime)();
  // The reset question; true for Yes.
  bool (*confirmReset)();
  // The name dialog with name proposed in its field; true with the field's text in
  // name on OK, false (name untouched) when cancelled.
  bool (*askPlayerName)(std::u16string& name);
  // The tables were emptied: repaint the view if it is shown.
  void (*repaintView)();
};

const LeaderboardUi& Ui();
void InstallLeaderboardUi(const LeaderboardUi& ui);

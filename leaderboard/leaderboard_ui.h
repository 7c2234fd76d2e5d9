// What the leaderboard asks of the user interface: the clock, the reset question,
// the name dialog and the view's layout. Installed by the program at start-up
// (and by tests); members left null answer no, cancel, do nothing, and the clock
// reads the system time.
#pragma once

#include <cstdint>
#include <string>

struct LeaderboardUi {
  // Seconds since 1970-01-01 00:00 UTC.
  uint32_t (*currentTime)();
  // The reset question; true for Yes.
  bool (*confirmReset)();
  // The name dialog with name proposed in its field; true with the field's text in
  // name on OK, false (name untouched) when cancelled.
  bool (*askPlayerName)(std::u16string& name);
  // The view was shown, hidden or switched, or its tables emptied: lay the main
  // window out and invalidate it.
  void (*viewChanged)();
};

const LeaderboardUi& Ui();
void InstallLeaderboardUi(const LeaderboardUi& ui);

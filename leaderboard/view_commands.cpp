/*
 * Stores the shown board in leaderboardView as board mode plus one, 0 meaning hidden; toggling
 * goes through the same range check and hook call as showing.
 */
#include "leaderboard/view_commands.h"

#include "game/options.h"
#include "game/scoring.h"
#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/leaderboard_ui.h"
#include "shell/shell_state.h"

void ShowLeaderboardView(int view) {
  // kBoardModes itself is valid, since views count from 1.
  if (view < 0 || view > kBoardModes) return;
  leaderboardView = view;
  Ui().viewChanged();
}

void ToggleLeaderboardView() {
  if (leaderboardView != 0) return ShowLeaderboardView(0);
  const int boardMode = BoardModeOf(m_options);
  ShowLeaderboardView((boardMode < 0 ? 0 : boardMode) + 1);  // no scoring shows Standard's board
}

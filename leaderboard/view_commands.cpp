#include "leaderboard/view_commands.h"

#include "game/options.h"
#include "leaderboard/leaderboard_storage.h"
#include "leaderboard/leaderboard_tables.h"
#include "shell/shell_state.h"

int BoardModeOf(int32_t options) {
  if (ScoringModeOf(options) != kScoringVegas) return 0;
  return (options & kOptionKeepScore) ? 2 : 1;
}

void ShowLeaderboardView(int view) {
  if (view < 0 || view > kBoardModes) return;
  leaderboardView = view;
  Ui().viewChanged();
}

void ToggleLeaderboardView() { ShowLeaderboardView(leaderboardView != 0 ? 0 : BoardModeOf(m_options) + 1); }

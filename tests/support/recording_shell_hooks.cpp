/*
 * Answers the game's shell hooks from lambdas that write to one shared record, which a test reads,
 * and sets answers in, through the returned reference. Installing clears it, so an answer for
 * "Play again?" must be set afterwards.
 */
#include "tests/support/recording_shell_hooks.h"

#include "game/klondike_game.h"
#include "game/shell_hooks.h"

namespace {

RecordedShell recorded;

// Judged on the piles, not by the game's own win check.
bool AllCardsOnTheFoundations() {
  int cards = 0;
  // Null foundations count as no cards, so the check also works before the piles exist.
  for (const CardRegion* foundation : game.foundations)
    if (foundation) cards += foundation->stack.count;
  return cards == 52;
}

}  // namespace

RecordedShell& InstallRecordingShellHooks() {
  recorded = RecordedShell();
  InstallShellHooks({
      .updateStatusText =
          [] {
            ++recorded.statusUpdates;
            recorded.scoreShown = game.score;
          },
      .setUndoEnabled = [](bool enabled) { recorded.undoEnabled = enabled; },
      .startClockTimer =
          [] {
            recorded.clockTimerRunning = true;
            ++recorded.clockTimerStarts;
            return true;
          },
      .stopClockTimer = [] { recorded.clockTimerRunning = false; },
      .offerLeaderboardEntry =
          [](int boardMode, uint32_t seconds, int32_t score) {
            recorded.leaderboardOffers.push_back({boardMode, seconds, score});
            return true;
          },
      .askPlayAgain =
          [] {
            // The piles are counted before the answer goes back, as the game may clear the table
            // once it has it.
            ++recorded.playAgainQuestions;
            if (AllCardsOnTheFoundations()) ++recorded.playAgainAfterAWin;
            return recorded.answerPlayAgain;
          },
  });
  return recorded;
}

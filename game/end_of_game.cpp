/*
 * Runs whenever cards land on a foundation. Until all four foundations hold thirteen cards it only
 * makes sure the clock runs; after that it stops the time, settles the score, tells the listeners
 * and the shell, and either deals anew or empties the table.
 */
#include "game/end_of_game.h"

#include "cards/card_table.h"
#include "game/game_clock.h"
#include "game/game_events.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/scoring.h"
#include "game/shell_hooks.h"
#include "game/undo.h"

namespace {

bool AllFoundationsFull() {
  for (const CardRegion* foundation : game.foundations)
    if (foundation->stack.count < 13) return false;
  return true;
}

}  // namespace

void WinCheck(CardRegion&, CardStack*) {
  StartClock();
  if (!AllFoundationsFull()) return;
  StopClock();
  // Must come before gameWon, whose listeners are promised a final score and clock.
  game.score = ScoreAfterWin(CurrentScoringMode(), OptionSet(kOptionTimedGame), game.score, game.elapsedSeconds);
  Events().gameWon();
  const int boardMode = BoardModeOf(m_options);
  if (boardMode >= 0) Shell().offerLeaderboardEntry(boardMode, game.elapsedSeconds, game.score);
  Shell().updateStatusText();
  ClearUndo();
  for (CardRegion* foundation : game.foundations) foundation->Flash(kWinFlashes, kWinFlashPeriodMs);
  if (Shell().askPlayAgain()) {
    NewDeal();
  } else {
    TheTable().ClearAllRegions();
    game.gameUnderWay = 0;
  }
}

#include "game/game_clock.h"

#include "game/klondike_game.h"
#include "game/options.h"
#include "game/scoring.h"
#include "game/shell_hooks.h"

void StartClock() {
  if (!OptionSet(kOptionTimedGame) || game.clockRunning != 0) return;
  game.clockRunning = Shell().startClockTimer() ? 1 : 0;
}

void StopClock() {
  Shell().stopClockTimer();
  game.clockRunning = 0;
}

void ClockTick() {
  // A deal does not stop the clock itself: the first tick after it does.
  if (!game.gameUnderWay) {
    StopClock();
  } else if (OptionSet(kOptionTimedGame)) {
    game.score = ScoreAfterClockTick(CurrentScoringMode(), game.score, game.elapsedSeconds);
    ++game.elapsedSeconds;
  }
  Shell().updateStatusText();
}

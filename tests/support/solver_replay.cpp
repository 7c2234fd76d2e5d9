/*
 * Turns solver actions into stock clicks, presses and drags, in order. The table must already hold
 * the position they were worked out for; on a refusal, the actions played so far stay played.
 */
#include "tests/support/solver_replay.h"

#include "game/klondike_game.h"
#include "tests/support/headless_klondike.h"

bool ReplayOnTable(const std::vector<SolverAction>& actions) {
  for (const SolverAction& a : actions) {
    CardRegion* from = PileOfId(a.from);
    switch (a.kind) {
      case SolverActionKind::kStockClick: ClickStock(); break;
      case SolverActionKind::kTurnCard:
        // A click reports no result, so only a missing pile ends the replay here.
        if (!from) return false;
        ClickPile(*from, 1);
        break;
      case SolverActionKind::kMoveCards: {
        CardRegion* to = PileOfId(a.to);
        if (!from || !to) return false;
        // The winning drop ends with the table cleared, so its cards are gone at once.
        const int winsBefore = WinsSoFar();
        if (!DragCards(*from, a.count, *to) && WinsSoFar() == winsBefore) return false;
        break;
      }
    }
  }
  return true;
}

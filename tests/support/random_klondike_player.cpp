/*
 * Reads the piles of the global game, chooses one action by priority and carries it out through
 * mouse gestures or Undo. PlayRandomGame repeats PlayOneAction until a win, a stuck position or
 * the action limit. The stock streak belongs to that loop and is passed by reference, because
 * being stuck only shows over several actions.
 */
#include "tests/support/random_klondike_player.h"

#include <vector>

#include "game/klondike_game.h"
#include "game/klondike_rules.h"
#include "game/move_rules.h"
#include "game/undo.h"
#include "tests/support/headless_klondike.h"

namespace {

struct Drag {
  CardRegion* from;
  int n;
  CardRegion* to;
};

int FaceUpCount(const CardRegion& pile) {
  int faceDown = 0;
  pile.GetFaceMode(&faceDown);
  return pile.stack.count - faceDown;
}

CardRegion* PileWithCardForFoundation() {
  if (game.waste->stack.count > 0 && FoundationFor(game.waste->stack.CardFromTop(0))) return game.waste;
  for (CardRegion* pile : game.tableau)
    if (FaceUpCount(*pile) > 0 && FoundationFor(pile->stack.CardFromTop(0))) return pile;
  return nullptr;
}

CardRegion* PileWithFaceDownTop() {
  for (CardRegion* pile : game.tableau)
    if (pile->stack.count > 0 && FaceUpCount(*pile) == 0) return pile;
  return nullptr;
}

std::vector<Drag> UsefulDrags() {
  std::vector<Drag> drags;
  for (CardRegion* to : game.tableau) {
    if (game.waste->stack.count > 0 && TableauTakes(to->stack, game.waste->stack.CardFromTop(0)))
      drags.push_back({game.waste, 1, to});
    for (CardRegion* from : game.tableau) {
      // The whole face-up run moves or nothing does. A drag counts cards from 1 but CardFromTop
      // from 0, so a run of 3 has its bottom card at CardFromTop(2).
      const int run = FaceUpCount(*from);
      if (from == to || run < 1) continue;
      const Card bottom = from->stack.CardFromTop(run - 1);
      // A King that already lies bottommost gains nothing by moving to another empty pile.
      const bool uncovers = run < from->stack.count || !IsKing(bottom);
      if (uncovers && TableauTakes(to->stack, bottom)) drags.push_back({from, run, to});
    }
  }
  return drags;
}

// One action; false when the player is stuck.
bool PlayOneAction(std::mt19937& random, const PlayStyle& style, int& stockStreak) {
  // Rolls 1 to 100, so 5 percent means the rolls 1 to 5. At 0 percent no number is drawn, and an
  // undo leaves the stock streak as it was.
  if (style.undoPercent > 0 && std::uniform_int_distribution<int>(1, 100)(random) <= style.undoPercent) {
    Undo();
    return true;
  }
  if (CardRegion* pile = PileWithCardForFoundation()) {
    DoubleClickPile(*pile, 1);
  } else if (CardRegion* turnable = PileWithFaceDownTop()) {
    ClickPile(*turnable, 1);
  } else {
    const std::vector<Drag> drags = UsefulDrags();
    // The upper bound is inclusive and the extra value stands for the stock: with 3 drags, 0 to 2
    // pick a drag and 3 the stock. With no drags the stock is the only choice.
    const size_t pick = std::uniform_int_distribution<size_t>(0, drags.size())(random);
    if (pick == drags.size()) {
      // The streak grows only when no drag exists. With 20 cards in stock and waste the limit is
      // 42, so the 43rd such action in a row gives up.
      if (drags.empty() && ++stockStreak > 2 * (game.stock->stack.count + game.fullWaste.count) + 2) return false;
      ClickStock();
      return true;
    }
    DragCards(*drags[pick].from, drags[pick].n, *drags[pick].to);
  }
  stockStreak = 0;
  return true;
}

}  // namespace

PlayOutcome PlayRandomGame(std::mt19937& random, const PlayStyle& style) {
  PlayOutcome outcome;
  int stockStreak = 0;
  const int winsBefore = WinsSoFar();
  while (outcome.actions < style.maxActions && WinsSoFar() == winsBefore) {
    // Counted before the action is tried, so the attempt that finds the player stuck is included.
    ++outcome.actions;
    if (style.actionsPerSecond > 0 && outcome.actions % style.actionsPerSecond == 0) TickClock(1);
    if (!PlayOneAction(random, style, stockStreak)) break;
    if (style.afterEachAction) style.afterEachAction();
  }
  outcome.won = WinsSoFar() > winsBefore;
  return outcome;
}

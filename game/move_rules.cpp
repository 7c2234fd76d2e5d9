/*
 * Decides which cards may be lifted and dropped, and does the bookkeeping of each accepted drop. A
 * press first stores the source pile in game.moveSource; the drop rules then use it for the undo
 * entry and the score. ToFoundation has no such drag, so it sets the source itself before it moves
 * the card.
 */
#include "game/move_rules.h"

#include "cards/card_moves.h"
#include "cards/card_table.h"
#include "cards/table_paint.h"
#include "game/game_clock.h"
#include "game/klondike_game.h"
#include "game/klondike_rules.h"
#include "game/options.h"
#include "game/scoring.h"
#include "game/shell_hooks.h"
#include "game/undo.h"

namespace {

int FaceDownCount(const CardRegion& pile) {
  int faceDown = 0;
  pile.GetFaceMode(&faceDown);
  return faceDown;
}

// The undo entry keeps the score from before the move.
void RecordAcceptedMove(const CardRegion& target, int count) {
  RecordUndo(game.moveSource, target.id, count, game.score, game.wasteShown);
}

}  // namespace

bool RecordMoveSource(CardRegion& pile, int) {
  game.gameUnderWay = 1;
  game.moveSource = pile.id;
  return true;
}

bool TableauPress(CardRegion& pile, int) {
  const int faceDown = FaceDownCount(pile);
  // True only when no face-up card is left on the pile; lowering the face-down count by one then
  // turns the top card.
  if (pile.stack.count > 0 && pile.CardCount() == faceDown) {
    pile.SetFaceMode(2, faceDown - 1);
    RedrawRegion(*pile.table, pile);
    if (CurrentScoringMode() == kScoringStandard) {
      game.score = ScoreAfterTurnedCard(kScoringStandard, game.score);
      Shell().updateStatusText();
    }
    // An undo must not cover the card just turned.
    ClearUndo();
  }
  game.moveSource = pile.id;
  game.gameUnderWay = 1;
  return true;
}

bool TableauDragRule(CardRegion& pile, int n) {
  StartClock();
  // With six cards, four of them face down, at most two can be lifted.
  return n <= pile.CardCount() - FaceDownCount(pile);
}

bool TableauDropRule(CardRegion& pile, CardStack* arriving) {
  StartClock();
  if (!arriving || arriving->count < 1) return false;
  if (!TableauTakes(pile.stack, arriving->cards[0])) return false;
  game.gameUnderWay = 1;
  // Must stay ahead of the scoring line, or an undo would bring back the score from after the
  // move.
  RecordAcceptedMove(pile, arriving->count);
  game.score = ScoreAfterTableauArrival(CurrentScoringMode(), game.score, game.moveSource);
  Shell().updateStatusText();
  return true;
}

bool FoundationDropRule(CardRegion& pile, CardStack* arriving) {
  StartClock();
  if (!arriving || arriving->count < 1) return false;
  // A double-click offers the source's whole stack; its top card is the one to move.
  if (!game.singleCardWaived && arriving->count != 1) return false;
  if (!FoundationTakes(pile.stack, arriving->CardFromTop(0))) return false;
  // Always one card, even when a double-click offers the whole stack.
  RecordAcceptedMove(pile, 1);
  game.score = ScoreAfterFoundationArrival(CurrentScoringMode(), game.score, game.moveSource);
  Shell().updateStatusText();
  return true;
}

// An ace goes to the first empty foundation, any other card to the one holding the next lower card
// of its suit.
CardRegion* FoundationFor(Card card) {
  for (CardRegion* foundation : game.foundations)
    if (foundation && FoundationTakes(foundation->stack, card)) return foundation;
  return nullptr;
}

bool ToFoundation(CardRegion& pile, int n) {
  StartClock();
  if (n != 1 || pile.stack.count < 1) return false;
  CardRegion* target = FoundationFor(pile.stack.CardFromTop(0));
  if (!target) return false;
  game.gameUnderWay = 1;
  StartClock();
  game.moveSource = pile.id;
  // Lets FoundationDropRule accept a stack of several cards. It is lowered right after the move,
  // so dragged stacks are still refused.
  game.singleCardWaived = 1;
  MoveCards(pile, *target, 1);
  game.singleCardWaived = 0;
  return true;
}

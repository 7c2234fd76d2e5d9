/*
 * Keeps the last step so that it can be taken back once. RecordUndo overwrites the record with
 * each new step; Undo picks one of four reversals from the two pile ids, restores the score and
 * clears the record. The waste has two forms: fullWaste holds its cards, while the pile's stack is
 * only the view of them, so a reversal that touches the waste has to bring both back into line.
 */
#include "game/undo.h"

#include "cards/card_moves.h"
#include "cards/card_table.h"
#include "game/game_events.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/scoring.h"
#include "game/shell_hooks.h"
#include "game/waste_view.h"

UndoRecord undoRecord;

void RecordUndo(int from, int to, int count, int score, int shown) {
  // An ignored step, such as recycling an empty waste, leaves the earlier record in place.
  if (from == to || count == 0) return;
  undoRecord = {from, to, count, score, shown};
  Shell().setUndoEnabled(true);
  Events().cardsMoved();
}

void ClearUndo() {
  undoRecord.undoFrom = -1;
  undoRecord.undoTo = -1;
  undoRecord.undoCount = 0;
  Shell().setUndoEnabled(false);
}

namespace {

// The cards turned go back onto the stock in their old order.
void UndoStockClick(int count) {
  CardStack turned = game.fullWaste.TakeTop(count);
  turned.Reverse();
  CardStack stock = game.stock->stack;
  stock.Append(turned);
  game.stock->SetStack(stock);
  game.waste->SetStack(CardStack());
  RestoreWasteView(undoRecord.undoShown);
}

// A recycle only happens with an empty stock, so the whole stock, reversed, is the old waste; the
// recorded count is not needed here.
void UndoRecycle() {
  CardStack stock = game.stock->stack;
  stock.Reverse();
  game.fullWaste.Append(stock);
  game.stock->SetStack(CardStack());
  RestoreWasteView(undoRecord.undoShown);
}

void UndoMoveFromWaste(CardRegion& to) {
  if (to.stack.count < 1) return;
  CardStack rest = to.stack;
  const Card card = rest.Pop();
  to.SetStack(rest);
  game.fullWaste.Push(card);
  const int shown = undoRecord.undoShown;
  if (shown <= 1) {
    CardStack waste = game.waste->stack;
    waste.Push(card);
    game.waste->SetStack(waste);
    game.wasteShown = shown;
  } else {
    RestoreWasteView(shown);
  }
}

bool TakeBack() {
  CardRegion* from = PileOfId(undoRecord.undoFrom);
  CardRegion* to = PileOfId(undoRecord.undoTo);
  if (!from || !to || undoRecord.undoCount < 1) return false;
  if (from == game.stock && to == game.waste)
    UndoStockClick(undoRecord.undoCount);
  else if (from == game.waste && to == game.stock)
    UndoRecycle();
  else if (from == game.waste)
    UndoMoveFromWaste(*to);
  else
    TransferCards(*to, *from, undoRecord.undoCount, false);
  return true;
}

}  // namespace

void Undo() {
  if (TakeBack()) {
    game.score = ScoreAfterUndo(CurrentScoringMode(), undoRecord.undoScore);
    Shell().updateStatusText();
    TheTable().Repaint();
  }
  // The record goes even when nothing could be taken back.
  ClearUndo();
}

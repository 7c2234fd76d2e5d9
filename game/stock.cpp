#include "game/stock.h"

#include <algorithm>

#include "cards/card_table.h"
#include "cards/table_hooks.h"
#include "game/game_clock.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/scoring.h"
#include "game/shell_hooks.h"
#include "game/undo.h"
#include "game/waste_view.h"

namespace {

void TurnCards(CardStack& stock, CardStack& waste, bool drawThree) {
  const int k = drawThree ? std::min(stock.count, 3) : 1;
  RecordUndo(kStockId, kWasteId, k, game.score, game.wasteShown);
  // The stock's top card lies lowest in the group; the k-th from the top ends up playable.
  CardStack turned = stock.TakeTop(k);
  turned.Reverse();
  if (drawThree) waste.Clear();
  waste.Append(turned);
  game.fullWaste.Append(turned);
  game.wasteShown = k;
  TableServices().playCardSound();
}

// The waste goes back as a whole, so every pass meets the cards in the same order.
void TurnWasteOver(CardStack& stock, CardStack& waste) {
  waste.Clear();
  game.fullWaste.Reverse();
  stock.Append(game.fullWaste);
  game.fullWaste.Clear();
  game.wasteShown = 0;
}

void Recycle(CardStack& stock, CardStack& waste, bool drawThree) {
  const ScoringMode mode = CurrentScoringMode();
  const bool freePassesUsed = game.passCount >= game.passLimit;
  if (mode == kScoringVegas && freePassesUsed) {
    ++game.passCount;  // Vegas refuses the recycle, yet the click counts as a pass
    return;
  }
  RecordUndo(kWasteId, kStockId, game.fullWaste.count, game.score, game.wasteShown);
  if (freePassesUsed && game.fullWaste.count > 0) game.score = ScoreAfterPaidRecycle(mode, drawThree, game.score);
  TurnWasteOver(stock, waste);
  if (mode == kScoringStandard) Shell().updateStatusText();
  ++game.passCount;
}

}  // namespace

bool StockClick(CardRegion&, int) {
  StartClock();
  CardStack stock = game.stock->stack, waste = game.waste->stack;
  game.gameUnderWay = 1;
  const bool drawThree = OptionSet(kOptionDrawThree);
  if (drawThree) game.waste->SetOffsets(kWasteFanDx, kWasteFanDy);
  if (stock.count > 0)
    TurnCards(stock, waste, drawThree);
  else
    Recycle(stock, waste, drawThree);
  game.stock->SetStack(stock);
  game.waste->SetStack(waste);
  CollapseSingleCardWaste();
  TheTable().Repaint();
  return true;
}

void WasteCardsRemoved(CardRegion&, int n) {
  StartClock();
  game.fullWaste.TakeTop(n);
  if (OptionSet(kOptionDrawThree) && game.wasteShown > 1) --game.wasteShown;
  CollapseSingleCardWaste();
}

/*
 * Reads the regions, the full waste and the options into the solver's own form without changing
 * the table. Each loop stops at the solver's array sizes and at the first pile not yet created.
 */
#include "game/hint/table_position.h"

#include "game/klondike_game.h"
#include "game/options.h"

SolverPosition PositionOnTable() {
  SolverPosition p;
  for (int i = 0; i < kSolverPiles && game.tableau[i]; ++i) {
    const CardRegion& region = *game.tableau[i];
    SolverPile& pile = p.tableau[i];
    int faceDown = 0;
    region.GetFaceMode(&faceDown);
    for (int k = 0; k < region.stack.count && k < kMaxPileCards; ++k)
      pile.cards[pile.count++] = static_cast<uint8_t>(region.stack.cards[k].value);
    // The region can report more face-down cards than it holds, as an emptied pile may, so the
    // count is capped.
    pile.faceDown = static_cast<uint8_t>(faceDown < pile.count ? faceDown : pile.count);
  }
  for (int slot = 0; slot < kFoundations && game.foundations[slot]; ++slot) {
    const CardStack& cards = game.foundations[slot]->stack;
    if (cards.count == 0) continue;
    const int suit = SuitOf(cards.cards[0]);
    p.foundation[suit] = static_cast<uint8_t>(cards.count);
    p.foundationSlot[suit] = static_cast<int8_t>(slot);
  }
  // The waste from its first card up, then the stock from its top down.
  for (int k = 0; k < game.fullWaste.count && p.talonCount < kTalonCards; ++k)
    p.talon[p.talonCount++] = static_cast<uint8_t>(game.fullWaste.cards[k].value);
  // Marks the border between waste and stock, so it must be taken before the stock cards are
  // added.
  p.wasteCount = p.talonCount;
  if (game.stock) {
    const CardStack& stock = game.stock->stack;
    for (int k = stock.count - 1; k >= 0 && p.talonCount < kTalonCards; --k)
      p.talon[p.talonCount++] = static_cast<uint8_t>(stock.cards[k].value);
  }
  const bool drawThree = OptionSet(kOptionDrawThree);
  p.drawCount = drawThree ? 3 : 1;
  if (CurrentScoringMode() == kScoringVegas) {
    const int left = game.passLimit - game.passCount;
    // A limit of 2 with one pass counted leaves 1. It stops at 0 because a negative count would
    // never run out.
    p.recyclesLeft = static_cast<int8_t>(left > 0 ? left : 0);
  }
  return p;
}

#include "game/solver/solver_position.h"

#include "cards/card.h"

int RecyclesOf(SolverRules rules) {
  if (!rules.vegas) return kUnlimitedRecycles;
  return rules.drawThree ? 2 : 0;
}

SolverPosition DealPosition(uint32_t dealNumber, SolverRules rules) {
  CardStack deck;
  deck.FillNewDeck();
  uint32_t randomState = dealNumber;
  deck.ShuffleFrom(randomState);
  SolverPosition p;
  // As the table is dealt: pile i takes i + 1 cards off the top, the first lowest.
  for (int i = 0; i < kSolverPiles; ++i) {
    SolverPile& pile = p.tableau[i];
    for (int k = 0; k <= i; ++k) pile.cards[pile.count++] = static_cast<uint8_t>(deck.Pop().value);
    pile.faceDown = static_cast<uint8_t>(i);
  }
  // The stock's top card is the deck's top card and the first one turned.
  while (deck.count > 0) p.talon[p.talonCount++] = static_cast<uint8_t>(deck.Pop().value);
  p.drawCount = rules.drawThree ? 3 : 1;
  p.recyclesLeft = static_cast<int8_t>(RecyclesOf(rules));
  return p;
}

// A Klondike position as the solver sees it: every card known, the stock and
// waste as one talon in the order the stock gives its cards, foundations by suit.
#pragma once

#include <cstdint>

constexpr int kSolverPiles = 7;
constexpr int kMaxPileCards = 20;  // six face-down cards and a run from King to Ace
constexpr int kTalonCards = 24;
constexpr int kUnlimitedRecycles = -1;

struct SolverPile {
  uint8_t cards[kMaxPileCards];  // card values, bottom first
  uint8_t count = 0;
  uint8_t faceDown = 0;  // the bottom cards lying face down
};

struct SolverPosition {
  SolverPile tableau[kSolverPiles];
  uint8_t foundation[4] = {};  // cards on the foundation of each suit
  // The foundation pile (0 .. 3) each suit went to, or -1; not part of the
  // position's identity, only of the moves that name piles.
  int8_t foundationSlot[4] = {-1, -1, -1, -1};
  // talon[0 .. wasteCount-1] is the waste (its top at wasteCount-1); the rest is
  // the stock, talon[wasteCount] the next card turned. Recycling keeps the order.
  uint8_t talon[kTalonCards];
  uint8_t talonCount = 0;
  uint8_t wasteCount = 0;
  int8_t recyclesLeft = kUnlimitedRecycles;
  uint8_t drawCount = 1;  // 1 or 3
};

struct SolverRules {
  bool drawThree = false;
  bool vegas = false;  // Vegas: one pass with draw one, three with draw three
};

// Recycles a fresh deal allows under these rules.
int RecyclesOf(SolverRules rules);

// The deal the shared generator makes from this state (the shuffle's starting point).
SolverPosition DealPosition(uint32_t dealNumber, SolverRules rules);

inline int RankOfValue(int value) { return value / 4; }
inline int SuitOfValue(int value) { return value % 4; }
inline bool IsBlackValue(int value) { return SuitOfValue(value) == 0 || SuitOfValue(value) == 3; }
inline int CardsHome(const SolverPosition& p) {
  return p.foundation[0] + p.foundation[1] + p.foundation[2] + p.foundation[3];
}

// The Klondike rule book as predicates over card values; nothing here changes a pile.
#pragma once

#include "cards/card.h"

inline bool IsAce(Card card) { return RankOf(card) == 0; }
inline bool IsKing(Card card) { return RankOf(card) == 12; }
inline bool IsOneBelowInOtherColour(Card moving, Card onto) {
  return RankOf(onto) == RankOf(moving) + 1 && DifferInColour(moving, onto);
}
inline bool IsNextOfSameSuit(Card moving, Card onto) {
  return SuitOf(moving) == SuitOf(onto) && RankOf(moving) == RankOf(onto) + 1;
}

// bottom: the lowest of the arriving cards. The face of the pile's top card is not looked at.
inline bool TableauTakes(const CardStack& pile, Card bottom) {
  return pile.count == 0 ? IsKing(bottom) : IsOneBelowInOtherColour(bottom, pile.CardFromTop(0));
}
inline bool FoundationTakes(const CardStack& pile, Card card) {
  return pile.count == 0 ? IsAce(card) : IsNextOfSameSuit(card, pile.CardFromTop(0));
}

// Card values and the fixed-size card stack every pile, drag and deck is made of.
#pragma once

#include <cstdint>

// value = rank * 4 + suit; rank 0 Ace .. 12 King; suit 0 clubs, 1 diamonds, 2 hearts, 3 spades.
struct Card {
  int32_t value = 0;
  uint8_t faceUp = 1;
};

inline int RankOf(Card card) { return card.value / 4; }
inline int SuitOf(Card card) { return card.value % 4; }
inline bool IsBlack(Card card) { return SuitOf(card) == 0 || SuitOf(card) == 3; }
inline bool IsRed(Card card) { return !IsBlack(card); }
inline bool DifferInColour(Card a, Card b) { return IsBlack(a) != IsBlack(b); }

constexpr int kStackCapacity = 128;
constexpr int kDeckSize = 52;

// A flat value: copying a stack copies all of its slots; it owns no other memory.
struct CardStack {
  Card cards[kStackCapacity];
  int32_t count = 0;

  void Reset();
  void Clear() { count = 0; }
  void FillNewDeck();
  void Shuffle();
  // The same shuffle drawing from a caller's generator state.
  void ShuffleFrom(uint32_t& randomState);
  void Reverse();
  void Push(Card card);
  void Append(const CardStack& src);
  Card Pop();
  Card& CardFromTop(unsigned i);
  const Card& CardFromTop(unsigned i) const;
  CardStack TakeTop(int n);
  CardStack CopyTop(int n) const;
  static CardStack CopyFrom(const CardStack& src, int index);
};

/*
 * Implements the card stack as an array filled from slot 0, the bottom, with the top card at count
 * - 1. Taking cards only lowers count, so old values remain in the slots above it. Several cards
 * move by TakeTop on one stack and Append on another, which keeps their order.
 */
#include "cards/card.h"

#include <utility>

#include "cards/shared_random.h"

void CardStack::Reset() { *this = CardStack(); }

void CardStack::FillNewDeck() {
  count = kDeckSize;
  for (int i = 0; i < kDeckSize; ++i) cards[i].value = i;
}

void CardStack::Shuffle() {
  uint32_t randomState = RandomState();
  ShuffleFrom(randomState);
  SeedRandom(randomState);
}

void CardStack::ShuffleFrom(uint32_t& randomState) {
  for (int pass = 0; pass < 8; ++pass) {
    for (int n = count; n >= 2; --n) {
      const int r = NextRandomFrom(randomState);
      // The divisor keeps j within 0 to n - 1: for n = 52 it is 631, and a draw of 32767 gives 51.
      const int j = r / (32767 / n + 1);
      std::swap(cards[j], cards[n - 1]);
    }
  }
}

void CardStack::Reverse() {
  for (int i = 0; i < count / 2; ++i) std::swap(cards[i], cards[count - 1 - i]);
}

void CardStack::Push(Card card) {
  if (count >= kStackCapacity) return;
  cards[count++] = card;
}

void CardStack::Append(const CardStack& src) {
  // Stops one short of Push: the combined count must stay below the capacity.
  if (src.count <= 0 || count + src.count >= kStackCapacity) return;
  for (int i = 0; i < src.count; ++i) cards[count + i] = src.cards[i];
  count += src.count;
}

Card CardStack::Pop() {
  if (count < 1) return Card{};
  return cards[--count];
}

Card& CardStack::CardFromTop(unsigned i) {
  if (count <= 0) return cards[0];
  // A negative i arrives as a huge unsigned value, so it too ends at the bottom slot.
  if (i >= static_cast<unsigned>(count)) return cards[0];
  return cards[count - 1 - i];
}

const Card& CardStack::CardFromTop(unsigned i) const { return const_cast<CardStack*>(this)->CardFromTop(i); }

CardStack CardStack::TakeTop(int n) {
  CardStack taken = CopyTop(n);
  count -= taken.count;
  return taken;
}

CardStack CardStack::CopyTop(int n) const {
  CardStack top;
  // An impossible n gives an empty stack, so TakeTop then subtracts 0 and removes nothing.
  if (n < 1 || n > count) return top;
  for (int i = 0; i < n; ++i) top.cards[i] = cards[count - n + i];
  top.count = n;
  return top;
}

CardStack CardStack::CopyFrom(const CardStack& src, int index) {
  CardStack rest;
  const int n = src.count - index;
  if (n <= 0 || index < 0) return rest;
  for (int i = 0; i < n; ++i) rest.cards[i] = src.cards[index + i];
  rest.count = n;
  return rest;
}

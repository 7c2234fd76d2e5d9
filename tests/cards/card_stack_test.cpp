/*
 * Pins down how a CardStack behaves at its limits. cards[0] is the bottom and cards[count - 1] the
 * top; requests beyond the contents are refused or clamped, and copying leaves the source as it
 * was. The last test covers how a card's number yields colour, rank and suit.
 */
#include <gtest/gtest.h>

#include "cards/card.h"

namespace {

CardStack StackOf(std::initializer_list<int> values) {
  CardStack s;
  for (int v : values) s.Push(Card{v, 1});
  return s;
}

// Values wrap at 52, so stacks larger than a deck still hold valid card numbers.
CardStack FullStack(int n) {
  CardStack s;
  for (int i = 0; i < n; ++i) s.Push(Card{i % 52, 1});
  return s;
}

TEST(CardStack, FreshStackIsEmptyWithFaceUpZeroSlots) {
  CardStack s;
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.cards[127].value, 0);
  EXPECT_EQ(s.cards[127].faceUp, 1);
  // Popping an empty stack gives a card like the unused slots and does not take the count below
  // zero.
  const Card popped = s.Pop();
  EXPECT_EQ(popped.value, 0);
  EXPECT_EQ(popped.faceUp, 1);
  EXPECT_EQ(s.count, 0);
}

TEST(CardStack, PushIgnoredAtCapacityAndAppendStopsOneShort) {
  CardStack full = FullStack(128);
  full.Push(Card{7, 1});
  EXPECT_EQ(full.count, 128);

  // Append takes all or nothing: 100 + 28 would reach 128 and adds no card, while 100 + 27 = 127
  // fits. Push can fill the last slot.
  CardStack a = FullStack(100), b = FullStack(28);
  a.Append(b);  // would reach 128
  EXPECT_EQ(a.count, 100);
  CardStack c = FullStack(27);
  a.Append(c);  // reaches 127
  EXPECT_EQ(a.count, 127);
  a.Append(CardStack());
  EXPECT_EQ(a.count, 127);
}

TEST(CardStack, TakeTopBeyondCountChangesNothing) {
  CardStack s = StackOf({5, 9});
  // Asking for three of two cards yields an empty stack, not the two that are there.
  EXPECT_EQ(s.TakeTop(3).count, 0);
  EXPECT_EQ(s.TakeTop(0).count, 0);
  EXPECT_EQ(s.count, 2);

  CardStack t = StackOf({1, 2, 3, 4});
  CardStack top = t.TakeTop(2);
  ASSERT_EQ(top.count, 2);
  // The cards taken keep their order, with the former top still on top.
  EXPECT_EQ(top.cards[0].value, 3);
  EXPECT_EQ(top.cards[1].value, 4);
  EXPECT_EQ(t.count, 2);
}

TEST(CardStack, CardFromTopBeyondCountGivesBottom) {
  CardStack s = StackOf({11, 22, 33});
  EXPECT_EQ(s.CardFromTop(0).value, 33);
  EXPECT_EQ(s.CardFromTop(2).value, 11);
  EXPECT_EQ(s.CardFromTop(5).value, 11);
}

TEST(CardStack, ReverseSwapsAroundTheMiddle) {
  CardStack s = StackOf({0, 1, 2, 3, 4});
  s.Reverse();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.cards[i].value, 4 - i);
  CardStack one = StackOf({9});
  one.Reverse();
  EXPECT_EQ(one.cards[0].value, 9);
}

TEST(CardStack, CopyFromAndCopyTopKeepTheSource) {
  CardStack s = StackOf({1, 2, 3, 4, 5});
  // Copies from index 3 upwards, which leaves the values 4 and 5; a start equal to the count gives
  // an empty stack.
  CardStack rest = CardStack::CopyFrom(s, 3);
  ASSERT_EQ(rest.count, 2);
  EXPECT_EQ(rest.cards[0].value, 4);
  EXPECT_EQ(CardStack::CopyFrom(s, 5).count, 0);
  EXPECT_EQ(s.CopyTop(5).count, 5);
  EXPECT_EQ(s.count, 5);
}

TEST(Card, ColourTest) {
  // clubs black, diamonds red, hearts red, spades black
  EXPECT_TRUE(DifferInColour(Card{0}, Card{1}));
  EXPECT_TRUE(DifferInColour(Card{2}, Card{3}));
  EXPECT_FALSE(DifferInColour(Card{0}, Card{3}));
  EXPECT_FALSE(DifferInColour(Card{5}, Card{6}));
  // The four suits of a rank are neighbours: 51 = 4 * 12 + 3, so rank 12 and suit 3.
  EXPECT_EQ(RankOf(Card{51}), 12);
  EXPECT_EQ(SuitOf(Card{51}), 3);
}

}  // namespace

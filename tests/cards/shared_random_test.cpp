/*
 * Checks the random generator against fixed values and against its jump-ahead function, then the
 * shuffle that draws from it. The generator keeps one global state, so each test seeds it before
 * drawing. Comparing states afterwards shows how many numbers were taken.
 */
#include <gtest/gtest.h>

#include <set>

#include "cards/card.h"
#include "cards/shared_random.h"

namespace {

CardStack ShuffledDeck(uint32_t seed) {
  SeedRandom(seed);
  CardStack deck;
  deck.FillNewDeck();
  deck.Shuffle();
  return deck;
}

TEST(SharedRandom, SeedZeroGivesKnownSequence) {
  SeedRandom(0);
  // From state 0 the multiplier drops out and the increment 2531011 is left; 2531011 / 65536,
  // fraction dropped, is 38.
  EXPECT_EQ(NextRandom(), 38);
  EXPECT_EQ(RandomState(), 2531011u);
  EXPECT_EQ(NextRandom(), 7719);
  EXPECT_EQ(NextRandom(), 21238);
}

TEST(SharedRandom, AdvancingMatchesDrawingOneByOne) {
  for (uint32_t seed : {0u, 1u, 0xFFFFFFFFu, 123456789u}) {
    SeedRandom(seed);
    uint64_t drawn = 0;
    // The counts must ascend, because drawing carries on from one to the next: after 3 draws, 1000
    // needs 997 more.
    for (uint64_t draws : {0u, 1u, 2u, 3u, 1000u, 786433u}) {
      for (; drawn < draws; ++drawn) NextRandom();
      EXPECT_EQ(AdvanceRandomState(seed, draws), RandomState()) << seed << " after " << draws;
    }
  }
}

TEST(Shuffle, EqualSeedsGiveEqualDecksEachCardOnce) {
  const CardStack a = ShuffledDeck(12345), b = ShuffledDeck(12345), c = ShuffledDeck(12346);
  std::set<int> seen;
  bool differs = false;
  for (int i = 0; i < 52; ++i) {
    EXPECT_EQ(a.cards[i].value, b.cards[i].value);
    seen.insert(a.cards[i].value);
    differs |= a.cards[i].value != c.cards[i].value;
  }
  // 52 distinct values with lowest 0 and highest 51 can only be the full deck.
  EXPECT_EQ(seen.size(), 52u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 51);
  EXPECT_TRUE(differs);
}

TEST(Shuffle, DrawsEightPassesOfCountMinusOne) {
  SeedRandom(7);
  CardStack deck;
  deck.FillNewDeck();
  deck.Shuffle();
  const uint32_t after = RandomState();
  SeedRandom(7);
  // Each pass over 52 cards takes 51 draws, 408 in all.
  for (int i = 0; i < 8 * 51; ++i) NextRandom();
  EXPECT_EQ(RandomState(), after);
}

TEST(Shuffle, KnownAnswerForSeedOne) {
  // Computed independently of this code; pins the draw order and the index rule.
  const int expected[52] = {23, 36, 48, 8,  32, 28, 17, 46, 24, 3,  16, 5,  44, 31, 29, 25, 12, 2,
                            30, 50, 1,  20, 37, 43, 35, 18, 45, 40, 51, 7,  22, 47, 41, 38, 14, 6,
                            34, 4,  0,  13, 15, 42, 11, 10, 9,  33, 26, 39, 19, 21, 49, 27};
  const CardStack deck = ShuffledDeck(1);
  for (int i = 0; i < 52; ++i) EXPECT_EQ(deck.cards[i].value, expected[i]) << i;
}

}  // namespace

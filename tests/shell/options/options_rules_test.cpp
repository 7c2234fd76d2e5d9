/*
 * Checks the arithmetic on the option bits that an options dialog works with. One test writes a
 * dialog choice back into bits, one reads bits into a choice, and one compares two sets of bits to
 * see whether the cards must be dealt again. The tests are plain tables of cases with no window
 * and no shared state.
 */
#include "shell/options/options_rules.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kUndefinedBits = 0x101;  // never read by the program, carried along

TEST(OptionsRules, OkWritesTheDialogBitsAndKeepsTheRest) {
  struct Case {
    int32_t before;
    OptionsChoice choice;
    int32_t after;
  };
  // Scoring takes two bits: one alone means standard or Vegas, and None is written as both
  // together. So the third case, which asks for None, expects kOptionStandard and kOptionVegas
  // side by side.
  const Case cases[] = {
      {kDefaultOptions, ChoiceOf(kDefaultOptions), kDefaultOptions},
      {kDefaultOptions | kUndefinedBits,
       {true, false, false, true, kScoringVegas},
       kUndefinedBits | kOptionDrawThree | kOptionKeepScore | kOptionVegas},
      {kOptionVegas | kOptionKeepScore,
       {false, true, true, true, kScoringNone},
       kOptionTimedGame | kOptionStatusBar | kOptionKeepScore | kOptionStandard | kOptionVegas},
      {0, {false, false, false, false, kScoringStandard}, kOptionStandard},  // neither bit: read as None
  };
  for (const Case& c : cases) EXPECT_EQ(OptionsAfter(c.before, c.choice), c.after) << c.before;
}

TEST(OptionsRules, OpeningStateFollowsTheBits) {
  const OptionsChoice first = ChoiceOf(kDefaultOptions);
  EXPECT_FALSE(first.drawThree);
  EXPECT_TRUE(first.showTime);
  EXPECT_TRUE(first.statusBar);
  EXPECT_FALSE(first.keepScore);
  EXPECT_EQ(first.scoring, kScoringStandard);
  EXPECT_EQ(ChoiceOf(kOptionStandard | kOptionVegas).scoring, kScoringNone);
  EXPECT_EQ(ChoiceOf(0).scoring, kScoringNone);
  EXPECT_FALSE(KeepScoreEnabledFor(kScoringStandard));
  EXPECT_TRUE(KeepScoreEnabledFor(kScoringVegas));
}

TEST(OptionsRules, OnlyChangesOfTheGameRulesDeal) {
  struct Case {
    int32_t before, after;
    bool deals;
  };
  // The last row goes from neither scoring bit to both. The number changes but both read as None,
  // so the comparison has to use the scoring that is read, not the raw bits.
  const Case cases[] = {
      {kDefaultOptions, kDefaultOptions | kOptionDrawThree, true},
      {kDefaultOptions, kDefaultOptions & ~kOptionTimedGame, true},
      {kDefaultOptions, (kDefaultOptions & ~kOptionStandard) | kOptionVegas, true},
      {kDefaultOptions, kDefaultOptions | kOptionKeepScore, false},
      {kDefaultOptions, kDefaultOptions & ~kOptionStatusBar, false},
      {kOptionTimedGame, kOptionTimedGame | kOptionStandard | kOptionVegas, false},  // None stays None
  };
  for (const Case& c : cases) EXPECT_EQ(NeedsNewDeal(c.before, c.after), c.deals) << c.before << " -> " << c.after;
}

}  // namespace

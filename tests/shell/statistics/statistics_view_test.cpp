/*
 * Checks how the counts of one game mode become rows of a caption id and a finished text. The
 * overlay supplies the few translations needed, so no language archive is loaded.
 */
#include "shell/statistics/statistics_view.h"

#include <gtest/gtest.h>

#include "i18n/text_lookup.h"

namespace {

class StatisticsViewTest : public testing::Test {
 protected:
  void SetUp() override {
    translationOverlay.on = true;
    // The second text carries extra specifiers on purpose: the number replaces %u, while %s and %n
    // must come through as ordinary characters.
    translationOverlay.texts = {{120304, u"won: %u"}, {120305, u"%u lost, %s %n"}, {70021, u"Standard  "}};
  }
  void TearDown() override { ResetLanguageState(); }
};

TEST_F(StatisticsViewTest, EveryFigureInItsRow) {
  ModeStatistics s;
  s.played = 7;
  s.won = 3;
  s.currentStreak = -2;
  s.longestWinningStreak = 2;
  s.longestLosingStreak = 4;
  s.bestSeconds = 3725;
  s.timedWins = 2;
  s.totalSeconds = 7500;
  const auto rows = StatisticsRows(s);
  const TextId captions[] = {80001, 80002, 80003, 120301, 80006, 120302, 80004, 120303};
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The average is 7500 / 2 timed wins = 3750
  // seconds, or 01:02:30.
  const std::u16string values[] = {u"7", u"3", u"43 %", u"2 lost, %s %n", u"2", u"4", u"01:02:05", u"01:02:30"};
  for (int k = 0; k < kStatisticsRows; ++k) {
    EXPECT_EQ(rows[k].caption, captions[k]) << k;
    EXPECT_EQ(rows[k].value, values[k]) << k;
  }
}

TEST_F(StatisticsViewTest, StreaksTimesAndCaptionsBeforeAndAfterTheFirstGames) {
  EXPECT_EQ(StreakText(0), u"0");
  EXPECT_EQ(StreakText(5), u"won: 5");
  EXPECT_EQ(StreakText(-2147483647), u"2147483647 lost, %s %n");
  const auto rows = StatisticsRows(ModeStatistics());
  // No games played gives 0 % instead of a division by zero.
  EXPECT_EQ(rows[2].value, u"0 %");
  EXPECT_EQ(rows[6].value, u"\u2013");  // no timed win, no time
  EXPECT_EQ(rows[7].value, u"\u2013");
  EXPECT_EQ(TrimmedText(70021), u"Standard");
}

}  // namespace

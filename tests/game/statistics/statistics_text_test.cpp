/*
 * Checks the stored text of the statistics, one key=value line per figure, by formatting and
 * parsing strings with no game or profile involved. One test sends a full table through both
 * directions; the others parse handwritten sections, good and damaged. In the parsed table the
 * first index is the mode number of the key and the second is 0 for Draw1 and 1 for Draw3.
 */
#include "game/statistics/statistics_text.h"

#include <gtest/gtest.h>

namespace {

TEST(StatisticsTextTest, EveryFigureOfEveryModeSurvivesItsStoredForm) {
  StatisticsTable table;
  // Starts above 2147483647, so a figure squeezed through a signed 32-bit number would not
  // survive.
  uint32_t n = 4000000000u;
  for (auto& mode : table.modes)
    for (ModeStatistics& s : mode) {
      // Each unsigned figure gets a value of its own, so keys swapped between fields or modes
      // would show. The final - 1 keeps the streak negative even where n % 1000 is 0, as in the
      // first entry.
      s = {n, n - 1, -static_cast<int32_t>(n % 1000) - 1, n - 2, n - 3, n - 4, n - 5, n - 6};
      n -= 100;
    }
  const StatisticsTable read = ParseStatisticsSection(FormatStatisticsSection(table));
  for (int m = 0; m < kStatisticsBoardModes; ++m)
    for (int d = 0; d < kStatisticsDraws; ++d) {
      const ModeStatistics &a = table.modes[m][d], &b = read.modes[m][d];
      EXPECT_EQ(a.played, b.played);
      EXPECT_EQ(a.won, b.won);
      EXPECT_EQ(a.currentStreak, b.currentStreak);
      EXPECT_EQ(a.longestWinningStreak, b.longestWinningStreak);
      EXPECT_EQ(a.longestLosingStreak, b.longestLosingStreak);
      EXPECT_EQ(a.bestSeconds, b.bestSeconds);
      EXPECT_EQ(a.timedWins, b.timedWins);
      EXPECT_EQ(a.totalSeconds, b.totalSeconds);
    }
}

TEST(StatisticsTextTest, TheSectionAsTheFileGivesIt) {
  const StatisticsTable t = ParseStatisticsSection(u"Mode2-Draw3-Won=17\r\nMode2-Draw3-Streak=-4\r\n");
  EXPECT_EQ(t.modes[2][1].won, 17u);
  EXPECT_EQ(t.modes[2][1].currentStreak, -4);
  EXPECT_EQ(t.modes[2][0].won, 0u);
}

TEST(StatisticsTextTest, ADamagedValueReadsAsZeroAndLeavesTheOthers) {
  struct Case {
    const char16_t* value;
  };
  // 4294967296 is one more than 32 unsigned bits hold. A blank or a plus sign in front is refused
  // too, though many number parsers would accept it.
  const Case damaged[] = {{u"12x"}, {u""}, {u" 12"}, {u"-3"}, {u"4294967296"}, {u"1e3"}, {u"+5"}, {u"--1"}};
  for (const Case& c : damaged) {
    const std::u16string text = std::u16string(u"Mode0-Draw1-Won=9\r\nMode0-Draw1-Played=") + c.value +
                                u"\r\nMode0-Draw1-BestTime=95\r\nMode0-Draw1-Streak=x\r\n";
    const StatisticsTable t = ParseStatisticsSection(text);
    EXPECT_EQ(t.modes[0][0].played, 0u) << std::string(c.value, c.value + std::char_traits<char16_t>::length(c.value));
    EXPECT_EQ(t.modes[0][0].won, 9u);
    EXPECT_EQ(t.modes[0][0].bestSeconds, 95u);
    EXPECT_EQ(t.modes[0][0].currentStreak, 0);
  }
  // A streak is the one figure that may be negative, and it has a range of its own.
  EXPECT_EQ(ParseStatisticsSection(u"Mode0-Draw1-Streak=-2147483648").modes[0][0].currentStreak, 0);
  // The lowest streak kept is one above the 32-bit minimum, so its length can still be taken by
  // negation without overflow.
  EXPECT_EQ(ParseStatisticsSection(u"Mode0-Draw1-Streak=-2147483647").modes[0][0].currentStreak, -2147483647);
}

TEST(StatisticsTextTest, UnknownKeysAndLinesWithoutValuesAreSkipped) {
  // Modes end at 2 and draws are 1 or 3, so the first two keys match nothing, and the third line
  // has no equals sign. The last line counts although no line break closes it.
  const StatisticsTable t = ParseStatisticsSection(u"Mode3-Draw1-Won=5\nMode0-Draw2-Won=5\nWon\nMode0-Draw1-Won=6");
  for (const auto& mode : t.modes)
    for (const ModeStatistics& s : mode) EXPECT_EQ(s.won, (&s == &t.modes[0][0]) ? 6u : 0u);
}

}  // namespace

#include "shell/statistics/statistics_view.h"

#include <cstdlib>

#include "i18n/text_lookup.h"
#include "leaderboard/entry_format.h"
#include "settings/decimal_text.h"

namespace {

constexpr TextId kPlayed = 80001, kWon = 80002, kWinShare = 80003, kBestTime = 80004, kLongestWins = 80006;
constexpr TextId kCurrentStreak = 120301, kLongestLosses = 120302, kAverageTime = 120303;
constexpr TextId kStreakWon = 120304, kStreakLost = 120305;

// The translations carry "%u" where the number goes; it is put in by hand, so that
// an imported translation can never hand a format of its own to the C library.
std::u16string WithNumber(TextId id, uint32_t number) {
  std::u16string text = TextOf(id);
  const size_t at = text.find(u"%u");
  if (at == std::u16string::npos) return DecimalText(number);
  return text.replace(at, 2, DecimalText(number));
}

// A time only once a timed game was won.
std::u16string TimeText(uint32_t seconds) { return seconds == 0 ? std::u16string(u"\u2013") : FormatDuration(seconds); }

}  // namespace

std::u16string StreakText(int32_t streak) {
  if (streak == 0) return u"0";
  const uint32_t length = static_cast<uint32_t>(std::llabs(static_cast<long long>(streak)));
  return WithNumber(streak > 0 ? kStreakWon : kStreakLost, length);
}

std::u16string TrimmedText(TextId id) {
  std::u16string text = TextOf(id);
  while (!text.empty() && text.back() == u' ') text.pop_back();
  return text;
}

std::array<StatisticsRow, kStatisticsRows> StatisticsRows(const ModeStatistics& figures) {
  return {{
      {kPlayed, DecimalText(figures.played)},
      {kWon, DecimalText(figures.won)},
      {kWinShare, DecimalText(WinSharePercent(figures)) + u" %"},
      {kCurrentStreak, StreakText(figures.currentStreak)},
      {kLongestWins, DecimalText(figures.longestWinningStreak)},
      {kLongestLosses, DecimalText(figures.longestLosingStreak)},
      {kBestTime, TimeText(figures.bestSeconds)},
      {kAverageTime, TimeText(AverageWinSeconds(figures))},
  }};
}

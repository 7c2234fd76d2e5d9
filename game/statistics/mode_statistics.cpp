/*
 * Updates one set of figures when a game ends and works out the win share and average time from
 * them. Wins and losses share one signed streak, so a win after losses restarts it at 1 and a loss
 * after wins at -1. Every counter saturates, so it stays at its limit once it gets there.
 */
#include "game/statistics/mode_statistics.h"

#include <algorithm>
#include <cstdint>

namespace {

// Counters stop at their largest value instead of wrapping to zero.
uint32_t Raised(uint32_t value, uint32_t by) { return value > UINT32_MAX - by ? UINT32_MAX : value + by; }

}  // namespace

void CountWin(ModeStatistics& figures, bool timed, uint32_t seconds) {
  figures.played = Raised(figures.played, 1);
  figures.won = Raised(figures.won, 1);
  figures.currentStreak = figures.currentStreak > 0 && figures.currentStreak < INT32_MAX ? figures.currentStreak + 1
                          : figures.currentStreak > 0                                    ? INT32_MAX
                                                                                         : 1;
  // The streak is at least 1 here, so the cast to unsigned keeps its value.
  figures.longestWinningStreak = std::max(figures.longestWinningStreak, static_cast<uint32_t>(figures.currentStreak));
  // A win the clock did not see has no time to count.
  if (!timed || seconds == 0) return;
  figures.timedWins = Raised(figures.timedWins, 1);
  figures.totalSeconds = Raised(figures.totalSeconds, seconds);
  if (figures.bestSeconds == 0 || seconds < figures.bestSeconds) figures.bestSeconds = seconds;
}

void CountLoss(ModeStatistics& figures) {
  figures.played = Raised(figures.played, 1);
  figures.currentStreak = figures.currentStreak < 0 && figures.currentStreak > -INT32_MAX ? figures.currentStreak - 1
                          : figures.currentStreak < 0                                     ? -INT32_MAX
                                                                                          : -1;
  figures.longestLosingStreak =
      std::max(figures.longestLosingStreak, static_cast<uint32_t>(-static_cast<int64_t>(figures.currentStreak)));
}

uint32_t WinSharePercent(const ModeStatistics& figures) {
  if (figures.played == 0) return 0;
  // Capping the wins at the games played keeps the share at 100 or below even if the two figures
  // disagree. Adding half the divisor rounds: 2 wins in 3 games give (400 + 3) / 6 = 67.
  const uint64_t won = std::min(figures.won, figures.played);
  return static_cast<uint32_t>((won * 200 + figures.played) / (2 * uint64_t{figures.played}));
}

uint32_t AverageWinSeconds(const ModeStatistics& figures) {
  return figures.timedWins == 0 ? 0 : figures.totalSeconds / figures.timedWins;
}

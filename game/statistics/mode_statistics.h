// The figures kept for each board mode and draw: how many games were played and
// won, the streaks and the winning times.
#pragma once

#include <cstdint>

constexpr int kStatisticsBoardModes = 3;  // Standard, Vegas, Vegas with keep score
constexpr int kStatisticsDraws = 2;       // draw one, draw three

struct ModeStatistics {
  uint32_t played = 0;
  uint32_t won = 0;
  int32_t currentStreak = 0;  // wins in a row when positive, losses in a row when negative
  uint32_t longestWinningStreak = 0;
  uint32_t longestLosingStreak = 0;
  uint32_t bestSeconds = 0;  // 0: no timed win yet
  uint32_t timedWins = 0;    // wins with the clock on, the ones the times are taken from
  uint32_t totalSeconds = 0;
};

struct StatisticsTable {
  ModeStatistics modes[kStatisticsBoardModes][kStatisticsDraws];
};

void CountWin(ModeStatistics& figures, bool timed, uint32_t seconds);
void CountLoss(ModeStatistics& figures);
// Rounded to the nearest whole percent; 0 before the first game.
uint32_t WinSharePercent(const ModeStatistics& figures);
// Over the timed wins, truncated; 0 before the first one.
uint32_t AverageWinSeconds(const ModeStatistics& figures);

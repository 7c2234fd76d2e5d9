// What the statistics dialog shows for one board mode and draw: a caption and a
// value per figure, in the current language.
#pragma once

#include <array>
#include <string>

#include "game/statistics/mode_statistics.h"
#include "i18n/language_archive.h"

struct StatisticsRow {
  TextId caption;
  std::u16string value;
};
constexpr int kStatisticsRows = 8;

std::array<StatisticsRow, kStatisticsRows> StatisticsRows(const ModeStatistics& figures);
// "3 won" or "2 lost" from the texts; "0" before the first game.
std::u16string StreakText(int32_t streak);
// A text without the trailing blanks the leaderboard view pads its captions with.
std::u16string TrimmedText(TextId id);

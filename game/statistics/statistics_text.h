// The statistics' stored form: one "Mode<m>-Draw<d>-<Figure>=<number>" line per
// figure, d being 1 or 3. The text may have been edited by hand.
#pragma once

#include <string>
#include <string_view>

#include "game/statistics/mode_statistics.h"

// The lines separated by NUL, as a section's content is written.
std::u16string FormatStatisticsSection(const StatisticsTable& table);
// Lines separated by CR, LF or NUL. A figure whose value is missing, not a whole
// number or out of its range reads as 0; every other figure is read as it stands.
StatisticsTable ParseStatisticsSection(std::u16string_view text);

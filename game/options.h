// The option bits every rule reads live, and the scoring mode they select.
#pragma once

#include <cstdint>

constexpr int32_t kOptionStatusBar = 0x04;
constexpr int32_t kOptionDrawThree = 0x08;
constexpr int32_t kOptionTimedGame = 0x10;
constexpr int32_t kOptionKeepScore = 0x20;
constexpr int32_t kOptionStandard = 0x40;
constexpr int32_t kOptionVegas = 0x80;
constexpr int32_t kDefaultOptions = 84;  // status bar, timed game, Standard scoring

extern int32_t m_options;

enum ScoringMode { kScoringNone = 0, kScoringStandard = 1, kScoringVegas = 2 };

// 0x40 alone is Standard, 0x80 alone Vegas; both or neither mean no scoring.
ScoringMode ScoringModeOf(int32_t options);
inline ScoringMode CurrentScoringMode() { return ScoringModeOf(m_options); }
inline bool OptionSet(int32_t bit) { return (m_options & bit) != 0; }

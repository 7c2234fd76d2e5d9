// The score rules of the three scoring modes: each returns the score after the
// event from the score before it.
#pragma once

#include <cstdint>

#include "game/options.h"

// Takes amount off, but never below 0: a smaller score becomes 0.
int32_t LessFloorZero(int32_t score, int32_t amount);

// sourceId: the pile the card came from (waste, foundation or tableau id).
int32_t ScoreAfterTableauArrival(ScoringMode mode, int32_t score, int sourceId);
int32_t ScoreAfterFoundationArrival(ScoringMode mode, int32_t score, int sourceId);
int32_t ScoreAfterTurnedCard(ScoringMode mode, int32_t score);
// The penalty for a recycle beyond the free passes.
int32_t ScoreAfterPaidRecycle(ScoringMode mode, bool drawThree, int32_t score);
// secondsBefore: the clock before this tick raises it.
int32_t ScoreAfterClockTick(ScoringMode mode, int32_t score, uint32_t secondsBefore);
int32_t ScoreAfterWin(ScoringMode mode, bool timedGame, int32_t score, uint32_t seconds);
int32_t ScoreAfterUndo(ScoringMode mode, int32_t scoreBeforeMove);

// The leaderboard's mode code: 0 Standard, 1 Vegas, 2 Vegas with keep score; -1 without scoring.
int BoardModeOf(int32_t options);

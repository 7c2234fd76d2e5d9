/*
 * Works out the score after each event from the mode and the score before it, keeping no state, so
 * the caller must store the result. Standard adds and takes points but its deductions stop at 0;
 * Vegas counts money and may go negative. Events that a mode does not score return the score
 * unchanged.
 */
#include "game/scoring.h"

#include "game/klondike_game.h"

namespace {

// Vegas takes 5 back for a card leaving a foundation, but never lets the score
// fall below the price of one deal; a deeper score is set to that price.
constexpr int32_t kVegasDealPrice = -52;
constexpr int32_t kVegasFoundationReturn = 5;

}  // namespace

// Comparing first keeps the result from going negative: 20 less 15 gives 5, 10 less 15 gives 0.
int32_t LessFloorZero(int32_t score, int32_t amount) { return score < amount ? 0 : score - amount; }

int32_t ScoreAfterTableauArrival(ScoringMode mode, int32_t score, int sourceId) {
  if (mode == kScoringStandard) {
    if (sourceId == kWasteId) return score + 5;
    if (IsFoundationId(sourceId)) return LessFloorZero(score, 15);
  } else if (mode == kScoringVegas && IsFoundationId(sourceId)) {
    // The turning point is -52 + 5 = -47: -46 becomes -51, while -48 becomes -52 rather than -53.
    return score < kVegasDealPrice + kVegasFoundationReturn ? kVegasDealPrice : score - kVegasFoundationReturn;
  }
  return score;
}

// Only arrivals from the waste or the tableau earn points, so moving a card between foundations
// earns nothing.
int32_t ScoreAfterFoundationArrival(ScoringMode mode, int32_t score, int sourceId) {
  if (sourceId != kWasteId && !IsTableauId(sourceId)) return score;
  if (mode == kScoringStandard) return score + 10;
  if (mode == kScoringVegas) return score + 5;
  return score;
}

int32_t ScoreAfterTurnedCard(ScoringMode mode, int32_t score) { return mode == kScoringStandard ? score + 5 : score; }

int32_t ScoreAfterPaidRecycle(ScoringMode mode, bool drawThree, int32_t score) {
  if (mode != kScoringStandard) return score;
  return LessFloorZero(score, drawThree ? 20 : 100);
}

int32_t ScoreAfterClockTick(ScoringMode mode, int32_t score, uint32_t secondsBefore) {
  // The tick that takes the clock from 9 to 10 seconds costs 2 points, then every tenth one after
  // it.
  if (mode != kScoringStandard || (secondsBefore + 1) % 10 != 0) return score;
  return LessFloorZero(score, 2);
}

int32_t ScoreAfterWin(ScoringMode mode, bool timedGame, int32_t score, uint32_t seconds) {
  // The test for zero seconds also guards the division below.
  if (mode != kScoringStandard || !timedGame || seconds < 1) return score;
  // Whole division drops the rest: 300 seconds give 2333 points.
  return score + static_cast<int32_t>(700000u / seconds);
}

int32_t ScoreAfterUndo(ScoringMode mode, int32_t scoreBeforeMove) {
  // The undone move's points vanish with the old score, and Standard charges 2 more.
  return mode == kScoringStandard ? LessFloorZero(scoreBeforeMove, 2) : scoreBeforeMove;
}

int BoardModeOf(int32_t options) {
  switch (ScoringModeOf(options)) {
    case kScoringStandard: return 0;
    case kScoringVegas: return (options & kOptionKeepScore) ? 2 : 1;
    default: return -1;
  }
}

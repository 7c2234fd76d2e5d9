/*
 * Holds the live option bits and turns the two scoring bits into one mode.
 */
#include "game/options.h"

int32_t m_options = kDefaultOptions;

ScoringMode ScoringModeOf(int32_t options) {
  const bool standard = options & kOptionStandard, vegas = options & kOptionVegas;
  if (standard && !vegas) return kScoringStandard;
  if (vegas && !standard) return kScoringVegas;
  return kScoringNone;
}

// What the Options dialog shows for a set of option bits, what OK makes of its
// controls, and which changes start a new deal.
#pragma once

#include <cstdint>

#include "game/options.h"

struct OptionsChoice {
  bool drawThree = false;
  bool showTime = false;
  bool statusBar = false;
  bool keepScore = false;
  ScoringMode scoring = kScoringNone;
};

OptionsChoice ChoiceOf(int32_t options);
// The bits after OK: the dialog's bits replaced, every other bit kept as loaded.
int32_t OptionsAfter(int32_t options, const OptionsChoice& choice);
// Keep score only means something in Vegas scoring.
inline bool KeepScoreEnabledFor(ScoringMode scoring) { return scoring == kScoringVegas; }
// Draw three, the timed game or the scoring mode changed: the game under way no longer fits.
bool NeedsNewDeal(int32_t before, int32_t after);

/*
 * Translates between the packed option bits and the dialog's separate choices, and compares two
 * sets of bits.
 */
#include "shell/options/options_rules.h"

OptionsChoice ChoiceOf(int32_t options) {
  // The values follow the member order of OptionsChoice, with showTime before statusBar; swapping
  // two of them would still compile.
  return {(options & kOptionDrawThree) != 0, (options & kOptionTimedGame) != 0, (options & kOptionStatusBar) != 0,
          (options & kOptionKeepScore) != 0, ScoringModeOf(options)};
}

int32_t OptionsAfter(int32_t options, const OptionsChoice& choice) {
  auto setBit = [&](int32_t bit, bool on) { options = on ? options | bit : options & ~bit; };
  setBit(kOptionDrawThree, choice.drawThree);
  setBit(kOptionStatusBar, choice.statusBar);
  setBit(kOptionTimedGame, choice.showTime);
  setBit(kOptionKeepScore, choice.keepScore);
  // None is written as both scoring bits, the form the dialog has always stored.
  setBit(kOptionStandard, choice.scoring != kScoringVegas);
  // Standard sets only the first scoring bit, Vegas only the second.
  setBit(kOptionVegas, choice.scoring != kScoringStandard);
  return options;
}

// Scoring is compared after decoding, so bit patterns that ScoringModeOf reads alike cause no new
// deal.
bool NeedsNewDeal(int32_t before, int32_t after) {
  return ((before ^ after) & (kOptionDrawThree | kOptionTimedGame)) || ScoringModeOf(before) != ScoringModeOf(after);
}

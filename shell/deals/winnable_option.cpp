/*
 * Switches the source of new deal numbers between the usual one and a supply of winnable deals,
 * and keeps the choice in the INI file.
 */
#include "shell/deals/winnable_option.h"

#include "cards/shared_random.h"
#include "game/deals/winnable_supply.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "settings/settings_store.h"

namespace {

bool winnableOnly = false;

bool WinnableDealNumber(uint32_t* number) {
  // Read anew for each deal, so a changed draw or scoring option counts from the next one.
  const SolverRules rules{.drawThree = OptionSet(kOptionDrawThree), .vegas = CurrentScoringMode() == kScoringVegas};
  return TakeWinnableDeal(rules, kWinnableDealWaitSeconds, number);
}

void Apply(bool on) {
  winnableOnly = on;
  if (on) {
    StartWinnableSupply(RandomState());
    SetDealNumberSource(WinnableDealNumber);
  } else {
    // The source goes first, so no deal asks a stopped supply.
    SetDealNumberSource(nullptr);
    StopWinnableSupply();
  }
}

}  // namespace

bool WinnableOnly() { return winnableOnly; }

void LoadWinnableOnly() { Apply(ReadIniInt(kDealsSection, kWinnableOnlyKey, 0) != 0); }

void SetWinnableOnly(bool on) {
  if (on == winnableOnly) return;
  Apply(on);
  WriteIniInt(kDealsSection, kWinnableOnlyKey, on ? 1 : 0);
}

// Leaves the INI file alone, so the player's choice holds at the next start.
void EndWinnableOnly() { Apply(false); }

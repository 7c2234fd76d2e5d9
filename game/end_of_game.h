// The win check on every card that reaches a foundation, and what follows a win.
#pragma once

#include "cards/card_region.h"

constexpr int kWinFlashes = 13;
constexpr int kWinFlashPeriodMs = 100;

// Each foundation's cards-added callback.
void WinCheck(CardRegion& pile, CardStack* stack);

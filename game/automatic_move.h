// The automatic move (Ctrl+A, right-click on the table): every card that can go
// up to a foundation from a tableau top or the waste goes up.
#pragma once

#include "cards/card_region.h"

// Returns the number of sweeps made.
int AutoMoveToFoundations();
// The piles' automatic-move filter: once a won game has been followed by a new
// deal, the sweep that won it leaves the new deal alone.
bool SameDealAsSweep(CardRegion& pile);

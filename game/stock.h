// Turning cards from the stock onto the waste, recycling the waste, and the
// waste's bookkeeping when a card leaves it.
#pragma once

#include "cards/card_region.h"

// The stock's mouse-down and double-click callback.
bool StockClick(CardRegion& pile, int n);
// The waste's cards-removed callback.
void WasteCardsRemoved(CardRegion& pile, int n);

// The Klondike callbacks of the waste, foundation and tableau piles: which cards
// may be lifted, where they may land, the press on a tableau pile and the move
// of a top card to a foundation.
#pragma once

#include "cards/card_region.h"

// Mouse down on the waste or a foundation.
bool RecordMoveSource(CardRegion& pile, int n);
// Mouse down on a tableau pile: a face-down top card is turned face up.
bool TableauPress(CardRegion& pile, int n);
bool TableauDragRule(CardRegion& pile, int n);
bool TableauDropRule(CardRegion& pile, CardStack* arriving);
bool FoundationDropRule(CardRegion& pile, CardStack* arriving);
// Double-click on the waste or a tableau pile (the automatic move does the same).
bool ToFoundation(CardRegion& pile, int n);

// The first foundation, in id order, that takes the card; null when none does.
CardRegion* FoundationFor(Card card);

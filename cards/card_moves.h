// Programmatic card moves between regions and the automatic-move sweep.
#pragma once

#include "cards/card_region.h"
#include "cards/card_table.h"

// Asks the rules first (from.CanDrag, to.CanDrop with from's whole stack), then
// moves n cards animated, runs the callbacks and repaints; true when moved.
bool MoveCards(CardRegion& from, CardRegion& to, int n);
// Moves n cards directly: no rules, callbacks or animation; plays the card sound.
void TransferCards(CardRegion& from, CardRegion& to, int n);
// Double-clicks the top card of every region but the first, sweep after sweep
// while cards move (at most 14); returns the number of sweeps.
int AutoMove(CardTable& table);
